/*
 * Presents the item record given as the parameter, and on closing passes it on: to DFlyPanel
 * during a fight, otherwise straight to TacticalPackageManager.
 */
#include "screens/fight/DFightNewfunctionPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "meta/TacticalPackageManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightNewfunctionPanel);

namespace {

constexpr float kBurstScale = 100;

}  // namespace

void DFightNewfunctionPanel::CreateComponents() {
    bind(title, "n1");
    bind(ico, "n9/n0");
    bind(fname, "n6");
    bind(holder, "m_model");
}

void DFightNewfunctionPanel::OnShowed() {
    title->setText(GlobalConfigManager::getContent("OpenFun_1"));
    // The record may come as a pointer to const or to non-const, which are distinct types to the
    // parameter, so both are tried. If neither fits, cfg is null, the item id is 0, and OnHided
    // stops after removing the model.
    if (const auto* record = _params.tryAs<const TacticalCfg::C_t_cfg*>()) {
        cfg = *record;
    } else {
        cfg = _params.valueOr<TacticalCfg::C_t_cfg*>(nullptr);
    }
    itemdid = cfg ? cfg->id : 0;
    fname->setText(GlobalFunction::getItemName(static_cast<int16_t>(itemdid), true));
    GlobalFunction::showItemIcon(static_cast<int16_t>(itemdid), *ico);
    changeMode();
}

void DFightNewfunctionPanel::changeMode() {
    _model.show(*holder, kBurstScale);
}

void DFightNewfunctionPanel::OnHided() {
    _model.remove();
    if (!cfg) return;
    if (FightManager::isFighting) {
        PanelMgr::ShowPanel("DFlyPanel", &cfg->fly);
    } else {
        TacticalPackageManager::Equip(itemdid, true);
    }
}

}  // namespace GameWorld::UI::Panel
