#include "screens/lobby/DMainAdPanel.h"

#include "platform/ui/Ui.h"
#include "ui/renders/MilkRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMainAdPanel);

DMainAdPanel::DMainAdPanel() : BasePanel(NAME, {ID_AdvChange}) {}

void DMainAdPanel::CreateComponents() {
    NOT_BUILT();
}

void DMainAdPanel::OnShowed() {
    NOT_BUILT();
}

void DMainAdPanel::OnHided() {
    NOT_BUILT();
}

void DMainAdPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}

void DMainAdPanel::OnClosePanel() {
    NOT_BUILT();
}

void DMainAdPanel::OnOpenFristPanel() {
    NOT_BUILT();
}

void DMainAdPanel::OnTimer() {
    NOT_BUILT();
}

void DMainAdPanel::OnAdvChange() {
    NOT_BUILT();
}

void DMainAdPanel::OnUpdatePointShow() {
    NOT_BUILT();
}

void DMainAdPanel::renderPage(int, ui::Component&) {
    NOT_BUILT();
}

void DMainAdPanel::startTimers() {
    NOT_BUILT();
}

void DMainAdPanel::stopTimers() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
