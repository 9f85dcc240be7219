#include "screens/progression/DPlaceAttPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceAttPanel::CreateComponents() {
    NOT_BUILT();
}
void DPlaceAttPanel::OnShowed() {
    NOT_BUILT();
}
void DPlaceAttPanel::RenderListItem(int, ui::Component&) {
    NOT_BUILT();
}
void DPlaceAttPanel::RenderListItem2(int, ui::Component&) {
    NOT_BUILT();
}
void DPlaceAttPanel::onClickItem(ui::Component&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
