/*
 * Runs the cooldown between spins and draws the wheel's segment. UpdateTime derives the seconds
 * left from the player record and starts a timer; Pick then counts down and announces each step
 * and the end. OnRollHandler relies on the _iscd flag they leave, so UpdateTime must run again
 * after the record's spin count or time changes.
 */
#include "meta/RollManager.h"

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/DataManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kLastStageWithoutRoll = 1005;
constexpr int kNoSegment = 0;

const C_c_rolls& rules() {
    return *GlobalConfigManager::ChapterCfg2()->Roll;
}

bool areSpinsUsedUp() {
    return DataManager::player->roll_num >= rules().num;
}

// The first draw picks the group, where group 1 takes whatever group 0's prob leaves. The second
// takes the first prize whose prob reaches it, so the probs must be running totals in rising
// order: with 2000, 5000 and 10000, a draw of 3500 gives the second prize.
int drawSegment(const CfgList<C_c_chapterrollreward>& groups) {
    const C_c_chapterrollreward& group = groups[rng().between(1, kRateUnit) <= groups[0].prob ? 0 : 1];
    const int drawn = rng().between(1, kRateUnit);
    for (const C_c_rollreward& prize : group.awds.rows()) {
        if (prize.prob >= drawn) return prize.index;
    }
    return kNoSegment;
}

}  // namespace

bool RollManager::isOpen() {
    return DataManager::player->chapter > kLastStageWithoutRoll;
}

void RollManager::UpdateTime() {
    // Removing the old timer first keeps repeated calls from counting down twice as fast.
    timers().remove(&Pick);
    const PlayerData& player = *DataManager::player;
    if (player.roll_num == 0) {
        _iscd = false;
        return;
    }
    if (areSpinsUsedUp()) return;

    // The wait depends on how many spins were made: with 300 seconds for this one and 100 gone,
    // 200 are left.
    const int left = rules().time[player.roll_num] - (GlobalFunction::nowTime() - player.roll_time);
    _iscd = left > 0;
    if (!_iscd) return;
    _time = left;
    timers().every(1, &Pick);
    Pick();
}

void RollManager::Pick() {
    if (_time < 1) {
        _iscd = false;
        timers().remove(&Pick);
        NotificationIDsMgr::send(NotificationIDs::ID_RollTimeEnd);
        return;
    }
    // Sent before the decrement, so listeners read the seconds still left: from 2 they see 2, then
    // 1, then the end.
    NotificationIDsMgr::send(NotificationIDs::ID_RollTimeChange);
    --_time;
}

std::vector<const C_c_rollreward*> RollManager::GetRewards() {
    std::vector<const C_c_rollreward*> prizes;
    for (const C_c_chapterrollreward& group : GetChapterRewards(DataManager::player->chapter)) {
        for (const C_c_rollreward& prize : group.awds.rows()) prizes.push_back(&prize);
    }
    return prizes;
}

// Each key is the last stage its groups cover, and the keys must rise: with 1010 and 1020, stage
// 1015 uses 1020. A stage past the last key, such as 1030, also uses 1020.
const CfgList<C_c_chapterrollreward>& RollManager::GetChapterRewards(int chapter) {
    int chosen = 0;
    for (const auto& [lastStage, groups] : rules().chapterReward) {
        chosen = lastStage;
        if (lastStage >= chapter) break;
    }
    return rules().chapterReward[chosen];
}

void RollManager::OnRollHandler() {
    if (areSpinsUsedUp()) return PanelMgr::showTip(GlobalConfigManager::getContent("roll_6"));
    if (_iscd) return PanelMgr::showTip(GlobalConfigManager::getContent("roll_1"));
    NotificationIDsMgr::send(NotificationIDs::ID_RollReward,
                             drawSegment(GetChapterRewards(DataManager::player->chapter)));
}

void RollManager::ShiBaiBack() {
    NotificationIDsMgr::send(NotificationIDs::ID_RollShiBai);
}

}  // namespace GameWorld::GameScripts::Manager
