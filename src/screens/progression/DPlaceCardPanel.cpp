#include "screens/progression/DPlaceCardPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DPlaceCardPanel::CreateComponents() {
    NOT_BUILT();
}
void DPlaceCardPanel::OnShowed() {
    NOT_BUILT();
}
void DPlaceCardPanel::OnHided() {
    NOT_BUILT();
}
void DPlaceCardPanel::onChange() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
