// Kiwis and variation fruit, which grow on the plots of experienced zombies.

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// The values of `C_p_lvatt::type` that the rolls read.
enum LevelBonus { CanGrow = 2, VariationChance, VariationLuck, GrowthChance };

// `luck` is the plot level from which a row counts, so a row with luck 5 applies at level 5 and
// above.
bool applies(const PlaceCfg::C_p_lvatt& bonus, LevelBonus type, const FruitsData& plot) {
    return bonus.type == type && plot.lv >= bonus.luck;
}

// Rows do not add up: with 100 and 300 both reached, the result is 300. It is 0 when no row of the
// type applies, so callers can add it unchecked.
int largestBonus(const PlaceManager::PlotCfg& cfg, const FruitsData& plot, LevelBonus type) {
    int largest = 0;
    for (const PlaceCfg::C_p_lvatt& bonus : cfg.lv_attarr.rows()) {
        if (applies(bonus, type, plot)) largest = std::max(largest, bonus.att[1]);
    }
    return largest;
}

// The draw starts at 1, so a chance of 0 or less fails for certain, and one of kRateUnit or more
// succeeds for certain.
bool succeeds(int chance) {
    return rng().between(1, kRateUnit) <= chance;
}

bool payForVariationFruit() {
    const IntList& price = GlobalConfigManager::PlaceCfg2()->useKiwiMoney;
    if (PlayerManager::getItemNum(price[1]) < price[2]) {
        PanelMgr::showTip(GlobalConfigManager::getContent("noMoney_2"));
        return false;
    }
    PlayerManager::costItem(price[1], price[2]);
    return true;
}

}  // namespace

void PlaceManager::OnTime() {
    timers().every(1, &Pick);
    Pick();
}

void PlaceManager::Pick() {
    // The timer may start before the record is read.
    if (!DataManager::player) return;
    const int now = GlobalFunction::nowTime();
    for (const auto& [index, plot] : DataManager::player->fruitsData) {
        const PlotCfg* cfg = getFruits(index);
        if (!cfg || plot->kiwitype != Growth::Nothing || !isCanProduceKiwi(*cfg, *plot)) continue;
        // With kiwitime 1000 and kiwi_time 600, the plot first rolls at 1600.
        if (now - plot->kiwitime < cfg->kiwi_time) continue;

        plot->kiwitype = GetKiwi(*cfg, *plot);
        // The period restarts after a failed roll too. Without this, an unlucky plot would roll
        // again each second until something grew.
        plot->kiwitime = now;
        if (plot->kiwitype != Growth::Nothing) NotificationIDsMgr::send(NotificationIDs::ID_KiwiChange);
    }
}

bool PlaceManager::isCanProduceKiwi(const PlotCfg& cfg, const FruitsData& data) {
    return std::ranges::any_of(cfg.lv_attarr.rows(), [&](const auto& bonus) { return applies(bonus, CanGrow, data); });
}

// The second roll is made only after the first succeeds, so the variation chance applies to fruit
// that has already grown. With prob 200 and a growth bonus of 50, the first draw must be 250 or
// less.
int PlaceManager::GetKiwi(const PlotCfg& cfg, const FruitsData& data) {
    if (!succeeds(cfg.prob + getProb(cfg, data))) return Growth::Nothing;
    const int variationChance = cfg.adv_prob + getAddProbIsluck(cfg, data) + getAddProb(cfg, data);
    return succeeds(variationChance) ? Growth::VariationFruit : Growth::Kiwi;
}

int PlaceManager::getProb(const PlotCfg& cfg, const FruitsData& data) {
    return largestBonus(cfg, data, GrowthChance);
}

// Unlike in largestBonus, the last row reached wins even when it is smaller: 300 followed by 100
// gives 100, so the order of the rows matters.
int PlaceManager::getAddProbIsluck(const PlotCfg& cfg, const FruitsData& data) {
    int last = 0;
    for (const PlaceCfg::C_p_lvatt& bonus : cfg.lv_attarr.rows()) {
        if (applies(bonus, VariationLuck, data)) last = bonus.att[1];
    }
    return last;
}

int PlaceManager::getAddProb(const PlotCfg& cfg, const FruitsData& data) {
    return largestBonus(cfg, data, VariationChance);
}

void PlaceManager::OnUseVariationFruit(FruitData data, bool usediamond) {
    const Ref<FruitsData> plot = valueOr(DataManager::player->fruitsData, data.index);
    const bool isKiwi = data.type == Growth::Kiwi;
    // Payment comes before any change, so a refused one leaves the fruit on the plot.
    if (!isKiwi && usediamond && !payForVariationFruit()) return;

    const IntRows& rewards = GlobalConfigManager::PlaceCfg2()->kiwi_Rw[isKiwi ? Growth::Kiwi : Growth::VariationFruit];
    PanelMgr::ShowPanel("DplaceAttGetPanel", FruitReword{rewards[rng().below(1, rewards.size())], data.type, data});

    // This frees the plot for Pick, and the fresh time makes it wait a whole kiwi_time before its
    // next roll.
    plot->kiwitype = Growth::Nothing;
    plot->kiwitime = GlobalFunction::nowTime();
    if (data.type == Growth::VariationFruit) rebuildPlayerAttributes();
    NotificationIDsMgr::send(NotificationIDs::ID_UseKiwi);
}

}  // namespace GameWorld::GameScripts::Manager
