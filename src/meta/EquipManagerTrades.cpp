// The exchange counter, and fragments that combine into items.

#include <algorithm>

#include "data/config/ExchangeCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/WeightedDraw.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

// Elements of an offer.
constexpr int kOfferItem = 1;
constexpr int kOfferPrice = 2;
constexpr int kOfferLimit = 3;
// How many items one exchange yields: 3 exchanges of an offer with 10 here bring 30.
constexpr int kOfferCount = 4;

// Elements of a recipe's result.
constexpr int kResultItem = 1;
// Read only when a recipe has two or more results, as a single one needs no draw.
constexpr int kResultWeight = 2;

}  // namespace

// A tab or an offer that was never used has no entry and counts 0. Reading it creates none.
int EquipManager::dayExChangeCount(int tab, int index) {
    const auto* counts = findValue(DataManager::player->_exchange, tab);
    return counts ? valueOr(*counts, index) : 0;
}

// `currency` is written in every case, and is 0 for an unknown tab. It may be set although the
// offer itself is null, so test the result first.
const IntList* EquipManager::getExChangeItem(int tab, int index, int16_t& currency) {
    const ExchangeCfg::C_e_list* offers = GlobalConfigManager::ExchangeCfg()->list.find(tab);
    currency = offers ? offers->id : int16_t{0};
    return offers ? offers->list.find(index) : nullptr;
}

bool EquipManager::op_exchange(int tab, int index, int count) {
    int16_t currency = 0;
    const IntList* found = getExChangeItem(tab, index, currency);
    if (!found || count < 1) return false;
    const IntList& offer = *found;

    // Multiplied in 64 bits: 100000 times 30000 is 3000000000, which an `int` cannot hold.
    const int64_t price = int64_t{count} * offer[kOfferPrice];
    if (PlayerManager::getItemNum(currency) < price) {
        PanelMgr::showTip(GlobalConfigManager::getContent("equip_22"));
        return false;
    }
    if (dayExChangeCount(tab, index) >= offer[kOfferLimit]) return false;

    DataManager::player->_exchange[tab][index] += count;
    PlayerManager::costItem(currency, saturate(price));
    PlayerManager::addItem(offer[kOfferItem], saturate(int64_t{count} * offer[kOfferCount]), true, true);
    PanelMgr::hide("DExchangeItemPanel");
    NotificationIDsMgr::send(NotificationIDs::ID_ExchangeSuc);
    return true;
}

bool EquipManager::canItemCom() {
    const auto isReady = [](const auto& recipe) { return canItemCom(recipe.first); };
    const auto& recipes = GlobalConfigManager::ItemComCfg2()->cfg;
    return std::any_of(recipes.begin(), recipes.end(), isReady);
}

bool EquipManager::canItemCom(int16_t id) {
    const auto* recipe = GlobalConfigManager::ItemComCfg2(id);
    // One combination's worth is enough; `op_itemCom` works out how many times it can be done.
    return recipe && PlayerManager::getItemNum(id) >= recipe->n;
}

bool EquipManager::op_itemCom(int16_t id, int count) {
    const auto* recipe = GlobalConfigManager::ItemComCfg2(id);
    if (!recipe) return false;
    // With 25 fragments, 10 for each item and a `count` of 5, the smaller of 2 and 5 is taken, so
    // 20 fragments are spent.
    const int times = std::min(divide(PlayerManager::getItemNum(id), recipe->n), count);
    // Also catches a `count` of 0 or less, before anything is paid.
    if (times < 1) {
        PanelMgr::showTip(GlobalConfigManager::getContent("equip_3"));
        return false;
    }
    PlayerManager::costItem(id, recipe->n * times);

    if (recipe->list.rowCount() < 2) {
        // Rows count from 1, so this is the only result, granted `times` over.
        PlayerManager::addItem(recipe->list[1][kResultItem], times, true, true);
        return true;
    }
    AwardRows results;
    for (int draw = 0; draw < times; ++draw) {
        // Each time is drawn separately by weight. Equal results share a row, so three draws of
        // one item become a single row with 3.
        if (const IntList* row = drawRow(recipe->list, kResultWeight)) mergeAward(results, (*row)[kResultItem], 1);
    }
    PlayerManager::addItem(results, true, 0);
    PanelMgr::ShowPanel("DItemGetPanel", results);
    return true;
}

}  // namespace GameWorld::GameScripts::Manager
