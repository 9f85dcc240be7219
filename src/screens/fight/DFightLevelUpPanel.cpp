/*
 * Fills in the level and its gem reward, and keeps a burst model on the holder while the panel is
 * up. The level is read from the player's data in OnShowed, so it must already be raised when the
 * panel opens. OnHided removes the model that changeMode placed.
 */
#include "screens/fight/DFightLevelUpPanel.h"

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "meta/DataManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightLevelUpPanel);

namespace {

constexpr float kBurstScale = 200;

}  // namespace

void DFightLevelUpPanel::CreateComponents() {
    bind(m_level, "n1");
    bind(m_level2, "disc/n3");
    bind(m_money, "gems/n6");
    bind(holder, "m_model");
}

void DFightLevelUpPanel::OnShowed() {
    const int level = DataManager::player->level;
    m_level->setText(GlobalConfigManager::getContent("fight_28", level));
    m_level2->setText(std::to_string(level));
    m_money->setText("+" + std::to_string(GlobalConfigManager::FightCfg2()->level_diamond));
    changeMode();
}

void DFightLevelUpPanel::changeMode() {
    _model.show(*holder, kBurstScale);
}

void DFightLevelUpPanel::OnHided() {
    _model.remove();
}

}  // namespace GameWorld::UI::Panel
