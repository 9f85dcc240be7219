#include "screens/progression/TalentSkillMainPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(TalentSkillMainPanel);

TalentSkillMainPanel::TalentSkillMainPanel() : BaseTabPanel(NAME) {
    _hasTween = false;
}

void TalentSkillMainPanel::CreateComponents() {
    BaseTabPanel::CreateComponents();
    // The second tab is not open to players: its button is no radio of the tab bar, so it never selects.
    child("n45").onClick.add(this, &TalentSkillMainPanel::onRefusedTab);
}

void TalentSkillMainPanel::OnShowed() {
    ChangeChildSelect(0);
}

void TalentSkillMainPanel::OnHided() {
    ChangeChildSelect(kNoTab);
}

void TalentSkillMainPanel::onRefusedTab(ui::TouchEvent&) {
    PanelMgr::showTip(GlobalConfigManager::getContent("global_3"), PanelMgr::kTipSeconds);
}

}  // namespace GameWorld::UI::Panel
