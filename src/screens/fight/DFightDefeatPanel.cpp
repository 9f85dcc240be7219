#include "screens/fight/DFightDefeatPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightDefeatPanel);

void DFightDefeatPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightDefeatPanel::OnShowed() {
    NOT_BUILT();
}

void DFightDefeatPanel::OnHided() {
    NOT_BUILT();
}

void DFightDefeatPanel::enableClose() {
    NOT_BUILT();
}

void DFightDefeatPanel::update() {
    NOT_BUILT();
}

void DFightDefeatPanel::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightDefeatPanel::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightDefeatPanel::onClose() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
