#include "screens/progression/DCombieSuccessPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DCombieSuccessPanel);

void DCombieSuccessPanel::CreateComponents() {
    NOT_BUILT();
}
void DCombieSuccessPanel::OnShowed() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
