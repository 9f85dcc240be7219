#include "screens/fight/PosArrowPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(PosArrowPanel);

PosArrowPanel::PosArrowPanel() : DPosArrowPanel(NAME) {}

void PosArrowPanel::UpdatePosArrow() {
    NOT_BUILT();
}

void PosArrowPanel::CreateComponents() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
