#include "screens/progression/DPlaceGetStarPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceGetStarPanel::CreateComponents() {
    NOT_BUILT();
}
void DPlaceGetStarPanel::OnShowed() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
