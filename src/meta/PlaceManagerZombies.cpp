// The levels and stars of the zombies that work the plots, and the attributes that stars give.

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using PlotCfg = PlaceManager::PlotCfg;

/// A cost is a row [_, item id, count].
bool covers(const IntList& cost) {
    return PlayerManager::getItemNum(cost[1]) >= cost[2];
}

/// Whether both costs are covered. Missing gold is offered for gems, after which `retry` gets the plot's index.
bool checkFunds(const IntList& item, const IntList& money, BoxCallback retry, int index) {
    // A missing item fails without a message. It is tested first, so that gold is not offered for
    // an upgrade that the item would still block.
    if (!covers(item)) return false;
    if (covers(money)) return true;
    if (money[1] == ItemId::Gold) {
        // Only the shortfall is passed on: a price of 500 with 120 held gives 380.
        GlobalFunction::noMoney(ItemId::Gold, money[2] - DataManager::player->Money, std::move(retry), {index});
    } else {
        PanelMgr::showTip(GlobalConfigManager::getContent("noMoney_1"));
    }
    return false;
}

// Both costs are taken without a check, so call this only after checkFunds has returned true for
// the same pair.
void pay(const IntList& item, const IntList& money) {
    PlayerManager::updateMoney(money[1], -money[2]);
    PlayerManager::costItem(item[1], item[2]);
}

// The price of the next level lies in the row of the current one: with 10 rows, a plot at level 9
// pays row 9 and then stops at 10. A plot cannot be raised past the player's own level either.
bool hasLevelsLeft(const PlotCfg& cfg, const FruitsData& plot) {
    return plot.lv < cfg.lv_up.rowCount() && plot.lv < DataManager::player->level;
}

bool hasStarsLeft(const PlotCfg& cfg, const FruitsData& plot) {
    return plot.star < cfg.star_up.rowCount();
}

/// The star attributes that the player's zombies have reached.
std::vector<const PlaceCfg::C_p_staratt*> earnedStarBonuses() {
    std::vector<const PlaceCfg::C_p_staratt*> earned;
    for (const auto& [index, plot] : DataManager::player->fruitsData) {
        const PlotCfg* cfg = PlaceManager::getFruits(index);
        if (!cfg) continue;
        for (const PlaceCfg::C_p_staratt& bonus : cfg->star_attarr.rows()) {
            // Each row reached is kept, not just the highest: star 3 with thresholds 1, 3 and 5
            // gives two bonuses.
            if (plot->star >= bonus.luck) earned.push_back(&bonus);
        }
    }
    return earned;
}

}  // namespace

bool PlaceManager::CanLvUp(const PlotCfg& cfg, const FruitsData& data) {
    return hasLevelsLeft(cfg, data) && covers(cfg.lv_up[data.lv].needitem) && covers(cfg.lv_up[data.lv].needmoney);
}

void PlaceManager::OnLvUp(int index) {
    // The index must belong to a plot in the player's record.
    FruitsData& plot = *valueOr(DataManager::player->fruitsData, index);
    const PlotCfg& cfg = GlobalConfigManager::PlaceCfg2()->fruits[index];
    if (!hasLevelsLeft(cfg, plot)) return;
    const PlaceCfg::C_p_lvup& price = cfg.lv_up[plot.lv];
    if (!checkFunds(price.needitem, price.needmoney, &onLvBack, index)) return;

    pay(price.needitem, price.needmoney);
    ++plot.lv;
    // The level raises this plot's price, so the income is summed again: a kept sum would show and pay the old
    // income per period until the next start.
    _fruits_v = kStale;
    DataManager::saveData();
    NotificationIDsMgr::send(NotificationIDs::ID_PlaceLvUp);
}

// The retry goes through all the checks of OnLvUp again, so nothing is bought if the gold is still
// short.
void PlaceManager::onLvBack(const std::vector<Value>& obj) {
    OnLvUp(obj.at(0).toInt());
}

bool PlaceManager::CanStarUp(const PlotCfg& cfg, const FruitsData& data) {
    if (!hasStarsLeft(cfg, data)) return false;
    // Star prices lie in the row of the star to be reached, one past the current star, whereas
    // level prices lie in the row of the current level.
    const PlaceCfg::C_p_starup& price = cfg.star_up[data.star + 1];
    const int need = cfg.star[data.star + 1];
    if (data.starpor < need) return covers(price.needitem) && covers(price.needmoney);
    return data.starpor == need && price.starneeditem && covers(price.starneeditem) && covers(price.starneedmoney);
}

// One call makes one payment. While starpor is below `need`, it buys progress; once that is full,
// a row with starneeditem takes a separate closing payment, which gives the star. A row without
// starneeditem gives the star along with the payment that fills the progress: at 90 of 100 with a
// value of 30, starpor reaches 120 and the star comes at once.
void PlaceManager::OnStarUp(int index) {
    FruitsData& plot = *valueOr(DataManager::player->fruitsData, index);
    const PlotCfg& cfg = GlobalConfigManager::PlaceCfg2()->fruits[index];
    if (!hasStarsLeft(cfg, plot)) return;
    const PlaceCfg::C_p_starup& price = cfg.star_up[plot.star + 1];
    const int need = cfg.star[plot.star + 1];

    if (plot.starpor < need) {
        if (!checkFunds(price.needitem, price.needmoney, &OnStarBack, index)) return;
        plot.starpor += price.value;
        pay(price.needitem, price.needmoney);
        if (plot.starpor >= need && !price.starneeditem) gainStar(plot);
    } else {
        if (!price.starneeditem || !checkFunds(price.starneeditem, price.starneedmoney, &OnStarBack, index)) return;
        pay(price.starneeditem, price.starneedmoney);
        gainStar(plot);
    }
    DataManager::saveData();
    NotificationIDsMgr::send(NotificationIDs::ID_PlaceStarUp);
}

void PlaceManager::OnStarBack(const std::vector<Value>& obj) {
    OnStarUp(obj.at(0).toInt());
}

void PlaceManager::gainStar(FruitsData& plot) {
    ++plot.star;
    // Progress toward the next star starts at 0; a surplus over the old requirement is not carried
    // over.
    plot.starpor = 0;
    rebuildPlayerAttributes();
}

void PlaceManager::rebuildPlayerAttributes() {
    PlayerManager::PlayerAtt();
    // A record that was read at the start has no fighter yet.
    if (!DataManager::fight || !FightManager::_player) return;
    // The fight's hp is set to the fighter's maximum, whatever it was before.
    DataManager::fight->hp = FightManager::_player->getAttValue(PlayerManager::ESP_MAX_HP);
}

bool PlaceManager::IsCanUpOrUse() {
    for (const auto& [index, plot] : DataManager::player->fruitsData) {
        // A fruit waiting to be used is enough, and it counts even when the plot has no config
        // row.
        if (plot->kiwitype >= Growth::Kiwi) return true;
        const PlotCfg* cfg = getFruits(index);
        if (cfg && (CanLvUp(*cfg, *plot) || CanStarUp(*cfg, *plot))) return true;
    }
    return false;
}

PlaceManager::Attributes PlaceManager::GetZombieIncome_basis() {
    Attributes attributes;
    for (const PlaceCfg::C_p_staratt* bonus : earnedStarBonuses()) {
        // Rows that name monsters are left to GetZombieIncome_special, so no row is counted in
        // both results.
        if (bonus->monster.rowCount() == 0) MergeAtt(attributes, bonus->att);
    }
    return attributes;
}

// A bonus is added under each monster it names: one for monsters 11 and 12 appears under both.
// With isonlyshow it is entered under 11 alone, so that result must not be used to work out a
// monster's real bonus.
OrderedMap<int, PlaceManager::Attributes> PlaceManager::GetZombieIncome_special(bool isonlyshow) {
    OrderedMap<int, Attributes> byMonster;
    for (const PlaceCfg::C_p_staratt* bonus : earnedStarBonuses()) {
        for (const int monster : bonus->monster.rows()) {
            MergeAtt(byMonster[monster], bonus->att);
            if (isonlyshow) break;
        }
    }
    return byMonster;
}

PlaceManager::Attributes& PlaceManager::MergeAtt(Attributes& a1, const IntList& a2) {
    a1[a2[1]] += a2[2];
    return a1;
}

int PlaceManager::GetAttByID(int monsterid, int attid) {
    // Every hit asks, so this adds up the one value and builds no maps.
    int value = 0;
    for (const PlaceCfg::C_p_staratt* bonus : earnedStarBonuses()) {
        if (bonus->att[1] != attid) continue;
        // The bonus counts once for each time its row names the monster, which matches the sums of
        // GetZombieIncome_special(false). A row that names no monster adds 0 here.
        value += bonus->att[2] * static_cast<int>(std::ranges::count(bonus->monster.rows(), monsterid));
    }
    return value;
}

std::string PlaceManager::GetTitleByType(FruitEnum type) {
    switch (type) {
        case FruitEnum::SkinIncome: return GlobalConfigManager::getContent("FruitAllAttname_1");
        case FruitEnum::ZombieIncome: return GlobalConfigManager::getContent("FruitAllAttname_2");
        case FruitEnum::FruitIncome: return GlobalConfigManager::getContent("FruitAllAttname_3");
    }
    return {};
}

}  // namespace GameWorld::GameScripts::Manager
