#include "screens/fight/DFightPausePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightPausePanel);

void DFightPausePanel::CreateComponents() {
    NOT_BUILT();
}

void DFightPausePanel::OnShowed() {
    NOT_BUILT();
}

void DFightPausePanel::OnHide() {
    NOT_BUILT();
}

void DFightPausePanel::UpdateTaskCondition() {
    NOT_BUILT();
}

void DFightPausePanel::RenderTaskListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightPausePanel::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightPausePanel::onStart() {
    NOT_BUILT();
}

void DFightPausePanel::onMusic() {
    NOT_BUILT();
}

void DFightPausePanel::onShock() {
    NOT_BUILT();
}

void DFightPausePanel::onJoyStickClick() {
    NOT_BUILT();
}

void DFightPausePanel::onExit() {
    NOT_BUILT();
}

void DFightPausePanel::onOk() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
