/*
 * Shows a line with the count passed as the panel's parameter, then hides itself by a timer one
 * second later.
 */
#include "screens/fight/DShootHeadPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DShootHeadPanel);

DShootHeadPanel::DShootHeadPanel() : BasePanel(NAME) {}

void DShootHeadPanel::CreateComponents() {
    bind(anger, "anger");
}

void DShootHeadPanel::OnShowed() {
    // A parameter that is no integer, or is below 1, leaves the text empty; the timer runs all the
    // same.
    const int count = _params.isInteger() ? _params.toInt() : 0;
    anger->setText(count > 0 ? std::string(GlobalConfigManager::getContent("shoothead_1", count)) : std::string());
    timers().after(1, this, &DShootHeadPanel::onTimer);
}

void DShootHeadPanel::onTimer() {
    PanelMgr::hide(NAME);
}

}  // namespace GameWorld::UI::Panel
