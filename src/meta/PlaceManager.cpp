/*
 * Works out what the player's plots earn, keeps their clocks, and times the tea-shop lesson.
 * `fruits_active` enters a plot in the player record; `fruit_sell` plants it and later moves its
 * clock on. `fruits_att` prices one plot, `fruits_money` sums the planted ones, and
 * `GetHarvestMoney` multiplies that rate by the periods since `place_gift`. The rate and the
 * highest index are cached, and code that changes what they rest on has to mark them stale.
 */
#include "meta/PlaceManager.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/RedManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kLastStageWithoutPlace = 1005;
constexpr int kFirstPlot = 1;
constexpr int kPercent = 100;
/// Seconds from the first planting to the tutorial's next step, and from its end to the tea-shop lesson.
constexpr float kFirstHarvestDelay = 4;
constexpr int kTeaLessonDelay = 20;
constexpr auto kTeaLesson = NewGuideManager::Type_Millk_Tea2;

// Elements of a plot's `att`.
constexpr int kPrice = 1;
constexpr int kPeriod = 2;

OrderedMap<int, Ref<FruitsData>>& plots() {
    return DataManager::player->fruitsData;
}

void advanceGuide() {
    NewGuideManager::NextGuide();
}

}  // namespace

bool PlaceManager::ChackIsOpen() {
    return DataManager::player->chapter > kLastStageWithoutPlace;
}

const PlaceManager::PlotCfg* PlaceManager::getFruits(int index) {
    return GlobalConfigManager::PlaceCfg2()->fruits.find(index);
}

void PlaceManager::fruits_active(int index) {
    // A stale maximum must stay stale: if plot 5 is owned and plot 2 is added, storing 2 here
    // would hide plot 5 from `fruits_maxIndex`.
    if (_maxIndex != kStale) _maxIndex = std::max(_maxIndex, index);
    // A plot captured again keeps its record as it is and is only marked as new.
    if (plots().contains(index)) {
        _fruitNew.insert(index);
    } else {
        plots()[index] = makeRef<FruitsData>(1, 0, 1, 0, 0, GlobalFunction::nowTime(), Growth::Nothing);
        RedManager::resetRed(RedManager::ActiveFruit, RedManager::kGained);
    }
    _fruits_v = kStale;
    NotificationIDsMgr::send(NotificationIDs::ID_ActiveFruit, index);
    DataManager::saveData();
    _NewFruit = NewPlotNotice + index;
}

void PlaceManager::fruit_sell(int index) {
    const Ref<FruitsData> plot = valueOr(plots(), index);
    if (!plot) return;
    if (plot->time == 0) return plant(index, *plot);

    plot->_startTime = 0;
    const int period = fruits_att(index).time;
    // A missing config row also gives 0 here, and the division below needs a period.
    if (period == 0) return;
    const int harvests = (GlobalFunction::nowTime() - plot->time) / period;
    if (harvests <= 0) return;
    // Moving by whole periods keeps the remainder: 150 seconds at a period of 60 move the clock by
    // 120 and leave 30 running.
    plot->time += period * harvests;
    NotificationIDsMgr::send(NotificationIDs::ID_HarvestMoney);
}

void PlaceManager::plant(int index, FruitsData& plot) {
    plot.active();
    _fruits_v = kStale;
    if (index == kFirstPlot) {
        // The tutorial shows a harvest at once.
        plot.time -= GlobalConfigManager::PlaceCfg2()->fruits[kFirstPlot].att[kPeriod];
        timers().after(kFirstHarvestDelay, &advanceGuide);
    }
    RedManager::resetRed(RedManager::ActiveFruit, RedManager::kLost);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateMainRed);
    NotificationIDsMgr::send(NotificationIDs::ID_PlantFruit);
    DataManager::saveData();
}

// The additions apply in order, each result cut to a whole number: a base of 100 plus 7 for the
// level gives 107, a skin bonus of 25 percent makes it 133, and a boost of 2 then 266. `FullPrice`
// has all bits set and so takes in both bonuses.
PlaceManager::Yield PlaceManager::fruits_att(int index, int type) {
    const Ref<FruitsData> plot = valueOr(plots(), index);
    const PlotCfg* cfg = getFruits(index);
    if (!plot || !cfg) return {};

    int price = cfg->att[kPrice] + GetAddAtt(*cfg, *plot);
    const int skinBonus = (type & WithSkins) != 0 ? milkAtt().att1 : 0;
    if (skinBonus > 0) price = truncToInt((static_cast<float>(skinBonus) / kPercent + 1) * static_cast<float>(price));
    const float boost = (type & WithBoost) != 0 ? advRate() : 0;
    if (boost > 0) price = truncToInt(boost * static_cast<float>(price));
    return {price, cfg->att[kPeriod]};
}

int PlaceManager::GetAddAtt(const PlotCfg& cfg, const FruitsData& data) {
    return cfg.lv_addAtt.nearestOr(data.lv);
}

int PlaceManager::GetAllAddAtt() {
    int sum = 0;
    for (const auto& [index, plot] : plots()) {
        if (const PlotCfg* cfg = getFruits(index)) sum += GetAddAtt(*cfg, *plot);
    }
    return sum;
}

float PlaceManager::advRate() {
    const int end = DataManager::player->adv_end;
    // The boost is over once the clock reaches `end`. The 0 means no boost, so callers must test
    // for it before multiplying.
    if (end <= 0 || GlobalFunction::nowTime() >= end) return 0;
    return static_cast<float>(GlobalConfigManager::PlaceCfg2()->adv->rate);
}

int PlaceManager::perMinute(int perPeriod) {
    constexpr int kSecondsPerMinute = 60;
    const float period = GlobalConfigManager::PlaceCfg2()->time;
    // The product is taken in 64 bits so that a large income does not overflow. Example: 50 gold
    // per period of 5 seconds makes 600.
    return period > 0 ? truncToInt(static_cast<float>(int64_t{perPeriod} * kSecondsPerMinute) / period) : 0;
}

// The boost rate is the only input compared here; whatever else alters a price must set
// `_fruits_v` to stale. Example: plots that sum to 1000, a skin bonus of 250 percent and a
// `baseMoney` of 50 give 1000 * (2 + 1) + 50 = 3050.
int PlaceManager::fruits_money() {
    // Nothing announces the end of a boost, so the cache remembers the rate that it holds for.
    if (_fruits_v != kStale && _fruitsRate == advRate()) return _fruits_v;

    int64_t sum = 0;
    for (const auto& [index, plot] : plots()) {
        if (plot->time > 0) sum += fruits_att(index).price;
    }
    // With nothing planted, the first plot's bare price stands in, without its level, skin or
    // boost additions.
    if (const PlotCfg* first = getFruits(kFirstPlot); sum == 0 && first) sum = first->att[kPrice];

    // Each whole hundred percent of skin bonus counts again here, on top of the prices.
    _fruits_v = saturate(sum * (milkAtt().att1 / kPercent + 1) + GlobalConfigManager::PlaceCfg2()->baseMoney);
    _fruitsRate = advRate();
    return _fruits_v;
}

int PlaceManager::getHangTime() {
    const int since = DataManager::player->place_gift;
    if (since == 0) return 0;
    const int elapsed = saturate(int64_t{GlobalFunction::nowTime()} - since);
    // A clock set back counts as 0, and time beyond `maxT` earns nothing.
    return std::clamp(elapsed, 0, GlobalConfigManager::PlaceCfg2()->gift->maxT);
}

int PlaceManager::GetHarvestMoney() {
    // Only whole periods pay: 23 seconds at a period of 5 make 4. The rate at the time of the call
    // then applies to the entire wait, even if it changed meanwhile.
    const int periods = truncToInt(static_cast<float>(getHangTime()) / GlobalConfigManager::PlaceCfg2()->time);
    return saturate(int64_t{periods} * fruits_money());
}

bool PlaceManager::holdsFirstPlantingCredit() {
    // The planting lesson ends with the first collection, and the credit set the clock that far back.
    const int since = DataManager::player->place_gift;
    // The lesson test is needed because a later wait can also last as long as the credit.
    return since != 0 && !NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_Plant) &&
           int64_t{GlobalFunction::nowTime()} - since >= FruitsData::kFirstPlantingCredit;
}

int PlaceManager::fruits_maxIndex() {
    if (_maxIndex != kStale) return _maxIndex;
    _maxIndex = 0;
    for (const auto& [index, plot] : plots()) _maxIndex = std::max(_maxIndex, index);
    return _maxIndex;
}

int PlaceManager::getTime(int index) {
    const Ref<FruitsData> plot = valueOr(plots(), index);
    return plot ? plot->time : 0;
}

bool PlaceManager::canActiveFruit() {
    return std::any_of(plots().begin(), plots().end(), [](const auto& entry) { return entry.second->time == 0; });
}

int PlaceManager::GetRndFruitIndex() {
    if (plots().empty()) return 0;
    return plots().nth(rng().below(0, countOf(plots())))->first;
}

void PlaceManager::forgetCaches() {
    // `_fruitsRate` can stay, since a stale `_fruits_v` is worked out again whatever the rate.
    _fruits_v = kStale;
    _maxIndex = kStale;
    _att1 = kStale;
    _att2 = kStale;
}

void PlaceManager::addPlatGuide() {
    timers().every(1, &onDelayNewGuide);
}

void PlaceManager::onDelayNewGuide() {
    // Seconds under either panel pause the count without resetting it.
    if (PanelMgr::IsShow("DPlaceIncomePanel") || PanelMgr::IsShow("DNPCTalkPanel")) return;
    if (++_guideTime < kTeaLessonDelay) return;
    NewGuideManager::StartGuide(kTeaLesson);
    timers().remove(&onDelayNewGuide);
}

void PlaceManager::clearNewGuide() {
    timers().remove(&onDelayNewGuide);
    if (NewGuideManager::CurGuideType == kTeaLesson) NewGuideManager::StopGuide();
}

}  // namespace GameWorld::GameScripts::Manager
