/*
 * Ties the fight's pause to the panel's show and hide hooks, so the close button only has to hide
 * the panel for the fight to resume.
 */
#include "screens/fight/DFightGuidePanel.h"

#include "fight/run/FightManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightGuidePanel);

DFightGuidePanel::DFightGuidePanel() : BasePanel(NAME) {}

void DFightGuidePanel::CreateComponents() {
    bind(btnclose, "n6").onClick.add(this, [] { PanelMgr::hide(NAME); });
}

void DFightGuidePanel::OnShowed() {
    FightManager::pause(true);
}

void DFightGuidePanel::OnHided() {
    FightManager::pause(false);
}

}  // namespace GameWorld::UI::Panel
