/*
 * Announces the current wave by number and, when its timer runs out, asks FightManager for the
 * monsters and hides itself. OnShowed starts that timer anew at each showing.
 */
#include "screens/fight/DFightWarnPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightWarnPanel);

DFightWarnPanel::DFightWarnPanel() : BasePanel(NAME) {}

void DFightWarnPanel::CreateComponents() {
    bind(m_num, "m_num");
    bind(m_bg, "m_bg");
}

void DFightWarnPanel::OnShowed() {
    m_num->setText(GlobalConfigManager::getContent("fight_2", FightManager::CurWave));
    timers().after(2, this, &DFightWarnPanel::onTimer);
}

void DFightWarnPanel::onTimer() {
    // Only a running fight has a wave to bring in.
    if (FightManager::isFighting) FightManager::RefreshMonster(false);
    // Runs whether or not the fight is still on, so the warning closes either way.
    PanelMgr::hide(NAME);
}

}  // namespace GameWorld::UI::Panel
