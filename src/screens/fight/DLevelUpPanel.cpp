#include "screens/fight/DLevelUpPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DLevelUpPanel);

void DLevelUpPanel::CreateComponents() {
    NOT_BUILT();
}

void DLevelUpPanel::OnShowed() {
    NOT_BUILT();
}

void DLevelUpPanel::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
