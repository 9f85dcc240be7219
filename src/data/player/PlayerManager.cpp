// Currencies, items and experience.

#include "data/player/PlayerManager.h"

#include <map>

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemAttrCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/RedManager.h"
#include "platform/services/Settings.h"
#include "screens/progression/DItemGetPanel.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

// The sum is made in 64 bits and then held between 0 and the largest int: 2,000,000,000 +
// 500,000,000 gives 2,147,483,647, and 30 - 50 gives 0.
void addWithinLimits(int& amount, int change) {
    amount = std::max(saturate(int64_t{amount} + change), 0);
}

/// What the player holds decides which worn pieces can be improved.
void resetUpgradeDots(int state) {
    RedManager::resetRed(RedManager::BodyEquipLvStar, state);
    RedManager::resetRed(RedManager::BodyEquipLv, state);
    RedManager::resetRed(RedManager::BodyEquipStar, state);
}

void resetGoldDots(int change) {
    // A change of 0 counts as a loss.
    const int state = change >= 1 ? RedManager::kGained : RedManager::kLost;
    resetUpgradeDots(state);
    RedManager::resetRed(RedManager::TalentLv, state);
    RedManager::resetRed(RedManager::EquipCombie, state);
}

void gainLevel(int surplus) {
    PlayerData& player = *DataManager::player;
    RedManager::resetRed(RedManager::TalentLv, RedManager::kChanged);
    player.level += 1;
    // The level has already gone up, so this asks for the need of the new one. Where that is below
    // 1 there is nothing further to reach, and the surplus is dropped.
    player.exp = FightManager::getPlayer_exp2(player.level) < 1 ? 0 : surplus;
    // Last, because updateMoney saves the record, which by now has the new level and experience.
    PlayerManager::updateMoney(ItemId::Gems, GlobalConfigManager::FightCfg2()->level_diamond, true, "Event", "levelup");
}

void addPieces(int16_t id, int count) {
    // The bag can already hold more than kBagRoom, hence the floor of 0. Pieces beyond the room
    // are not made: with room for 3 of 5, the player gets 3 and the log a warning.
    const int room = std::max(PlayerManager::kBagRoom - countOf(DataManager::player->equip), 0);
    if (count > room) Log::warning("The bag has room for {} of {} pieces of item {}", room, count, id);
    for (int made = 0; made < std::min(count, room); ++made) {
        // Each piece is an object of its own, unlike stacked items, and is marked as new under its
        // own reference.
        const Ref<EquipData> piece = makeRef<EquipData>(id, false);
        PlayerManager::addEquip(piece);
        PlayerManager::_newEquip[piece] = true;
    }
    RedManager::resetRed(RedManager::EquipCombie, RedManager::kGained);
}

/// What the player holds of a currency or a stack.
int64_t heldOf(int16_t id) {
    // Unlike getItemNum this also covers stamina and experience. The result is 64 bits wide so
    // that canHold can add to it without overflow.
    const PlayerData& player = *DataManager::player;
    switch (id) {
        case ItemId::Gold: return player.Money;
        case ItemId::Gems: return player.Diamonds;
        case ItemId::Stamina: return player.power;
        case ItemId::Experience: return player.exp;
        default: return valueOr(player.item, id);
    }
}

bool isGrantableRow(const std::vector<int>& row) {
    // The size is checked before the columns are read, and the range before the cast: 65,537 would
    // otherwise wrap to id 1. A count of 0 is accepted, a negative one is not.
    if (row.size() < 2 || row[0] <= 0 || row[1] < 0 || !std::in_range<int16_t>(row[0])) return false;
    const auto id = static_cast<int16_t>(row[0]);
    // Ids below FirstItem are currencies, which have no item entry to look up.
    return id < ItemId::FirstItem || GlobalConfigManager::findItem(id);
}

void addToStack(int16_t id, int count) {
    int& held = DataManager::player->item[id];
    held = std::max(saturate(int64_t{held} + count), 0);
    if (GlobalFunction::isPice(id)) RedManager::resetRed(RedManager::ItemCom, RedManager::kGained);
}

void takeFromStack(int16_t id, int count) {
    auto& stacks = DataManager::player->item;
    // The stack must exist, or at() throws; costItem checks that first. Taking 3 or more from a
    // stack of 3 erases it, so no stack of zero stays behind.
    if (stacks.at(id) > count) {
        stacks.at(id) -= count;
    } else {
        stacks.erase(id);
    }
    resetUpgradeDots(RedManager::kLost);
    RedManager::resetRed(RedManager::milkSkin, RedManager::kLost);
    if (GlobalFunction::isPice(id)) RedManager::resetRed(RedManager::ItemCom, RedManager::kLost);
}

bool takePieces(int16_t id, int count, bool initialOnly) {
    // A copy, so that removing pieces from the player's bag does not disturb the loop.
    const std::vector<Ref<EquipData>> bag = DataManager::player->equip;
    for (const Ref<EquipData>& piece : bag) {
        if (piece->id != id || (initialOnly && !EquipManager::isInitEqup(piece))) continue;
        PlayerManager::removeEquip(piece);
        // The count must start at 1 or more, which costItem ensures; from 0 it would never meet
        // this test. If the bag runs out first the result is false, and the pieces found so far
        // are already gone.
        if (--count == 0) return true;
    }
    return false;
}

}  // namespace

std::string PlayerManager::key() {
    const std::vector<std::string> pieces = settings().texts("telemetry.secret");
    return pieces.size() > 1 ? pieces[1] : "";
}

// The parameter ItemId hides the type of the same name except before "::", so ItemId::Gold is
// still the constant while ItemId.empty() asks the parameter.
void PlayerManager::updateMoney(int type, int value, bool b, std::string_view ItemType, std::string_view ItemId) {
    PlayerData& player = *DataManager::player;
    switch (type) {
        case ItemId::Gold:
            addWithinLimits(player.Money, value);
            if (b) NotificationIDsMgr::send(NotificationIDs::ID_UpdateMoney1);
            resetGoldDots(value);
            break;
        case ItemId::Gems:
            addWithinLimits(player.Diamonds, value);
            if (b) NotificationIDsMgr::send(NotificationIDs::ID_UpdateMoney2);
            // Of the currencies, only gems are reported, and only when the caller gives both
            // names.
            if (!ItemType.empty() && !ItemId.empty()) {
                LogEventManager::sendMoney(value, std::string(ItemType), std::string(ItemId));
            }
            break;
        case ItemId::Stamina:
            addWithinLimits(player.power, value);
            if (b) NotificationIDsMgr::send(NotificationIDs::ID_UpdatePower);
            break;
        case ItemId::Experience:
            // Experience is never taken away: zero and negative values are passed over.
            if (value > 0) addExp(value);
            break;
    }
    RedManager::resetRed(RedManager::milkSkin, RedManager::kChanged);
    // Every call saves, whatever the type, so a list of currencies saves once for each row and
    // once more at its end.
    DataManager::saveData();
}

void PlayerManager::addExp(int value) {
    PlayerData& player = *DataManager::player;
    if (player.level >= GlobalConfigManager::FightCfg2()->lv_max) return;
    const int need = FightManager::getPlayer_exp2(player.level);
    if (need == 0) return;

    // The bonus is a share of kRateUnit, and the division cuts off the remainder: 15 points with a
    // bonus of one tenth give 16. The 64-bit unit makes the whole product 64 bits wide.
    const int64_t gain = value * (int64_t{kRateUnit} + getPlayerAtt(ESP_EXP_RATE)) / kRateUnit;
    const int total = saturate(player.exp + gain);
    if (total < need) {
        player.exp = total;
    } else {
        // Reaching the need exactly is enough: 90 + 10 of 100 raises the level with a surplus of
        // 0. One call raises one level at most; what is left over stays as experience.
        gainLevel(total - need);
    }
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateExp2);
}

bool PlayerManager::canHold(const AwardRows& rows) {
    // Every row is checked first, because the loop below reads two columns and narrows the id
    // without looking again.
    if (!std::ranges::all_of(rows, isGrantableRow)) return false;
    int64_t pieces = countOf(DataManager::player->equip);
    std::map<int16_t, int64_t> held;
    for (const std::vector<int>& row : rows) {
        const auto id = static_cast<int16_t>(row[0]);
        if (id >= ItemId::FirstItem && GlobalFunction::isEquip(id)) {
            pieces += row[1];
        } else {
            // The first row of an id starts from what the player holds, and later ones add to it:
            // 10 held with rows of 5 and 7 make 22. Checking each row alone would miss a total
            // that is too large.
            held.try_emplace(id, heldOf(id)).first->second += row[1];
        }
    }
    const auto fitsThePurse = [](const auto& entry) { return entry.second <= std::numeric_limits<int>::max(); };
    return pieces <= kBagRoom && std::ranges::all_of(held, fitsThePurse);
}

void PlayerManager::addItem(int16_t id, int num, bool save, bool showAwd, bool refp, std::string_view ItemType,
                            std::string_view ItemId) {
    if (num == 0) return;

    if (id < ItemId::FirstItem) {
        // This path saves through updateMoney even when save is false.
        updateMoney(id, num, refp, ItemType, ItemId);
    } else {
        if (!GlobalConfigManager::findItem(id)) return;
        if (GlobalFunction::isEquip(id)) {
            addPieces(id, num);
        } else {
            addToStack(id, num);
        }
        if (refp) NotificationIDsMgr::send(NotificationIDs::ID_AddBagItem, id);
        if (save) DataManager::saveData();
        resetUpgradeDots(RedManager::kGained);
        RedManager::resetRed(RedManager::milkSkin, RedManager::kGained);
    }
    if (!showAwd) return;

    // The screen may still be showing a list of another layout.
    DItemGetPanel::startIndex = 0;
    DItemGetPanel::doubleNum = 1;
    PanelMgr::ShowPanel(DItemGetPanel::NAME, AwardRows{{id, num}});
}

void PlayerManager::addItem(const AwardRows& list, bool showAwd, int startIndex, int num, bool refp,
                            std::string_view ItemType, std::string_view ItemId) {
    if (list.empty()) return;

    // The screens that hear of each grant may change the caller's list.
    const AwardRows rows(list.begin(), list.end());
    // With a startIndex of 1 the first row is skipped and each row has its id in column 1 and its
    // count in column 2. For num 3, the row {9, 120, 5} grants 15 of item 120. Otherwise the id is
    // in column 0. A row that is too short makes at() throw.
    const int idColumn = startIndex == 1 ? 1 : 0;
    for (int index = startIndex; index < countOf(rows); ++index) {
        const std::vector<int>& row = rows.at(index);
        const int count = saturate(int64_t{num} * row.at(idColumn + 1));
        // Saving and showing are off for the single grants, so stacks and pieces are saved
        // together below and one panel shows the whole list.
        addItem(static_cast<int16_t>(row.at(idColumn)), count, false, false, refp, ItemType, ItemId);
    }
    DataManager::saveData();
    if (!showAwd) return;

    // The panel gets the rows unmultiplied, so it needs the same start and factor as the loop
    // above, set before it is shown.
    DItemGetPanel::startIndex = startIndex;
    DItemGetPanel::doubleNum = num;
    PanelMgr::ShowPanel(DItemGetPanel::NAME, rows);
}

void PlayerManager::addItem(const IntRows& list, bool showAwd, int startIndex, int num, bool refp,
                            std::string_view ItemType, std::string_view ItemId) {
    addItem(toAwardRows(list), showAwd, startIndex, num, refp, ItemType, ItemId);
}

int PlayerManager::getItemNum(int16_t id) {
    const PlayerData& player = *DataManager::player;
    if (id == ItemId::Gold) return player.Money;
    if (id == ItemId::Gems) return player.Diamonds;
    // A stack comes before the count of pieces, the same order as in costItem.
    return valueOr(player.item, id, valueOr(_equipNum, id));
}

bool PlayerManager::itemEnough(int16_t id, int need, bool needmoney) {
    // With needmoney false, gold counts as enough whatever the balance.
    return (id == ItemId::Gold && !needmoney) || getItemNum(id) >= need;
}

bool PlayerManager::costItem(int16_t id, int num, bool initEquip) {
    // Refusing counts below 1 keeps the negation below from adding money, and keeps takePieces
    // from starting at 0.
    if (id < 1 || num < 1) return false;
    if (id < ItemId::FirstItem) {
        // The balance stops at 0, so true does not say that it covered the price. Callers who need
        // to know ask itemEnough first.
        updateMoney(id, -num);
        return true;
    }
    if (DataManager::player->item.contains(id)) {
        takeFromStack(id, num);
        return true;
    }
    return _equipNum.contains(id) && takePieces(id, num, initEquip);
}

void PlayerManager::costItem(const IntRows& list, int num) {
    // The id is in column 1 and the count in column 2, as in addItem with a startIndex of 1. The
    // result of each payment is not passed on.
    for (const IntList& row : list.rows()) costItem(static_cast<int16_t>(row[1]), saturate(int64_t{num} * row[2]));
}

bool PlayerManager::canUseItem(int16_t id) {
    const ItemData* item = GlobalConfigManager::findItem(id);
    return item && DataManager::player->level >= item->Lv;
}

void PlayerManager::useItem(int16_t item_id, int num, bool /*isreal*/) {
    const auto* use = GlobalConfigManager::ItemAttrCfg2()->cfg.find(item_id);
    if (!use) return;

    if (use->attr) {
        if (FightManager::_player) FightManager::_player->addAtt(use->attr.entries(), 1);
    } else if (use->pt == ItemAttrCfg::kPack) {
        // No more packs are opened than are held. With 5 asked for and 2 held, 2 are opened, and a
        // row of 10 gives 20. A count below 1, from either side, ends here.
        const int opened = std::min(getItemNum(item_id), num);
        if (opened < 1) return;
        // The packs are paid for before their content is granted.
        costItem(item_id, opened);
        addItem(use->list, true, 1, opened);
    }
}

}  // namespace GameWorld::GameScripts::Manager
