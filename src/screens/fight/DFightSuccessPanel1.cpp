#include "screens/fight/DFightSuccessPanel1.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightSuccessPanel1);

void DFightSuccessPanel1::UpdateData(int /*awdmul*/) {
    NOT_BUILT();
}

void DFightSuccessPanel1::OnClosePanel() {
    NOT_BUILT();
}

void DFightSuccessPanel1::CreateComponents() {
    NOT_BUILT();
}

void DFightSuccessPanel1::OnShowed() {
    NOT_BUILT();
}

void DFightSuccessPanel1::OnHided() {
    NOT_BUILT();
}

void DFightSuccessPanel1::enableClose() {
    NOT_BUILT();
}

void DFightSuccessPanel1::UpdateAWD(int /*awdmul*/) {
    NOT_BUILT();
}

void DFightSuccessPanel1::ShowRewards() {
    NOT_BUILT();
}

void DFightSuccessPanel1::ItemTip(int /*index*/) {
    NOT_BUILT();
}

void DFightSuccessPanel1::onMultiply() {
    NOT_BUILT();
}

void DFightSuccessPanel1::onNormal() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
