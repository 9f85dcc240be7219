#include "meta/ShopManager.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/DirectGiftManager.h"
#include "meta/PlaceManager.h"
#include "meta/TaskManager.h"
#include "meta/WeightedDraw.h"
#include "meta/advManager.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using Tiers = CfgList<ShopCfg::C_s_box_lib>;

constexpr std::array<std::string_view, 3> kChestLabels = {"Treasure Chest", "Super-Chest-1", "Super-Chest-10"};

// Elements of a prize.
constexpr int kPrizeWeight = 1;
constexpr int kPrizeItem = 2;
constexpr int kPrizeCount = 3;
/// The element of a gift's `price` that analytics are told.
constexpr int kReportedPrice = 2;

const ShopCfg& table() {
    return *GlobalConfigManager::ShopCfg();
}

const ShopCfg::C_s_box_list& chest(int kind) {
    return table().box->list[kind];
}

/// Ten super chests share the tiers and the counters of a single one.
int familyOf(int kind) {
    return std::min<int>(kind, ShopManager::SuperChest);
}

const Tiers& tiersOf(int kind) {
    return table().box->lib[familyOf(kind)];
}

bool payGems(int price, std::string_view label) {
    if (DataManager::player->Diamonds < price) {
        GlobalFunction::noMoney(ItemId::Gems, 0);
        return false;
    }
    PlayerManager::updateMoney(ItemId::Gems, -price, true, "shop", label);
    return true;
}

bool payForChest(int kind, int payment, int gems) {
    const ShopCfg::C_s_box_list& cfg = chest(kind);
    if (payment == ShopManager::WithGems) return payGems(gems != 0 ? gems : cfg.money, kChestLabels.at(kind - 1));
    if (payment == ShopManager::WithKeys) {
        if (PlayerManager::getItemNum(cfg.id) < cfg.c) return false;
        PlayerManager::costItem(cfg.id, cfg.c);
        return true;
    }
    DataManager::player->_shopBoxTime.at(kind - 1) = GlobalFunction::nowTime() + cfg.cd;
    return true;
}

/// For a single super chest this also counts toward the guaranteed better prize.
const IntRows& choosePool(const ShopCfg::C_s_box_lib_list& pools, int kind, int drawNumber) {
    if (kind == ShopManager::TenSuperChests) {
        const int guaranteed = chest(kind).count2;
        if (drawNumber < guaranteed) return pools.item3;
        return drawNumber == guaranteed ? pools.item2 : pools.item1;
    }
    int& sinceGuarantee = DataManager::player->_shopBoxCount;
    if (kind != ShopManager::SuperChest || ++sinceGuarantee < chest(kind).count) return pools.item1;
    sinceGuarantee = 0;
    return pools.item2;
}

/// Null when the pool's weights fall short of the draw.
const IntList* randomPrize(const IntRows& pool) {
    return rowReaching(pool, kPrizeWeight, rng().below(0, kRateUnit));
}

const IntList* GetPrizeItem(int tierIndex, int kind, int drawNumber) {
    const ShopCfg::C_s_box_lib& tier = tiersOf(kind)[tierIndex];
    GlobalFunction::print(fmt::format("aaaaaaa:{},{},{}", tierIndex, tiersOf(kind).size(), kind));
    OrderedMap<int, int>& drawsByTier = DataManager::player->_shopTotal.at(familyOf(kind) - 1);

    for (const ShopCfg::C_s_box_lib_list& pools : tier.list.rows() | std::views::reverse) {
        if (pools.c > valueOr(drawsByTier, tier.chapter)) continue;
        const IntList* prize = randomPrize(choosePool(pools, kind, drawNumber));
        if (prize) ++drawsByTier[tier.chapter];
        return prize;
    }
    return nullptr;
}

const IntList* grantPrize(int tierIndex, int kind, int drawNumber) {
    const IntList* prize = GetPrizeItem(tierIndex, kind, drawNumber);
    if (prize) PlayerManager::addItem((*prize)[kPrizeItem], (*prize)[kPrizeCount], false);
    return prize;
}

void openTenChests(int tierIndex) {
    constexpr int kind = ShopManager::TenSuperChests;
    AwardRows prizes;
    for (int draw = 0; draw < chest(kind).c; ++draw) {
        const IntList* prize = grantPrize(tierIndex, kind, draw);
        if (prize) prizes.push_back({(*prize)[kPrizeItem], (*prize)[kPrizeCount]});
    }
    // The guaranteed prize should not always lie in the same place.
    for (std::vector<int>& prize : prizes) prize.swap(prizes[rng().below(0, countOf(prizes))]);
    if (!prizes.empty()) PanelMgr::ShowPanel("DBusinessBuyBoxPanel", prizes);
}

void openChest(int kind) {
    for (int tier = tiersOf(kind).rowCount(); tier >= 1; --tier) {
        if (tiersOf(kind)[tier].chapter > DataManager::player->chapter) continue;
        if (kind == ShopManager::TenSuperChests) return openTenChests(tier);
        if (const IntList* prize = grantPrize(tier, kind, 0)) {
            PanelMgr::ShowPanel("DBusinessBuyBoxPanel", prize);
            return;
        }
    }
}

void giveGemPack(const ShopCfg::C_s_buy& pack) {
    Log::warning("buyBack4=>");
    const bool isFirstTime = DataManager::player->_buyFirst.emplace(pack.id, true).second;
    PlayerManager::addItem(ItemId::Gems, pack.m + (isFirstTime ? pack.m2 : 0), false, true, true, "pack", pack.id);
    DataManager::saveData(true);
    LogEventManager::sendAttribution(fmt::format("gems_{}_{}", pack.m2, pack.price));
    LogEventManager::buy(pack.price, std::string(pack.id));
}

void giveDirectGift(const ShopCfg::C_s_immbuy2_level& step) {
    DirectGiftManager::BuyBack(step);
    const float price = step.price.valueOr(kReportedPrice);
    std::string label;
    if (step.node_type == DirectGiftManager::Daily) label = fmt::format("dailypack_{}", price);
    if (step.node_type == DirectGiftManager::Weekly) label = fmt::format("weeklypack_{}", price);

    PlayerManager::addItem(step.award, true, 1, 1, true, "pack", label);
    DataManager::saveData(true);
    if (!label.empty()) LogEventManager::sendAttribution(label);
    LogEventManager::buy(price, std::string(step.id));
}

/// A pack of the day with the key under which its take is kept: its weekday * 100 + its place in the day's list.
struct PackOfTheDay {
    const ShopCfg::C_s_immbuy_gift* pack = nullptr;
    int key = 0;
};

/// The packs of the day are kept with the direct gifts, under a kind that no gift row has, so that a take outlives a
/// restart without a field of its own in the save. Each holds the time of its last take, which tells a take of today
/// from last week's whether or not the day's change has run yet.
constexpr int kPacksOfTheDayKind = 0;
constexpr int kPackSpan = 100;

PackOfTheDay findPackOfTheDay(const std::string& product) {
    if (!table().immbuy || product.empty()) return {};
    const auto& days = table().immbuy->gift;
    for (int day = 1; day < days.size(); ++day) {
        for (int place = 1; place < days[day].size(); ++place) {
            if (days[day][place].id == product) return {&days[day][place], day * kPackSpan + place};
        }
    }
    return {};
}

void givePackOfTheDay(const std::string& product) {
    const PackOfTheDay found = findPackOfTheDay(product);
    if (!found.pack) return;
    DataManager::player->directGiftDic[kPacksOfTheDayKind][found.key] = GlobalFunction::nowTime();
    PlayerManager::addItem(found.pack->award, true, 1);
}

}  // namespace

void ShopManager::initAllShop() {
    if (!_info1.empty() || !_info3.empty()) return;
    for (const ShopCfg::C_s_buy& pack : table().buy2.rows()) {
        if (!pack.id.empty()) _info1.emplace(pack.id, &pack);
    }
    for (ShopCfg::C_s_immbuy2& gift : GlobalConfigManager::ShopCfg()->immbuy2.rows()) {
        for (auto& steps : gift.level.rows()) {
            for (int level = 1; level < steps.size(); ++level) {
                ShopCfg::C_s_immbuy2_level& step = steps[level];
                step.node_type = gift.type;
                step.level = level;
                if (!step.id.empty()) _info3.emplace(step.id, &step);
            }
        }
    }
}

int ShopManager::getPrizeTime(int i) {
    return DataManager::player->_shopBoxTime.at(i) - GlobalFunction::nowTime();
}

void ShopManager::op_prize(int type, int type2, int money) {
    if (!payForChest(type, type2, money)) return;
    _shopType = type;
    _moneyType = type2;
    openChest(type);
    // The gems may be saved as spent already, so the prize must follow them.
    DataManager::saveData();
    TaskManager::updateTask(TaskManager::ETaskType::Num_Lottery_Shop, 0, true);
    NotificationIDsMgr::send(NotificationIDs::ID_ShopBoxSuc);
}

void ShopManager::buy1(int index) {
    const ShopCfg::C_s_buy& offer = table().buy1[index];
    if (offer.adv < 1) {
        if (DataManager::player->Diamonds < offer.p) return GlobalFunction::noMoney(ItemId::Gems, 0);
        return buy1_succ(index);
    }
    if (valueOr(DataManager::player->_shopMoneyAdv, static_cast<uint8_t>(index)) >= offer.adv) return;
    LogEventManager::sendUIClick("rewardvideo", "shop_coin_play");
    advManager::playVoide(VideoReward::ShopOffer, index);
}

int ShopManager::goldOf(const ShopCfg::C_s_buy& offer) {
    const int64_t product = int64_t{PlaceManager::fruits_money()} * offer.m;
    return truncToInt(static_cast<float>(product) / GlobalConfigManager::PlaceCfg2()->time);
}

void ShopManager::buy1_succ(int index) {
    const ShopCfg::C_s_buy& offer = table().buy1[index];
    if (offer.adv > 0) {
        ++DataManager::player->_shopMoneyAdv[static_cast<uint8_t>(index)];
    } else {
        PlayerManager::updateMoney(ItemId::Gems, -offer.p, true, "shop", fmt::format("coins{}", offer.p));
    }
    PlayerManager::addItem(ItemId::Gold, goldOf(offer), true, true);
    NotificationIDsMgr::send(NotificationIDs::ID_ShopBuySuc);
}

void ShopManager::give(const std::string& product) {
    initAllShop();
    // A pack of the day that was taken today is neither granted again nor counted as a purchase.
    if (isPackOfTheDayTaken(product)) return;
    DataManager::player->isFirst = true;
    if (const auto* gems = valueOr(_info1, product)) {
        giveGemPack(*gems);
    } else if (const auto* step = valueOr(_info3, product)) {
        giveDirectGift(*step);
    } else {
        givePackOfTheDay(product);
        DataManager::saveData(true);
    }
    NotificationIDsMgr::send(NotificationIDs::ID_ConsumeProductSucced, product);
}

bool ShopManager::isPackOfTheDayTaken(const std::string& product) {
    const PackOfTheDay found = findPackOfTheDay(product);
    const auto* takes = findValue(DataManager::player->directGiftDic, kPacksOfTheDayKind);
    const int* takenAt = found.pack && takes ? findValue(*takes, found.key) : nullptr;
    // A take stamped later than today, by a clock set back since, still counts.
    return takenAt && GlobalFunction::getDiffDaysFromTime(*takenAt) < 1;
}

}  // namespace GameWorld::GameScripts::Manager
