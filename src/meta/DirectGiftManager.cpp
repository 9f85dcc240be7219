/*
 * Counts how often each step of a gift was taken, compares that with the configured limits and
 * hands out the awards. Counts live in the player record by kind, under a number that packs week
 * and level. A finished video both counts and awards, whereas `BuyBack` only counts. The `hasRead`
 * pair uses the same counts and limits to tell whether something free is waiting.
 */
#include "meta/DirectGiftManager.h"

#include <algorithm>
#include <limits>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// A level is packed with its week index in the saved counters, and with its kind in messages and video ids.
constexpr int kLevelSpan = 100;
// Only the last three digits of a video id matter here; whatever stands above them is dropped.
constexpr int kAdIdSpan = 1000;
constexpr int kUnlimited = -1;

// Null for an unknown kind, week or level, so callers need no range checks of their own. The week
// is tested before it is used as an index.
const ShopCfg::C_s_immbuy2_level* findStep(int kind, int week, int level) {
    const ShopCfg::C_s_immbuy2* gift = DirectGiftManager::getImmCfgByType(kind);
    if (!gift || week < 1 || level < 1 || !gift->level.has(week)) return nullptr;
    return gift->level[week].find(level);
}

bool isFirstAwardWaiting() {
    return DirectGiftManager::isRecharged() && !DirectGiftManager::isGetAllFirstAwd();
}

bool isVideoWaiting(const ShopCfg::C_s_immbuy2& gift, int kind) {
    const int week = DirectGiftManager::getWeekIndex(kind);
    const auto* steps = gift.level.find(week);
    if (!steps) return false;
    for (int level = 1; level < steps->size(); ++level) {
        const bool isVideo = truncToInt((*steps)[level].price.valueOr(1)) == DirectGiftManager::ByVideo;
        // Goes through `getBuyNum`, so a step whose kind has used up its shared limit no longer
        // counts as waiting.
        if (isVideo && DirectGiftManager::getBuyNum(kind, week, level) > 0) return true;
    }
    return false;
}

}  // namespace

const ShopCfg::C_s_immbuy2* DirectGiftManager::getImmCfgByType(int kind) {
    // Built on first use and holding pointers into the config rows, so it is good only as long as
    // that table stays in place.
    if (reflectCfg.empty()) {
        for (const auto& gift : GlobalConfigManager::ShopCfg()->immbuy2.rows()) reflectCfg.emplace(gift.type, &gift);
    }
    return valueOr(reflectCfg, kind);
}

int DirectGiftManager::getWeekIndex(int kind) {
    // The first-time and weekly gifts have a single set of steps, under index 1; the others have
    // one for each value of `week()`.
    return kind == FirstTime || kind == Weekly ? 1 : GlobalFunction::week();
}

void DirectGiftManager::saveBuyNum(int kind, int week, int level) {
    // Week 2 and level 3 become 203. Levels must stay below 100, or they would run into the next
    // week's numbers.
    ++DataManager::player->directGiftDic[kind][level + kLevelSpan * week];
    DataManager::saveData(true);
}

int DirectGiftManager::getSingleGiftNum(int kind, int week, int level) {
    const auto* takes = findValue(DataManager::player->directGiftDic, kind);
    return takes ? valueOr(*takes, level + kLevelSpan * week) : 0;
}

// Sums over all weeks and levels, since the limit of a kind is shared by its steps.
int DirectGiftManager::getGiftTypeNum(int kind) {
    const auto* takes = findValue(DataManager::player->directGiftDic, kind);
    if (!takes) return 0;
    int total = 0;
    for (const auto& [step, count] : *takes) total += count;
    return total;
}

// The kind's limit closes all its steps at once, even unlimited ones, and a limit below 1 means
// none. Otherwise the step's own limit decides: with a maximum of 3 and 1 taken, 2 remain.
int DirectGiftManager::getBuyNum(int kind, int week, int level) {
    const auto* step = findStep(kind, week, level);
    if (!step) return 0;
    const int kindLimit = getImmCfgByType(kind)->max;
    if (kindLimit >= 1 && getGiftTypeNum(kind) >= kindLimit) return 0;
    if (step->max == kUnlimited) return std::numeric_limits<int>::max();
    // The count can exceed the maximum, for instance after the config lowers it, and must not turn
    // negative.
    return std::max(step->max - getSingleGiftNum(kind, week, level), 0);
}

void DirectGiftManager::clearData(bool week, int kind) {
    if (kind == 0) kind = week ? Weekly : Daily;
    // Empties the counts of the whole kind but does not save; the day and week rollovers do that
    // after the call. The `firstAward` marks are not touched.
    if (auto* takes = findValue(DataManager::player->directGiftDic, kind)) takes->clear();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateDirectGift);
}

// Checks no purchase limit: the caller must have counted the take. Only first-time awards are
// guarded here, against a missing recharge and a second claim.
void DirectGiftManager::addAward(int kind, int week, int level) {
    if (kind == FirstTime && (!isRecharged() || isGetFirstAwd(level))) return;
    const auto* step = findStep(kind, week, level);
    // Leaves before the mark is set, so a step missing from the config does not use up the claim.
    if (!step) return;

    if (kind == FirstTime) DataManager::player->firstAward[level] = true;
    if (kind == Daily) {
        PlayerManager::addItem(step->award, true, 1, 1, true, "Event", "dailypack");
    } else {
        PlayerManager::addItem(step->award, true, 1);
    }
    DataManager::saveData(true);
}

void DirectGiftManager::voideBack(int adId) {
    // An id of 4203 leaves 203, which is kind 2 and level 3. This needs kinds below 10.
    const int id = adId % kAdIdSpan;
    const int kind = id / kLevelSpan;
    const int level = id % kLevelSpan;
    const int week = getWeekIndex(kind);
    saveBuyNum(kind, week, level);
    addAward(kind, week, level);
    // Carries the shortened id, the same kind and level form that `BuyBack` sends, so listeners
    // can treat both alike.
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateDirectGift, id);
}

void DirectGiftManager::BuyBack(const ShopCfg::C_s_immbuy2_level& record) {
    saveBuyNum(record.node_type, getWeekIndex(record.node_type), record.level);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateDirectGift, record.level + kLevelSpan * record.node_type);
}

bool DirectGiftManager::isRecharged() {
    return DataManager::player->isFirst;
}

bool DirectGiftManager::isGetFirstAwd(int level) {
    return valueOr(DataManager::player->firstAward, level);
}

bool DirectGiftManager::isGetAllFirstAwd() {
    const ShopCfg::C_s_immbuy2* gift = getImmCfgByType(FirstTime);
    if (!gift) return false;
    // Levels count from 1. A single unclaimed one is enough to keep the first award open.
    for (int level = 1; level < gift->level[getWeekIndex(FirstTime)].size(); ++level) {
        if (!isGetFirstAwd(level)) return false;
    }
    return true;
}

bool DirectGiftManager::hasRead(int kind) {
    if (kind == FirstTime && isFirstAwardWaiting()) return true;
    const ShopCfg::C_s_immbuy2* gift = getImmCfgByType(kind);
    return gift && isVideoWaiting(*gift, kind);
}

bool DirectGiftManager::hasRead() {
    if (isFirstAwardWaiting()) return true;
    const auto& gifts = GlobalConfigManager::ShopCfg()->immbuy2;
    for (int position = 1; position < gifts.size(); ++position) {
        // The row's position is passed as its kind, so this relies on the table listing kinds in
        // order from 1.
        if (isVideoWaiting(gifts[position], position)) return true;
    }
    return false;
}

}  // namespace GameWorld::GameScripts::Manager
