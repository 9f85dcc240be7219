/*
 * Picks at random which talent rises next and charges gold for it. The sum of the talent levels
 * selects a tier, the tier's two groups are measured against the player's level, one group is
 * chosen, and a weighted draw inside it gives the talent. `onLevelTalent` draws first, then checks
 * the price, and only then changes the player record. No draw is remembered, so two calls in a row
 * can answer different talents.
 */
#include "meta/NewTalentManager.h"

#include <algorithm>
#include <ranges>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "platform/core/Random.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

// Elements of a group's row.
constexpr int kTalentId = 1;
constexpr int kBaseWeight = 2;
constexpr int kAboveEveryLevel = 99999;

const TalentCfg& table() {
    return *GlobalConfigManager::TalentCfg2();
}

/// A level beyond the talent's rows would cost gold and take its attribute away.
bool isMastered(int id) {
    // An id that the table lacks has a maximum of 0, so it counts as mastered and gets no weight
    // in a draw.
    return NewTalentManager::GetTalentCurLv(id) >= NewTalentManager::GetTalentMaxLv(id);
}

/// How far the player has come in one of a tier's two groups.
struct Group {
    // The group stays full unless some talent is both below the player's level and short of its
    // own maximum, so an empty group is full too.
    explicit Group(const TalentCfg::C_t_list_lib_list& rules) : rules(rules) {
        for (const IntList& row : rules.list.rows()) {
            const int level = NewTalentManager::GetTalentCurLv(row[kTalentId]);
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
            if (level < DataManager::player->level && !isMastered(row[kTalentId])) isFull = false;
        }
    }

    int weightOf(const IntList& row) const {
        const int level = NewTalentManager::GetTalentCurLv(row[kTalentId]);
        if (level > DataManager::player->level || isMastered(row[kTalentId])) return 0;
        // Example: with a base weight of 100 and a `rules.weight` of 20, a talent at level 5 in a
        // group whose lowest is 3 weighs 100 - 20 * 2 = 60.
        return row[kBaseWeight] - rules.weight * (level - lowest);
    }

    int drawTalent() const {
        int total = 0;
        for (const IntList& row : rules.list.rows()) total += weightOf(row);
        const int drawn = rng().below(0, total);

        int sum = 0;
        for (const IntList& row : rules.list.rows()) {
            const int weight = weightOf(row);
            sum += weight;
            // The draw can be 0, and without the test for zero weight a leading row that cannot
            // rise would then match.
            if (weight != 0 && sum >= drawn) return row[kTalentId];
        }
        return 0;
    }

    const TalentCfg::C_t_list_lib_list& rules;
    int lowest = kAboveEveryLevel;
    int highest = 0;
    bool isFull = true;
};

const TalentCfg::C_t_list_lib* currentTier() {
    const int total = NewTalentManager::GetLevels();
    // Walking back from the last row finds the highest tier reached, which relies on the rows
    // being sorted by rising `c`.
    for (const auto& tier : table().num_lib.rows() | std::views::reverse) {
        if (tier.c <= total) return &tier;
    }
    return nullptr;
}

/// The further the first group leads, the likelier the second.
const Group& chooseGroup(const TalentCfg::C_t_list_lib& tier, const Group& first, const Group& second) {
    if (second.isFull) return first;
    if (first.isFull) return second;
    // With `c3` 0.1, `c2` 2, a first group whose lowest is 8 and a second whose highest is 3, the
    // pull is 0.1 * (8 - 3 - 2) = 0.3. At 0 or below, the first group is taken without a roll.
    const float pull = tier.c3 * static_cast<float>(first.lowest - second.highest - tier.c2);
    return pull > 0 && rng().real() <= pull ? second : first;
}

}  // namespace

const TalentCfg::C_t_list_list* NewTalentManager::GetTalentCfg(int id) {
    return table().list.find(id);
}

const TalentCfg::C_t_list_list_level* NewTalentManager::GetTalentLvCfg(int id, int lv) {
    const auto* talent = GetTalentCfg(id);
    return talent ? talent->level.find(lv) : nullptr;
}

int NewTalentManager::GetTalentMaxLv(int id) {
    const auto* talent = GetTalentCfg(id);
    return talent ? talent->level.rowCount() : 0;
}

int NewTalentManager::GetTalentCurLv(int id) {
    return valueOr(DataManager::player->Talent, id);
}

const IntList* NewTalentManager::GetTalentAttr(int id, int lv) {
    const auto* level = GetTalentLvCfg(id, lv);
    return level ? level->attr.find(1) : nullptr;
}

OrderedMap<int, int> NewTalentManager::GetTalentTotalAttr() {
    OrderedMap<int, int> attributes;
    for (const auto& [id, level] : DataManager::player->Talent) {
        if (const IntList* row = GetTalentAttr(id, level)) attributes[(*row)[1]] += (*row)[2];
    }
    return attributes;
}

int NewTalentManager::GetLevels() {
    return GetLevels(*DataManager::player);
}

int NewTalentManager::GetLevels(const PlayerData& player) {
    int total = 0;
    // `list_sort` lends only its size here: with 13 elements, ids 1 to 12 are added up.
    for (int id = 1; id < table().list_sort.size(); ++id) total += valueOr(player.Talent, id);
    return total;
}

int NewTalentManager::GetLevelCost() {
    return table().cost.nearestOr(GetLevels() + 1);
}

int NewTalentManager::canLevelIdx(bool showTip) {
    const auto* tier = currentTier();
    if (!tier) return 0;
    const Group first(tier->list[1]);
    const Group second(tier->list[2]);
    if (first.isFull && second.isFull) {
        if (showTip) PanelMgr::showTip(GlobalConfigManager::getContent("talent_20"));
        return 0;
    }
    return chooseGroup(*tier, first, second).drawTalent();
}

bool NewTalentManager::canLv() {
    return DataManager::player->Money >= GetLevelCost() && canLevelIdx(false) != 0;
}

int NewTalentManager::onLevelTalent() {
    const int id = canLevelIdx(true);
    if (id == 0) return 0;
    PlayerData& player = *DataManager::player;
    // The price depends on the level total, so it must be read before the level rises.
    const int cost = GetLevelCost();
    if (player.Money < cost) {
        GlobalFunction::noMoney(ItemId::Gold, cost - player.Money, &onLevelTalentBack);
        return 0;
    }

    // This test must come before the increment, which creates the entry.
    if (!player.Talent.contains(id)) UnlockTalentIdx = id;
    ++player.Talent[id];
    PlayerManager::updateMoney(ItemId::Gold, -cost);
    PlayerManager::resetPlayerAtt();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTalentLevel, id);
    return id;
}

void NewTalentManager::onLevelTalentBack() {
    // Starts over with a fresh draw, so the talent may differ from the one that could not be paid
    // for.
    onLevelTalent();
}

}  // namespace GameWorld::GameScripts::Manager
