#include "screens/lobby/DTaskGrowPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTaskGrowPanel);

DTaskGrowPanel::DTaskGrowPanel() : BasePanel(NAME, {ID_UpdateTaskNum, ID_UpdateTaskAward}) {}

DTaskGrowPanel::Render::Render(ui::Component&) {
    NOT_BUILT();
}
void DTaskGrowPanel::Render::update(const TaskCfg::C_t_task&, int) {
    NOT_BUILT();
}
void DTaskGrowPanel::Render::renderAward(int, ui::Component&) {
    NOT_BUILT();
}

int DTaskGrowPanel::currentStep(const GameScripts::Manager::TaskManager::TaskChain&) {
    NOT_BUILT();
    return 1;
}

void DTaskGrowPanel::CreateComponents() {
    NOT_BUILT();
}
void DTaskGrowPanel::OnShowed() {
    NOT_BUILT();
}
void DTaskGrowPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DTaskGrowPanel::update() {
    NOT_BUILT();
}
void DTaskGrowPanel::renderItem(int, ui::Component&) {
    NOT_BUILT();
}
void DTaskGrowPanel::onClickTask(ui::TouchEvent&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
