#include "screens/fight/DFightSuccessPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightSuccessPanel);

void DFightSuccessPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightSuccessPanel::OnShowed() {
    NOT_BUILT();
}

void DFightSuccessPanel::OnHided() {
    NOT_BUILT();
}

void DFightSuccessPanel::enableClose() {
    NOT_BUILT();
}

void DFightSuccessPanel::update() {
    NOT_BUILT();
}

void DFightSuccessPanel::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

std::string DFightSuccessPanel::getItemName(int /*index*/) const {
    NOT_BUILT();
    return {};
}

void DFightSuccessPanel::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightSuccessPanel::onClaim() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
