#include "screens/fight/DFightLevelUpPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightLevelUpPanel);

void DFightLevelUpPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightLevelUpPanel::OnShowed() {
    NOT_BUILT();
}

void DFightLevelUpPanel::OnHided() {
    NOT_BUILT();
}

void DFightLevelUpPanel::changeMode() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
