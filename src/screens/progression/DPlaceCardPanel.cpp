/*
 * Shows one plot's card in one of three states, chosen from the player's record of it. OnShowed
 * finds the plot through the tapped station, then looks up the record: none means closed, time 0
 * means opened but not planted, anything else planted. The closed card returns early with an icon
 * and the opening condition, while the other two show the yield and a model. The button hands the
 * planting back to the station.
 */
#include "screens/progression/DPlaceCardPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/PlaceManager.h"
#include "platform/ui/Ui.h"
#include "screens/progression/PlaceRender.h"
#include "screens/progression/PlotModel.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr Vec3 kModelAt{0, 0, 600};

}  // namespace

REGISTER_PANEL(DPlaceCardPanel);

void DPlaceCardPanel::CreateComponents() {
    bindClick("m_close", &DPlaceCardPanel::onClickClose);
    bind(PlantName, "PlantName");
    bind(AttValue1, "AttValue1");
    bind(AttValue2, "AttValue2");
    bind(m_con, "m_con");
    bind(holder, "m_model");
    bind(m_change, "m_change").onClick.add(this, &DPlaceCardPanel::onChange);
    bind(c1, "c1");
    bind(m_icon, "m_icon");
}

void DPlaceCardPanel::OnShowed() {
    m_cur = _params.handle<PlaceRenderItem>();
    // Without a station or a table row there is nothing to describe, and the card is left
    // unfilled.
    const PlaceCfg::C_p_fruits* plot = m_cur ? PlaceManager::getFruits(m_cur->index) : nullptr;
    if (!plot) return;
    PlantName->setText(GlobalConfigManager::getContent(plot->n));

    _fruit = valueOr(DataManager::player->fruitsData, m_cur->index, nullptr);
    if (!_fruit) {
        c1->setPage(kClosed);
        AttValue1->setText("???");
        AttValue2->setText("???");
        // The chapter number packs two values: 2003 is passed to the text as 2 and 3.
        m_con->setText(GlobalConfigManager::getContent("place_26", plot->chapter / 1000, plot->chapter % 1000));
        m_icon->setUrl(EquipManager::getIconPath(IconKind::Zombie, plot->icon));
        return;
    }
    c1->setPage(_fruit->time == 0 ? kNotPlanted : kPlanted);
    const PlaceManager::Yield yield = PlaceManager::fruits_att(m_cur->index, 1);
    AttValue1->setText(GlobalConfigManager::getContent("FruitAttname_2",
                                                       GlobalFunction::numToStr(PlaceManager::perMinute(yield.price))));
    AttValue2->setText(GlobalConfigManager::getContent("time_4", yield.time));

    showZombieAtWork(_model, *holder, plot->res, kModelAt);
}

void DPlaceCardPanel::OnHided() {
    // A closed plot never gets a model, so the reference may be null here.
    if (_model) _model->remove();
    _model = nullptr;
}

void DPlaceCardPanel::onChange() {
    // The station does the work itself; this panel changes no plot data.
    if (m_cur) m_cur->active();
    hide();
}

}  // namespace GameWorld::UI::Panel
