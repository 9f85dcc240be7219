#include "screens/lobby/DFightEnter2.h"

#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightEnter2);

DFightEnter2::DFightEnter2() : BasePanel(NAME, {ID_UpdateTactical}) {}

void DFightEnter2::CreateComponents() {
    NOT_BUILT();
}
void DFightEnter2::OnShowed() {
    NOT_BUILT();
}
void DFightEnter2::OnHided() {
    NOT_BUILT();
}
void DFightEnter2::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DFightEnter2::updateDesc() {
    NOT_BUILT();
}
void DFightEnter2::updateItem() {
    NOT_BUILT();
}
void DFightEnter2::updateTask() {
    NOT_BUILT();
}
void DFightEnter2::onDropClick(ui::TouchEvent&) {
    NOT_BUILT();
}
void DFightEnter2::onPackageClick() {
    NOT_BUILT();
}
void DFightEnter2::onEnter() {
    NOT_BUILT();
}
void DFightEnter2::onPlayEnd() {
    NOT_BUILT();
}
void DFightEnter2::onClose() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
