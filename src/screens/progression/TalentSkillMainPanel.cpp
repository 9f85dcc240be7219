#include "screens/progression/TalentSkillMainPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

TalentSkillMainPanel::TalentSkillMainPanel() : BaseTabPanel(NAME) {
    _hasTween = false;
}

void TalentSkillMainPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    NOT_BUILT();
}
void TalentSkillMainPanel::OnShowed() {
    NOT_BUILT();
}
void TalentSkillMainPanel::OnHided() {
    NOT_BUILT();
}
void TalentSkillMainPanel::onRefusedTab(ui::TouchEvent&) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
