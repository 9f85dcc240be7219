#include "screens/lobby/DMailMainPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMailMainPanel);

DMailMainPanel::DMailMainPanel()
    : BasePanel(NAME, {ID_ReadMailSucced, ID_DeleteMaillSucced, ID_RequestMailInfoBack, ID_RequestMialListBack}) {}

DMailMainPanel::RenderAwd::RenderAwd(ui::Component&) {
    NOT_BUILT();
}
void DMailMainPanel::RenderAwd::update(Ref<Mail>) {
    NOT_BUILT();
}
void DMailMainPanel::RenderAwd::renderAward(int, ui::Component&) {
    NOT_BUILT();
}

void DMailMainPanel::CreateComponents() {
    NOT_BUILT();
}
void DMailMainPanel::OnShowed() {
    NOT_BUILT();
}
void DMailMainPanel::OnHided() {
    NOT_BUILT();
}
void DMailMainPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DMailMainPanel::updatemaileList() {
    NOT_BUILT();
}
void DMailMainPanel::drawList() {
    NOT_BUILT();
}
void DMailMainPanel::restartQueue() {
    NOT_BUILT();
}
void DMailMainPanel::requestNext() {
    NOT_BUILT();
}
void DMailMainPanel::renderItem(int, ui::Component&) {
    NOT_BUILT();
}
void DMailMainPanel::onClickItem(ui::Component&) {
    NOT_BUILT();
}
void DMailMainPanel::onClickReceive() {
    NOT_BUILT();
}
void DMailMainPanel::onClickDelete() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
