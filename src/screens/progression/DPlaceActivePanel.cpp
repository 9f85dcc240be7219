#include "screens/progression/DPlaceActivePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceActivePanel::CreateComponents() {
    NOT_BUILT();
}
void DPlaceActivePanel::OnShowed() {
    NOT_BUILT();
}
void DPlaceActivePanel::OnHided() {
    NOT_BUILT();
}
void DPlaceActivePanel::onGo() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
