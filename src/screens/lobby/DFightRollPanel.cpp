#include "screens/lobby/DFightRollPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightRollPanel);

DFightRollPanel::DFightRollPanel()
    : BasePanel(NAME,
                {ID_RollReward, ID_RollTimeChange, ID_RollTimeEnd, ID_SpanDay, ID_RollShiBai, ID_ApplicationBack}) {}

void DFightRollPanel::CreateComponents() {
    NOT_BUILT();
}
void DFightRollPanel::OnShowed() {
    NOT_BUILT();
}
void DFightRollPanel::OnHided() {
    NOT_BUILT();
}
void DFightRollPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DFightRollPanel::UpdateRollPanel() {
    NOT_BUILT();
}
void DFightRollPanel::UpdateNum() {
    NOT_BUILT();
}
void DFightRollPanel::OnTimer() {
    NOT_BUILT();
}
void DFightRollPanel::UpdateBtnState() {
    NOT_BUILT();
}
void DFightRollPanel::ShowReward(int) {
    NOT_BUILT();
}
void DFightRollPanel::OnPlayEnd() {
    NOT_BUILT();
}
void DFightRollPanel::giveLater() {
    NOT_BUILT();
}
void DFightRollPanel::onClickRoll() {
    NOT_BUILT();
}
void DFightRollPanel::onClickClose() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
