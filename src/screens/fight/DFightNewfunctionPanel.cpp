#include "screens/fight/DFightNewfunctionPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightNewfunctionPanel);

void DFightNewfunctionPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightNewfunctionPanel::OnShowed() {
    NOT_BUILT();
}

void DFightNewfunctionPanel::OnHided() {
    NOT_BUILT();
}

void DFightNewfunctionPanel::changeMode() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
