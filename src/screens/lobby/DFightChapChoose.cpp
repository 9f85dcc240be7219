#include "screens/lobby/DFightChapChoose.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightChapChoose);

void DFightChapChoose::CreateComponents() {
    NOT_BUILT();
}

void DFightChapChoose::OnShowed() {
    NOT_BUILT();
}

void DFightChapChoose::OnHided() {
    NOT_BUILT();
}

void DFightChapChoose::renderCard(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DFightChapChoose::onScroll() {
    NOT_BUILT();
}

void DFightChapChoose::onTouchEnd() {
    NOT_BUILT();
}

void DFightChapChoose::onScrollEnd() {
    NOT_BUILT();
}

void DFightChapChoose::onClickEnter() {
    NOT_BUILT();
}

int DFightChapChoose::pageWidth() const {
    NOT_BUILT();
    return 1;
}

}  // namespace GameWorld::UI::Panel
