#include "screens/fight/DFightLevelUpPanel.h"

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "meta/DataManager.h"
#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightLevelUpPanel);

namespace {

constexpr const char* kEffect = "Effect/174/Effect_174_3.prefab";
constexpr Vec3 kEffectPosition{0, 0, 600};
constexpr Vec3 kEffectScale{200, 200, 200};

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
    if (!_model) {
        _model = makeRef<ModelRender>();
        _model->_noTimeScale = true;
    }
    holder->setVisible(true);
    _model->change(kEffect, *holder, kEffectPosition, kEffectScale);
}

void DFightLevelUpPanel::OnHided() {
    if (!_model) return;
    _model->remove();
    _model = nullptr;
}

}  // namespace GameWorld::UI::Panel
