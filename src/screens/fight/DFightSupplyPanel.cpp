#include "screens/fight/DFightSupplyPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightSupplyPanel);

void DFightSupplyPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightSupplyPanel::OnShowed() {
    NOT_BUILT();
}

void DFightSupplyPanel::OnHided() {
    NOT_BUILT();
}

void DFightSupplyPanel::onRecrive() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
