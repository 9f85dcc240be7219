#include "screens/progression/DPlaceGiftPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceGiftPanel::CreateComponents() {
    NOT_BUILT();
}
void DPlaceGiftPanel::OnShowed() {
    NOT_BUILT();
}
void DPlaceGiftPanel::RenderListItem(int, ui::Component&) {
    NOT_BUILT();
}
void DPlaceGiftPanel::onClickItem(ui::Component&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
