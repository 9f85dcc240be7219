#include "screens/fight/DShootHeadPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DShootHeadPanel);

DShootHeadPanel::DShootHeadPanel() : BasePanel(NAME) {}

void DShootHeadPanel::onTimer() {
    NOT_BUILT();
}

void DShootHeadPanel::CreateComponents() {
    NOT_BUILT();
}

void DShootHeadPanel::OnShowed() {
    NOT_BUILT();
}

void DShootHeadPanel::OnHided() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
