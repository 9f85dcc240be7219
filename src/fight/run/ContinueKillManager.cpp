/*
 * Counts kills that follow each other within a time window and pays gold at certain counts. start
 * opens the window and registers onFrame, which runs it down; addKill refills it, raises the count
 * and queues an item for the HUD. When the window runs out, the count returns to 0 and start is
 * needed again. `sendAwd` outlives single streaks, so that a reward is not paid twice in a fight;
 * init and save carry it, the count and the time left through the resume record.
 */
#include "fight/run/ContinueKillManager.h"

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {

namespace {

/// Of a reward row: the gold that it pays.
constexpr int kRewardGold = 2;

const C_c_kill* killCfg() {
    return GlobalConfigManager::ChapterCfg2()->kill.get();
}

}  // namespace

float ContinueKillManager::windowLength() {
    const C_c_kill* cfg = killCfg();
    // Without the settings the window is 0 long, and addKill then counts nothing.
    return cfg ? cfg->cd : 0;
}

void ContinueKillManager::start() {
    if (isStart) return;
    curLevelKillNum = getDropList();
    isStart = true;
    // A restored streak keeps its count and the time it had left; `totalCD` still gets the full
    // window below.
    if (!hasLastData) {
        subTime = totalCD = 0;
        kill = 0;
        curCD = windowLength();
    }
    if (!sendAwd) sendAwd.emplace();
    totalCD = windowLength();
    // Removing first keeps the callback from being registered twice, which would run the window
    // down at double speed.
    timers().remove(this, &ContinueKillManager::onFrame);
    timers().everyFrame(this, &ContinueKillManager::onFrame);
    NotificationIDsMgr::send(NotificationIDs::ID_ContinueStart);
    // The restored data serves one start; the next streak begins from 0.
    hasLastData = false;
}

void ContinueKillManager::onFrame() {
    // With `timeStep` at 0 the step is 0, and the time left does not change.
    const float step = clocks().delta() * timeStep;
    subTime = step;
    curCD -= step;
    if (curCD > 0) return;
    subTime = totalCD = 0;
    kill = 0;
    timers().remove(this, &ContinueKillManager::onFrame);
    // Cleared before the notice goes out, so a listener may call start at once.
    isStart = false;
    NotificationIDsMgr::send(NotificationIDs::ID_ContinueEnd);
}

void ContinueKillManager::addKill(MonsterObject&) {
    if (curCD <= 0) return;
    kill += 1;
    curCD = windowLength();
    CombeItem& item = combeItems.emplace_back();
    item.killNum = kill;
    if (curLevelKillNum) {
        if (const IntList* row = curLevelKillNum->find(kill)) {
            item.numCfg = row;
            item.isGrade = true;
            // Asked before onSendAwd marks the count. With a row for 5, the first streak to reach
            // 5 pays; a later one has `isGrade` true but `isSend` false.
            item.isSend = canSendAwd(kill);
            if (item.isSend) {
                FightManager::TempGold += row->valueOr(kRewardGold);
                onSendAwd(kill);
            }
        }
    }
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateContinueKill);
}

void ContinueKillManager::resetCD() {
    curCD = windowLength();
}

bool ContinueKillManager::canSendAwd(int count) const {
    // The presence of the count decides, not the bool stored with it.
    return !sendAwd || sendAwd->count(count) == 0;
}

void ContinueKillManager::onSendAwd(int count) {
    if (!sendAwd) sendAwd.emplace();
    (*sendAwd)[count] = true;
}

const CfgMap<int, IntList>* ContinueKillManager::getDropList() const {
    const C_c_kill* cfg = killCfg();
    if (!cfg) return nullptr;
    const int key = stageKey(FightManager::CurChapter, FightManager::CurLevel);
    // Searches from the last row down, so the rows must rise by level. With levels 10, 20 and 30,
    // a key of 25 takes the second row, and a key of 5 gives null.
    for (int i = cfg->drop.rowCount(); i >= 1; --i) {
        const C_c_kill_drop* row = cfg->drop.find(i);
        if (row && row->level <= key) return &row->num;
    }
    return nullptr;
}

// The time left and `isStart` are untouched, so a running window goes on with a count of 0.
void ContinueKillManager::resetData() {
    subTime = totalCD = 0;
    kill = 0;
}

void ContinueKillManager::init() {
    const Ref<FightData>& record = DataManager::fight;
    if (!record) return;
    if (!sendAwd) sendAwd.emplace();
    if (record->sendAwd) {
        for (const auto& [count, paid] : *record->sendAwd) (*sendAwd)[count] = paid;
    }
    curCD = record->curCD;
    kill = record->kill;
    // A record with no kills is not a streak to resume, so start gives it a full window.
    hasLastData = kill != 0;
}

void ContinueKillManager::save() {
    const Ref<FightData>& record = DataManager::fight;
    if (!record) return;
    record->sendAwd = sendAwd;
    record->curCD = curCD;
    record->kill = kill;
}

void ContinueKillManager::disposed() {
    subTime = totalCD = 0;
    kill = 0;
    timers().remove(this, &ContinueKillManager::onFrame);
    isStart = false;
    // A close-up may have left the clock stopped.
    timeStep = 1;
    // Forgets the paid counts, so that the next fight can pay them again.
    sendAwd.reset();
    curLevelKillNum = nullptr;
    // Steps still queued would be played by the next fight's HUD.
    combeItems.clear();
    hasLastData = false;
}

}  // namespace GameWorld::GameScripts::Manager
