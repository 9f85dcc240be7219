#include "screens/lobby/DTaskDailyPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTaskDailyPanel);

DTaskDailyPanel::DTaskDailyPanel() : BasePanel(NAME, {ID_UpdateTaskNum, ID_UpdateTaskAward, ID_UpdateDailyAward}) {}

DTaskDailyPanel::Render::Render(ui::Component&) {
    NOT_BUILT();
}
void DTaskDailyPanel::Render::update(const GameScripts::Manager::TaskManager::TaskChain&) {
    NOT_BUILT();
}

void DTaskDailyPanel::CreateComponents() {
    NOT_BUILT();
}
void DTaskDailyPanel::OnShowed() {
    NOT_BUILT();
}
void DTaskDailyPanel::OnHided() {
    NOT_BUILT();
}
void DTaskDailyPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DTaskDailyPanel::update() {
    NOT_BUILT();
}
void DTaskDailyPanel::updateDailyPro() {
    NOT_BUILT();
}
void DTaskDailyPanel::updateTime() {
    NOT_BUILT();
}
void DTaskDailyPanel::renderItem(int, ui::Component&) {
    NOT_BUILT();
}
void DTaskDailyPanel::onClickBox(ui::TouchEvent&) {
    NOT_BUILT();
}
void DTaskDailyPanel::onClickActive() {
    NOT_BUILT();
}
void DTaskDailyPanel::onClickTask(ui::TouchEvent&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
