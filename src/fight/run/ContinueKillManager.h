#pragma once

#include <deque>
#include <optional>

#include "Game.h"
#include "data/config/ChapterAwards.h"
#include "fight/run/Singtone.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::GameObjects {
class MonsterObject;
}

namespace GameWorld::GameScripts::Manager {

/// One counted kill, for the HUD to play in order.
class CombeItem {
public:
    /// The reward row of this streak count, or null.
    const IntList* numCfg = nullptr;
    /// This kill paid the reward.
    bool isSend = false;
    /// This streak count has a reward row.
    bool isGrade = false;
    /// The streak after this kill.
    int killNum = 0;
    bool isPlayedKillNum = false;

    void reset() {
        numCfg = nullptr;
        isSend = false;
        isGrade = false;
    }
};

/// Kills in quick succession make a streak; some streak counts pay gold once per fight. The window's clock is the
/// game's, times `timeStep`.
class ContinueKillManager : public Tracked, public Singtone<ContinueKillManager> {
public:
    /// Starts a streak unless one runs. A restored one goes on where it stopped.
    void start();
    void addKill(MonsterObject& monster);
    void resetCD();
    bool canSendAwd(int kill) const;
    void onSendAwd(int kill);
    /// The reward rows of the current stage, or null.
    const CfgMap<int, IntList>* getDropList() const;
    void resetData();
    /// Takes up a streak from the resume record.
    void init();
    void save();
    /// Leaving the fight.
    void disposed();

    /// 0 stops the window's clock.
    float timeStep = 1;
    float subTime = 0;
    float totalCD = 0;
    float curCD = 0;
    int kill = 0;
    std::optional<OrderedMap<int, bool>> sendAwd;
    const CfgMap<int, IntList>* curLevelKillNum = nullptr;
    bool isStart = false;
    bool hasLastData = false;
    std::deque<CombeItem> combeItems;

private:
    void onFrame();
    static float windowLength();
};

}  // namespace GameWorld::GameScripts::Manager
