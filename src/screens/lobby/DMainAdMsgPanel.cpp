/*
 * Sends the player's answer as ID_AdvChange, true for leaving and false for staying, then hides.
 * DMainAdPanel, which stopped its timers to ask, hides or resumes on it.
 */
#include "screens/lobby/DMainAdMsgPanel.h"

#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMainAdMsgPanel);

DMainAdMsgPanel::DMainAdMsgPanel() : BasePanel(NAME) {}

void DMainAdMsgPanel::CreateComponents() {
    ui::Object& leave = child("n4");
    // Clearing first leaves one handler, so a click sends one answer.
    leave.onClick.clear();
    leave.onClick.add(this, &DMainAdMsgPanel::onLeave);
    ui::Object& stay = child("n5");
    stay.onClick.clear();
    stay.onClick.add(this, &DMainAdMsgPanel::onStay);
}

void DMainAdMsgPanel::onLeave() {
    NotificationIDsMgr::send(ID_AdvChange, true);
    hide();
}

void DMainAdMsgPanel::onStay() {
    NotificationIDsMgr::send(ID_AdvChange, false);
    hide();
}

}  // namespace GameWorld::UI::Panel
