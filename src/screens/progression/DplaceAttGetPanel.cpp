#include "screens/progression/DplaceAttGetPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void DplaceAttGetPanel::CreateComponents() {
    NOT_BUILT();
}
void DplaceAttGetPanel::OnShowed() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
