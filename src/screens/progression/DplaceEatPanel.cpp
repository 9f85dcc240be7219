#include "screens/progression/DplaceEatPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DplaceEatPanel::CreateComponents() {
    NOT_BUILT();
}
void DplaceEatPanel::OnShowed() {
    NOT_BUILT();
}
void DplaceEatPanel::onOrd() {
    NOT_BUILT();
}
void DplaceEatPanel::onDiamond() {
    NOT_BUILT();
}
void DplaceEatPanel::onVideo() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
