#include "screens/progression/DPlaceSkinPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceSkinPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    NOT_BUILT();
}
void DPlaceSkinPanel::OnShowed() {
    NOT_BUILT();
}
void DPlaceSkinPanel::OnHided() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
