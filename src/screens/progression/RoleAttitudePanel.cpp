#include "screens/progression/RoleAttitudePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(RoleAttitudePanel);

void RoleAttitudePanel::CreateComponents() {
    NOT_BUILT();
}

void RoleAttitudePanel::OnShowed() {
    NOT_BUILT();
}

void RoleAttitudePanel::RenderListItem(int /*index*/, ui::Component& /*row*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
