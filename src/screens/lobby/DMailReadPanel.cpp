#include "screens/lobby/DMailReadPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMailReadPanel);

DMailReadPanel::DMailReadPanel() : BasePanel(NAME, {ID_ReceiveMaillSucced}) {}

void DMailReadPanel::CreateComponents() {
    NOT_BUILT();
}
void DMailReadPanel::OnShowed() {
    NOT_BUILT();
}
void DMailReadPanel::OnHided() {
    NOT_BUILT();
}
void DMailReadPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DMailReadPanel::renderAward(int, ui::Component&) {
    NOT_BUILT();
}
void DMailReadPanel::onClickCell(ui::TouchEvent&) {
    NOT_BUILT();
}
void DMailReadPanel::onClickReceive() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
