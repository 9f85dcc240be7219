/*
 * Announces one new plot or one new skin over a shared burst effect. OnShowed splits the parameter
 * into kind and index, fills the matching page and adds the burst last, so a parameter that names
 * nothing valid returns before any effect is made. The kind stays in _type, which onGo reads to
 * decide whether the button leads on or just closes. OnHided drops both models and lowers the
 * pop-up flag that OnShowed tests.
 */
#include "screens/progression/DPlaceActivePanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "fight/run/FightManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/PlotModel.h"
#include "ui/renders/MilkRender.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kBurst = "Effect/174/Effect_174_3.prefab";
constexpr Vec3 kModelAt{0, 0, 1000};
constexpr const char* kOrchard = "DPlaceMainPanel";
constexpr Vec3 kBurstAt{0, 0, 600};
constexpr float kBurstScale = 200;
/// A notice is its kind's thousands plus the plot or the skin.
constexpr int kNoticePerKind = 1000;
constexpr int kNoticeKinds = 10;
/// The pages of "c1".
enum Page { kPlotPage, kSkinPage };

}  // namespace

REGISTER_PANEL(DPlaceActivePanel);

void DPlaceActivePanel::CreateComponents() {
    bind(m_name, "m_name");
    bind(holder, "m_model");
    bind(holder2, "m_model2");
    bind(GoBtn, "GoBtn").onClick.add(this, &DPlaceActivePanel::onGo);
    bind(c1, "c1");
    bind(skinCom, "n21");
    _milkRender = makeRef<MilkRender>(*skinCom, true);
}

void DPlaceActivePanel::OnShowed() {
    if (FightManager::isPopPlace) NewGuideManager::OnTriggerGuide();
    // A parameter that is not an integer counts as 0, which is kNothing and ends in the last
    // branch.
    const int param = _params.isInteger() ? _params.toInt() : 0;
    const int index = param % kNoticePerKind;
    // Only the thousands digit is kept: 2003 gives kind 2 and index 3, and 12003 would give the
    // same.
    _type = param / kNoticePerKind % kNoticeKinds;

    if (_type == kPlot) {
        c1->setPage(kPlotPage);
        const PlaceCfg::C_p_fruits* plot = PlaceManager::getFruits(index);
        if (!plot) return;
        showZombieAtWork(_model, *holder, plot->res, kModelAt);
        m_name->setText(GlobalConfigManager::getContent(plot->n));
        // The first plot comes a stage before the orchard opens: the button then only closes the screen.
        GoBtn->setText(GlobalConfigManager::getContent(PanelMgr::isOpen(kOrchard) ? "place_goPlot" : "place_goOk"));
    } else if (_type == kSkin) {
        const auto& skins = GlobalConfigManager::PlaceCfg2()->milkShop;
        // The index comes from the parameter, so it is checked before it reaches the renderer or
        // the table.
        if (index >= skins.size()) return;
        _milkRender->show(index);
        c1->setPage(kSkinPage);
        holder->setVisible(false);
        const PlaceCfg::C_p_milkShop& skin = skins[index];
        skinCom->setPosition({static_cast<float>(skin.actpx), static_cast<float>(skin.actpy)});
        m_name->setText(GlobalConfigManager::getContent(skin.n));
    } else {
        return;
    }

    holder2->setVisible(true);
    // Hiding resets this reference, so each showing that gets here makes a new burst.
    if (!_model2) _model2 = makeRef<ModelRender>();
    _model2->change(kBurst, *holder2, kBurstAt, Vec3(kBurstScale));
}

void DPlaceActivePanel::OnHided() {
    // Either model may be null, since a skin notice never creates the first one and an early
    // return skips the second.
    for (Ref<ModelRender>* render : {&_model, &_model2}) {
        if (*render) (*render)->remove();
        *render = nullptr;
    }
    // Cleared but kept, because it is made once in CreateComponents and not again per showing.
    _milkRender->clear();
    FightManager::isPopPlace = false;
}

void DPlaceActivePanel::onGo() {
    // A skin notice, or a plot notice while the orchard is closed, only hides the panel.
    if (_type == kPlot && PanelMgr::isOpen(kOrchard)) PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kPlaceTab});
    hide();
}

}  // namespace GameWorld::UI::Panel
