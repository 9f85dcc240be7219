#include "screens/progression/TalentGetPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void TalentGetPanel::CreateComponents() {
    NOT_BUILT();
}
void TalentGetPanel::OnShowed() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
