#include "screens/fight/DFlyPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFlyPanel);

DFlyPanel::DFlyPanel() : BasePanel(NAME) {}

void DFlyPanel::Fly() {
    NOT_BUILT();
}

void DFlyPanel::CreateComponents() {
    NOT_BUILT();
}

void DFlyPanel::OnShowed() {
    NOT_BUILT();
}

void DFlyPanel::OnHided() {
    NOT_BUILT();
}

void DFlyPanel::onArrived() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
