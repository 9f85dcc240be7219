#include "screens/lobby/DchapterActivePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DchapterActivePanel);

float DchapterActivePanel::barValue(int, const std::vector<int>&) {
    NOT_BUILT();
    return 0;
}

void DchapterActivePanel::CreateComponents() {
    NOT_BUILT();
}
void DchapterActivePanel::OnShowed() {
    NOT_BUILT();
}
void DchapterActivePanel::refresh() {
    NOT_BUILT();
}
void DchapterActivePanel::renderItem(int, ui::Component&) {
    NOT_BUILT();
}
void DchapterActivePanel::onClickAwd(ui::TouchEvent&) {
    NOT_BUILT();
}
void DchapterActivePanel::onClickCell(ui::TouchEvent&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
