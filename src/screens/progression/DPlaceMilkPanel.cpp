#include "screens/progression/DPlaceMilkPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceMilkPanel::CreateComponents() {
    NOT_BUILT();
}
void DPlaceMilkPanel::OnShowed() {
    NOT_BUILT();
}
void DPlaceMilkPanel::OnHided() {
    NOT_BUILT();
}
void DPlaceMilkPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DPlaceMilkPanel::onItemClick(ui::Component&) {
    NOT_BUILT();
}
void DPlaceMilkPanel::onActive() {
    NOT_BUILT();
}
void DPlaceMilkPanel::RenderListItem(int, ui::Component&) {
    NOT_BUILT();
}
void DPlaceMilkPanel::update(int) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
