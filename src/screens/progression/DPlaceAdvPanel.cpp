#include "screens/progression/DPlaceAdvPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceAdvPanel::CreateComponents() {
    NOT_BUILT();
}
void DPlaceAdvPanel::OnShowed() {
    NOT_BUILT();
}
void DPlaceAdvPanel::OnHided() {
    NOT_BUILT();
}
void DPlaceAdvPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DPlaceAdvPanel::update() {
    NOT_BUILT();
}
void DPlaceAdvPanel::onTimer() {
    NOT_BUILT();
}
void DPlaceAdvPanel::onGet() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
