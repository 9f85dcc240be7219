#include "screens/progression/DPlaceLightPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceLightPanel::CreateComponents() {
    NOT_BUILT();
}
void DPlaceLightPanel::OnShowed() {
    NOT_BUILT();
}
void DPlaceLightPanel::OnHided() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
