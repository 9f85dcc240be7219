#include "screens/fight/DFightResultPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightResultPanel);

void DFightResultPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightResultPanel::OnShowed() {
    NOT_BUILT();
}

void DFightResultPanel::updateLv() {
    NOT_BUILT();
}

void DFightResultPanel::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightResultPanel::onClose() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
