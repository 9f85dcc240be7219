#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/game/FightStart.h"

namespace support {

class KindFight;

/// How a life of a kind ends when the player fights it.
enum class KindEnd {
    Beaten,             ///< the player kills it
    Leaves,             ///< it goes by itself, unkilled
    TakenAwayAsItDies,  ///< the player kills it, and its death removes it at once
};

/// Watches one life of a kind, step by step; true once its own behaviour has been seen.
using KindWatch = std::function<bool(KindFight& fight, GameWorld::GameScripts::GameObjects::MonsterObject& monster)>;

/// One row of the kinds test: a special kind, fought on its test stage.
struct KindCase {
    std::string name;  ///< the name of its test: letters and digits only
    int monster = 0;   ///< the kind's monster id
    /// Its test stage: a key of the wave library with two waves, each of which brings one of the kind (and whatever it
    /// needs around it). The first life ends the first wave; the second, taken from the pool, ends the stage.
    int stage = 0;
    /// Makes the watcher of its own behaviour, afresh for each life.
    std::function<KindWatch()> behaviour;
    KindEnd end = KindEnd::Beaten;
    /// The player holds fire until the behaviour has been seen; otherwise it fights from the start.
    bool holdFire = false;
    /// Its second life is its first one's object, from the pool; false for a kind whose death scatters it.
    bool pooled = true;
    /// For a kind that comes between max waves: the stage's whole plan, its rows of max waves, in place of the single
    /// max wave of `stage`. The first life comes at the end of the first max wave, the second at the end of the second.
    std::vector<std::vector<float>> maxWaves;
    /// A target of the aiming lesson, which is shot only while the lesson points at its kind, and whose first kill
    /// completes the lesson: the player has not had the lesson, which is set to point at this kind, and each life is
    /// met in a run of its own of chapter 1's first stage, where the lesson is given. The second wave holds up the
    /// stage.
    bool lesson = false;
    /// It comes to carry off the stage's boss, downed, once the player taps it, and the catch ends the stage: each life
    /// is met in a run of its own, by a player who has not caught that boss before.
    bool capture = false;
    /// The stage whose scene it is fought in; its plan is replaced by the test stage.
    int chapter = kPlainChapter;
    int level = 1;
    /// For each of: seeing the behaviour, the end of the life, the end of the wave.
    float seconds = 90;
};

inline void PrintTo(const KindCase& kind, std::ostream* out) {
    *out << kind.name;
}

/// Names a row for the test's name.
inline std::string kindName(const testing::TestParamInfo<KindCase>& info) {
    return info.param.name;
}

/// A fight on a kind's test stage.
///
///     KindFight fight(kind);
///     ASSERT_TRUE(fight.enter());
///     Ref<MonsterObject> first = fight.nextLife();
class KindFight : public FightStart {
public:
    explicit KindFight(const KindCase& kind);

    /// Enters the stage with the test stage as its plan. False when it is not in play within a minute.
    bool enter();
    /// Wins the stage and leaves it for the map, and enters it again, as a player who is given the aiming lesson once
    /// more or has not caught the boss.
    bool enterAgain();
    /// Steps through the victory's screens until the map is back. False when it is not back within two minutes.
    bool leaveForTheMap();
    /// Steps (firing as a player does unless `fire` is false) until a life of the kind that has not been met before is
    /// in the fight and set up. Null when none came within `maxSeconds`.
    platform::Ref<GameWorld::GameScripts::GameObjects::MonsterObject> nextLife(bool fire, float maxSeconds);
    /// Steps as a player who fires at the nearest monster, or as one who holds fire, until `done` holds.
    bool fightUntil(const std::function<bool()>& done, bool fire, float maxSeconds);
    /// Taps the button that shakes off a clamping crab.
    void shake();
    /// The living monsters of the fight, of every camp.
    static std::vector<platform::Ref<GameWorld::GameScripts::GameObjects::MonsterObject>> livingMonsters();
    /// The life that began with `gid` is over: the object died, was removed or lives another life.
    static bool isOver(const GameWorld::GameScripts::GameObjects::MonsterObject& monster, int gid);

    const KindCase& kind;

private:
    std::vector<int> metGids_;
};

}  // namespace support
