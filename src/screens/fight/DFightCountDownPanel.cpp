#include "screens/fight/DFightCountDownPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightCountDownPanel);

void DFightCountDownPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightCountDownPanel::OnShowed() {
    NOT_BUILT();
}

void DFightCountDownPanel::OnHided() {
    NOT_BUILT();
}

void DFightCountDownPanel::onEnd() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
