/*
 * Draws the floors of the place screen and runs each station's cycle from filling bar to produce
 * on the counter. Updating a station binds it to a plot and picks planted or unplanted looks from
 * the player's data; the progress step then relies on the cycle length stored there. A full bar
 * starts the work act, a delayed drop and a transition, whose end hands the produce to the main
 * panel. The moving icon rises frame by frame, then finishes through two chained tweens. Stations
 * are reused, so timers, models and effects tied to the old plot must be dropped when the plot
 * changes.
 */
#include "screens/progression/PlaceRender.h"

#include <fmt/format.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "frame/sound/SoundManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "meta/TalkManager.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DPlaceMainPanel.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Component {
namespace {

constexpr int kStations = 2;
constexpr int kFloorBackground = 1;

// Pages of a station's "c1".
constexpr int kPlainPage = 0;
constexpr int kNewPage = 1;
constexpr int kPlantPage = 2;
constexpr int kUpgradePage = 3;

constexpr int kFullBar = 100;
constexpr float kDropDelay = 1.8f;
constexpr int kWorkAct = 4;
constexpr int kPlantedAct = 0;
constexpr Vec3 kDefaultModelPosition{0, 0, 650};
constexpr const char* kModelPath = "Actor/Prefabs/Monster/{0}/A_P_Monster_{0}_1.prefab";

constexpr float kIncomeToastDelay = 1;
constexpr float kIncomeToastSeconds = 5;
/// Planting this plot tells the story of the second zombie at work.
constexpr int kSecondPlot = 2;
constexpr int kSecondPlotTalk = 12;

constexpr Vec3 kEffectPosition{0, 0, 600};
constexpr float kEffectScale = 100;

/// The produce turns for the counter this far above the street, and slides in along this height.
constexpr float kTurnHeight = 240;
constexpr float kSlideHeight = 260;
constexpr float kRisePerFrame = 6;
constexpr float kTurnX = 102;
constexpr float kCounterOffsetX = 150;
constexpr float kTurnSeconds = 0.5f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kLandedRotation = 180;

// Elements of a plot's `res`, `pos` and `att`.
constexpr int kModel = 1;
constexpr int kScale = 2;
constexpr int kYaw = 3;
constexpr int kPrice = 1;
constexpr int kPeriod = 2;

Ref<FruitsData> plotData(int index) {
    return valueOr(DataManager::player->fruitsData, index);
}

}  // namespace

PlaceRender::PlaceRender() {
    obj = ui::create<ui::Component>("Simulation", "FloorPlant");
    _pipe = obj->child<ui::Image>("Pipe");
    _controll = obj->controller("c1");
    Bg = obj->child<ui::Image>("Bg_0");
    // The station constructor binds only what lies inside its button. The level text, drop
    // transition and produce image belong to the floor, so they are filled in here, before the
    // first update uses them.
    for (int i = 0; i < kStations; ++i) {
        Ref<PlaceRenderItem> station = makeRef<PlaceRenderItem>(obj->child<ui::Button>(fmt::format("Zombie{0}", i)));
        station->obj = this;
        station->lv_com = obj->child<ui::Component>(i == 0 ? "n25" : "n26");
        station->m_move = obj->transition(fmt::format("t{0}", i));
        station->m_icon = obj->child<ui::Image>(fmt::format("Fruit{0}", i));
        _item[i] = station;
    }
    // The planters' fronts stand before the zombies' feet.
    const int front = obj->indexOf(*_item[1]->_btn) + 1;
    obj->addChildAt(obj->child("n19"), front);
    obj->addChildAt(obj->child("n18"), front);
}

void PlaceRender::updateBg(int /*index*/) {
    Bg->setUrl(EquipManager::getIconPath(IconKind::Floor, kFloorBackground));
}

void PlaceRender::remove() {
    for (const Ref<PlaceRenderItem>& station : _item) station->remove();
}

PlaceRenderItem::PlaceRenderItem(ui::Button& button)
    : _btn(button),
      holder(button.child<ui::Graph>("model")),
      icon(button.child<ui::Image>("icon")),
      mark(button.child<ui::Image>("n6")),
      pro(button.child<ui::ProgressBar>("TimePro")),
      _control(button.controller("c1")),
      _arrow(button.child<ui::Component>("n10")),
      tips(button.child<ui::Component>("n20")),
      tips2(button.child<ui::Component>("n21")),
      kiwi_icon(button.child<ui::Image>("n13")),
      kiwi_con(button.child<ui::Graph>("n14")) {
    _arrow->setVisible(false);
    button.onClick.add(this, &PlaceRenderItem::onClick);
    kiwi_icon->onClick.set(this, &PlaceRenderItem::KiwiIconClick);
}

// Safe to repeat for the same plot: a waiting drop timer is then kept, while a change of station
// or plot cancels it, because the timer callback reads the plot index only when it fires.
void PlaceRenderItem::update(int stationIndex, int plot) {
    const PlaceManager::PlotCfg* row = PlaceManager::getFruits(plot);
    if (!row) {
        // A pooled station must not go on working the plot that it showed before.
        _btn->setVisible(false);
        cancelDrop();
        index = -1;
        return;
    }
    _btn->setVisible(true);
    if (stationIndex != idx || plot != index) cancelDrop();
    _arrow->setVisible(false);
    idx = stationIndex;
    index = plot;

    auto& level = lv_com->child<ui::Text>("n1");
    const Ref<FruitsData> data = plotData(index);
    // A positive time means planted, and zero means owned but not yet planted. No entry at all
    // means the plot is not owned, which gets the plain page without the plant arrow.
    if (data && data->time > 0) {
        level.setText(GlobalConfigManager::getContent("talent_8", data->lv));
        if (!row->res) return;
        showModel(*row);
        icon->setVisible(false);
        mark->setVisible(false);
        pro->setVisible(true);
        // The progress step divides by this length, so it is read again on every refresh of a
        // planted plot.
        life = PlaceManager::fruits_att(index, PlaceManager::FullPrice).time;

        const bool isNew = PlaceManager::_fruitNew.contains(index);
        _control->setPage(isNew ? kNewPage : kPlainPage);
        tips->setVisible(false);
        // The new mark wins over the upgrade mark: a new plot that could level up shows no upgrade
        // tip until a later update finds it no longer new.
        if (!isNew && (PlaceManager::CanLvUp(*row, *data) || PlaceManager::CanStarUp(*row, *data))) {
            _control->setPage(kUpgradePage);
            tips->setVisible(true);
        }
        UpdateKiwi(data.get());
    } else {
        tips->setVisible(false);
        level.setText(GlobalConfigManager::getContent("talent_8", 0));
        // The field is emptied together with the render, so the next planted plot on this station
        // makes a fresh one.
        if (_model) std::exchange(_model, nullptr)->remove();
        icon->setUrl(EquipManager::getIconPath(IconKind::Zombie, row->icon));
        icon->setVisible(true);
        mark->setVisible(true);
        pro->setVisible(false);
        holder->setVisible(false);
        if (data && data->time == 0) {
            _control->setPage(kPlantPage);
            // While the planting guide runs, the arrow stays hidden and only the page marks the
            // plot.
            if (NewGuideManager::CurGuideType != NewGuideManager::Type_Plant) _arrow->setVisible(true);
        } else {
            _control->setPage(kPlainPage);
        }
        removeKiwi();
    }
    // Both branches end with the produce hidden and its transition stopped, so a refresh cuts
    // short a drop already in motion, though not one whose timer is still waiting.
    m_icon->setVisible(false);
    m_move->stop();
}

void PlaceRenderItem::showModel(const PlaceManager::PlotCfg& row) {
    // One render is kept per station and only its model is changed, so repeated refreshes do not
    // pile up renders.
    if (!_model) _model = makeRef<ModelRender>();
    holder->setVisible(true);
    const Vec3 position = row.pos ? Vec3(row.pos[1], row.pos[2], row.pos[3]) : kDefaultModelPosition;
    _model->change(fmt::format(kModelPath, row.res[kModel]), *holder, position,
                   Vec3(static_cast<float>(row.res[kScale])), {0, static_cast<float>(row.res[kYaw]), 0}, false);
}

// The visible bar doubles as the sign of a planted plot, since an update hides it otherwise. The
// time passed in must be on the same clock as the planting time, as the two are subtracted.
void PlaceRenderItem::updatePro(int now) {
    if (!pro->isVisible()) return;
    const Ref<FruitsData> data = plotData(index);
    if (!data || data->time < 1) return;

    // Starts as a full cycle, which stands when the stored time has been reached. That stored time
    // is the end of the running cycle, despite its name; below 1 it is unset and the cycle counts
    // from planting. With a life of 10 and an end 4 seconds ahead, elapsed is 10 - 4 = 6 and the
    // bar shows 60.
    int elapsed = life;
    if (data->_startTime < 1) {
        elapsed = now - data->time;
    } else if (data->_startTime > now) {
        elapsed = life - (data->_startTime - now);
    }

    if (elapsed >= life) {
        pro->setValue(kFullBar);
        const PlaceManager::PlotCfg* row = PlaceManager::getFruits(index);
        // Written to the player's own plot data, so the cycle carries on when another station
        // later shows this plot. It also keeps the next call from starting a second drop for the
        // same cycle.
        data->_startTime = now + (row ? row->att[kPeriod] : life);
        if (_model) _model->playAct(kWorkAct);
        // The act plays first and the produce follows. If the station changes plot within this
        // delay, the drop is cancelled but the next cycle has already begun.
        timers().after(kDropDelay, this, &PlaceRenderItem::onMove);
    } else if (elapsed >= 0) {
        // The bar moves in whole percents.
        const int percent = elapsed * kFullBar / life;
        pro->setValue(percent);
    }
}

// The row is looked up again because this runs from a timer, after the delay.
void PlaceRenderItem::onMove() {
    const PlaceManager::PlotCfg* row = PlaceManager::getFruits(index);
    if (!row) return;
    m_icon->setUrl(EquipManager::getIconPath(IconKind::Fruit, row->icon));
    m_icon->setVisible(true);
    m_move->play({this, &PlaceRenderItem::onMoveEnd});
}

// The main panel may have closed while the transition played; then the produce goes no further.
void PlaceRenderItem::onMoveEnd() {
    if (const Handle<DPlaceMainPanel> main = PanelMgr::GetPanel<DPlaceMainPanel>())
        main->playMove(index, m_icon, *this);
}

// Covers both stages of a drop: the timer that still waits and the transition that already runs.
void PlaceRenderItem::cancelDrop() {
    timers().remove(this, &PlaceRenderItem::onMove);
    if (m_move) m_move->stop();
    if (m_icon) m_icon->setVisible(false);
}

void PlaceRenderItem::onClick() {
    if (PanelMgr::IsShow("DplaceEatPanel")) return;
    // Opening the plot counts as having seen it, so the new mark gives way to the plain page at
    // once.
    if (_control->page() == kNewPage) _control->setPage(kPlainPage);
    const Ref<FruitsData> data = plotData(index);
    PanelMgr::ShowPanel(data && data->time != 0 ? "DPlaceZombieLevelUpPanel" : "DPlaceCardPanel", this);
}

void PlaceRenderItem::active() {
    PlaceManager::fruit_sell(index);
    // Must follow the sale call, since it reads the plot's data again, and must precede the act,
    // since it may create or drop the model that plays it.
    update(idx, index);
    if (_model) _model->playAct(kPlantedAct);
    // A plot that is not owned has planted nothing and earns nothing to tell of.
    if (plotData(index)) timers().after(kIncomeToastDelay, this, &PlaceRenderItem::afterActive);
}

void PlaceRenderItem::afterActive() {
    const PlaceManager::PlotCfg* row = PlaceManager::getFruits(index);
    if (!row) return;
    PanelMgr::showTopTip1(GlobalConfigManager::getContent("place_30", PlaceManager::perMinute(row->att[kPrice])),
                          kIncomeToastSeconds);
    if (index == kSecondPlot) TalkManager::talk(kSecondPlotTalk);
}

void PlaceRenderItem::RefreshKiwi() {
    const Ref<FruitsData> data = plotData(index);
    if (data && data->time > 0) {
        UpdateKiwi(data.get());
    } else {
        removeKiwi();
    }
}

void PlaceRenderItem::UpdateKiwi(const FruitsData* data) {
    // Types below the first variation fruit mean there is none, and any earlier one is cleared
    // away.
    if (!data || data->kiwitype < Growth::Kiwi) {
        removeKiwi();
        return;
    }
    ShowKiwi({.index = index, .type = data->kiwitype});
}

void PlaceRenderItem::ShowKiwi(FruitData data) {
    _fruitdata = data;
    kiwi_icon->setUrl(data.type == Growth::Kiwi ? "ui://Simulation/Fruit_1" : "ui://Simulation/Fruit_2");
    kiwi_icon->setVisible(true);
    tips2->setVisible(true);
    // Hidden by alpha, not by visibility, because an update sets the visibility of this tip by
    // itself. Removing the fruit restores the alpha, so the tip returns only if the update had
    // shown it.
    tips->setAlpha(0);
    PlayEff(data.type);
}

void PlaceRenderItem::PlayEff(int type) {
    kiwi_con->setVisible(true);
    if (!effModelRender) effModelRender = makeRef<ModelRender>();
    effModelRender->change(type == Growth::Kiwi ? "Effect/216/effect_216.prefab" : "Effect/215/effect_215.prefab",
                           *kiwi_con, kEffectPosition, Vec3(kEffectScale));
    SoundManager::play("Audio_Star2");
}

void PlaceRenderItem::removeKiwi() {
    _fruitdata.reset();
    kiwi_icon->setVisible(false);
    tips2->setVisible(false);
    kiwi_con->setVisible(false);
    if (effModelRender) std::exchange(effModelRender, nullptr)->remove();
    tips->setAlpha(1);
}

void PlaceRenderItem::KiwiIconClick(ui::TouchEvent& event) {
    // The station beneath would open its own screen too.
    event.isStopped = true;
    if (_fruitdata) PanelMgr::ShowPanel("DplaceEatPanel", *_fruitdata);
}

void PlaceRenderItem::remove() {
    if (_model) std::exchange(_model, nullptr)->remove();
    removeKiwi();
    cancelDrop();
}

PlaceMoveIcon::PlaceMoveIcon(int index, ui::Image& icon, DPlaceMainPanel& panel)
    : icon(icon), panel(panel), index(index) {}

// Y grows downwards, so rising subtracts. With the shop at 500 the turn begins at 260 or less: an
// icon at 265 moves to 259 and starts its tweens. True is returned on that one frame; later calls
// give false.
bool PlaceMoveIcon::update() {
    if (_final || !icon || !panel) return false;
    icon->setY(icon->y() - kRisePerFrame);
    const float shopY = panel->shopY();
    if (icon->y() > shopY - kTurnHeight) return false;

    _final = true;
    // The screen lets go of it now; its tweens keep it alive until it lands.
    const Ref<PlaceMoveIcon> self(this);
    icon->tweenRotation(kLandedRotation, kTurnSeconds);
    icon->tweenPosition({kTurnX, shopY - kSlideHeight}, kTurnSeconds).onComplete(icon.get(), [self] {
        self->onTurned();
    });
    return true;
}

void PlaceMoveIcon::onTurned() {
    // The icon may have been removed during the first tween, which clears both handles.
    if (!icon || !panel) return;
    const float shopY = panel->shopY();
    icon->setRotation(kLandedRotation);
    icon->setPosition({kTurnX, shopY - kSlideHeight});
    const PlaceCfg::C_p_milkShop* skin = PlaceManager::getMilkShop(DataManager::player->milkUsing);
    // Without a row for the shop in use the offset alone counts: 150, or 190 for a row whose value
    // is 40.
    const float counterX = static_cast<float>(skin ? skin->fx : 0) + kCounterOffsetX;
    const Ref<PlaceMoveIcon> self(this);
    icon->tweenPosition({counterX, shopY - kSlideHeight}, kSlideSeconds).onComplete(icon.get(), [self] {
        self->onArrived();
    });
}

void PlaceMoveIcon::onArrived() {
    if (panel) {
        panel->startGetFruit();
        panel->showSale(index);
    }
    remove();
}

void PlaceMoveIcon::remove() {
    // Emptying the handle first makes a second call harmless, as when the icon has already landed.
    if (icon) std::exchange(icon, nullptr)->dispose();
    panel = nullptr;
}

}  // namespace GameWorld::UI::Component
