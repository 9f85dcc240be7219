#include "screens/progression/DItemTipPanel1.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DItemTipPanel1);

void DItemTipPanel1::onUse() {
    NOT_BUILT();
}

void DItemTipPanel1::CreateComponents() {
    NOT_BUILT();
}

void DItemTipPanel1::OnShowed() {
    NOT_BUILT();
}

void DItemTipPanel1::OnHided() {
    NOT_BUILT();
}

void DItemTipPanel1::showMilk(int /*owned*/, int /*needed*/, int /*skin*/) {
    NOT_BUILT();
}

int DItemTipPanel1::upperBound() const {
    NOT_BUILT();
    return 0;
}

void DItemTipPanel1::setSelect(int /*count*/) {
    NOT_BUILT();
}

void DItemTipPanel1::onDown() {
    NOT_BUILT();
}

void DItemTipPanel1::onUp() {
    NOT_BUILT();
}

void DItemTipPanel1::onMin() {
    NOT_BUILT();
}

void DItemTipPanel1::onMax() {
    NOT_BUILT();
}

void DItemTipPanel1::onMilk() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
