/*
 * Drives whole fights from the lobby or straight from the chapter tables, and checks what
 * entering, resuming, restarting and leaving do to the player's stamina, the fight record and the
 * running state. A test makes a FightStart first, gets into a stage, steps frames until the scene
 * has loaded where it needs one, and then reads the static members of FightManager and
 * DataManager. That state belongs to the process and not to the test, so the later tests look at
 * what exit() gives back, down to timers, listeners, pooled objects and scene nodes.
 */
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/DataManager.h"
#include "monsters/MonsterManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Files.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Root.h"
#include "support/Process.h"
#include "support/game/FightStart.h"
#include "support/game/Objects.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::FightStart;
using support::kPlainChapter;

/// The tomato brute of the roster, and the attribute of hit points.
constexpr int kBrute = 2075;
constexpr int kHitPointsKey = 100;

// Read from the loaded table, so the stamina checks follow the configured cost instead of a fixed
// number.
int stagePower() {
    return GlobalConfigManager::ChapterCfg2()->cfg[kPlainChapter].power;
}

// The flag alone is not enough: the scene has to exist and have finished loading as well. Serves
// as the condition for stepUntil().
bool isStageSetUp() {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    return FightManager::isFighting && scene && scene->IsLoaded();
}

// Begins the entry without waiting for it. Callers step until isStageSetUp() holds, or a few
// frames when they expect a refusal.
void enter(int level, int maxWave = 1) {
    GameWorld::Instance().destroyLoading();
    FightManager::enter(kPlainChapter, level, maxWave);
}

TEST(FightRun, EntersAPlainStageForItsStaminaAndStartsARecord) {
    FightStart fight;
    const int power = fight.player().power;
    enter(1);
    ASSERT_TRUE(fight.stepUntil(isStageSetUp, 20));
    EXPECT_EQ(fight.player().power, power - stagePower());
    EXPECT_EQ(FightManager::CurChapter, kPlainChapter);
    EXPECT_EQ(FightManager::CurLevel, 1);
    EXPECT_EQ(FightManager::CurMaxWave(), 1);
    ASSERT_TRUE(DataManager::fight);
    EXPECT_EQ(DataManager::fight->chapter, kPlainChapter);
    EXPECT_EQ(DataManager::fight->chapter_level, 1);
    // Compared by address: level 1 runs on the fixed plan of its level, while the resumed level 2
    // below runs on one picked from randlist.
    EXPECT_EQ(FightManager::CurRefGroup(), &FightManager::LevelCfg->reflist);
}

TEST(FightRun, TooLittleStaminaOffersToBuySomeAndEntersNothing) {
    FightStart fight({}, [](auto& player) { player.power = 1; });
    enter(1);
    // A refusal gives no event to wait for, so a few frames pass to let a wrong entry show itself.
    fight.step(3);
    EXPECT_FALSE(FightManager::isFighting);
    EXPECT_FALSE(DataManager::fight);
    EXPECT_EQ(fight.player().power, 1);
}

TEST(FightRun, AStoredFightIsResumedForNoStaminaEvenWhenShort) {
    FightStart fight({}, [](auto& player) { player.power = 1; });
    // The record has to be in place before fightOk(), which takes the chapter, level, max wave and
    // plan from it.
    DataManager::fight = makeRef<FightData>();
    DataManager::fight->chapter = kPlainChapter;
    DataManager::fight->chapter_level = 2;
    DataManager::fight->CurMaxWave = 2;
    DataManager::fight->CurRandGroupIndx = 2;
    GameWorld::Instance().destroyLoading();
    PlayerManager::fightOk();
    ASSERT_TRUE(fight.stepUntil(isStageSetUp, 20));
    EXPECT_EQ(fight.player().power, 1);
    EXPECT_EQ(FightManager::CurLevel, 2);
    EXPECT_EQ(FightManager::CurMaxWave(), 2);
    EXPECT_EQ(FightManager::RandListIdx, 2);
    // The recorded index 2 picks randlist[2]; a new draw here could put the player on another plan
    // halfway through the stage.
    EXPECT_EQ(FightManager::CurRefGroup(), &FightManager::LevelCfg->randlist[2]);
}

TEST(FightRun, AStageOutsideTheTablesIsNotEntered) {
    FightStart fight;
    const int power = fight.player().power;
    enter(99);
    fight.step(3);
    EXPECT_FALSE(FightManager::isFighting);
    EXPECT_EQ(fight.player().power, power);
    // Both lookups have to fail cleanly: a missing level in a known chapter, and a missing
    // chapter.
    EXPECT_FALSE(FightManager::EnterChapter(kPlainChapter, 99, 1));
    EXPECT_FALSE(FightManager::EnterChapter(99, 1, 1));
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(FightRun, LeavingClearsTheFightAndDeletesItsRecord) {
    support::FightStart fight;
    ASSERT_TRUE(FightManager::EnterChapter(support::kPlainChapter, 1, 2));
    FightManager::_result = true;
    FightManager::TempGold = 40;
    // Ambushers still alive when the fight is left.
    FightManager::grass_num = 2;
    // Left paused on purpose, so that the checks of the pause flag and the time scale have
    // something to undo.
    FightManager::pause(true);
    DataManager::saveFightData(false, true);
    // Without this the last check of the test would pass even if no file had ever been written.
    ASSERT_TRUE(exists(DataManager::fightFilePath()));

    FightManager::exit();
    EXPECT_FALSE(FightManager::isFighting);
    EXPECT_EQ(FightManager::CurMaxWave(), 0);
    EXPECT_EQ(FightManager::CurRefGroup(), nullptr);
    EXPECT_FALSE(FightManager::_player);
    EXPECT_FALSE(FightManager::_result);
    EXPECT_FALSE(FightManager::TimePause);
    EXPECT_EQ(clocks().timeScale(), 1);
    EXPECT_EQ(FightManager::TempGold, 0);
    EXPECT_EQ(FightManager::grass_num, 0);
    EXPECT_FALSE(DataManager::fight);
    EXPECT_FALSE(exists(DataManager::fightFilePath()));
}

TEST(FightRun, AStageEnteredFromTheLobbyIsSeenThroughTheMainCamera) {
    support::FightStart fight;
    // The lobby's own camera has to be in use first, or there would be no handing over to check.
    ASSERT_TRUE(support::FightStart::isLobbySettled());
    ASSERT_TRUE(fight.enterStage(1));
    const Handle<Camera> eye = CameraManager::MainCamera();
    ASSERT_TRUE(eye);
    // A camera can be enabled on a node that is switched off, so both conditions are needed.
    EXPECT_TRUE(eye->isEnabled() && eye->node().isActiveInHierarchy()) << "the map's camera has handed back the view";
}

TEST(FightRun, ARestartBeginsTheStageAfreshWithTheSamePlan) {
    support::FightStart fight;
    ASSERT_TRUE(FightManager::EnterChapter(support::kPlainChapter, 2, 3));
    // Kept as an address to show that the restart does not draw another plan.
    const FloatRows* plan = FightManager::CurRefGroup();
    FightManager::_result = FightManager::Isresult = true;
    FightManager::TempGold = 40;
    FightManager::grass_num = 2;
    DataManager::fight->Money = 99;
    // Looks the value up again on each call, since the restart may replace what an earlier lookup
    // pointed to.
    const auto bruteHitPoints = [] { return (*MonsterManager::fightAttr(kBrute))[kHitPointsKey]; };
    const int tableHitPoints = bruteHitPoints();
    C_c_lib_cfg_list_monsters strong;
    strong.id = kBrute;
    strong.attr = IntMap(OrderedMap<int, int>{{kHitPointsKey, tableHitPoints + 500}});
    // Raises the brute's shared attributes as a strengthened spawn would: 300 hit points in the
    // table would now read 800.
    MonsterManager::Parse(&strong, 0, false, kZero, {}, nullptr, 1, 0);
    ASSERT_EQ(bruteHitPoints(), tableHitPoints + 500);

    FightManager::againFught();
    EXPECT_EQ(bruteHitPoints(), tableHitPoints) << "a spawn by id in the new attempt starts from the table";
    EXPECT_TRUE(FightManager::isFighting);
    // The fight was entered at max wave 3, so 1 shows that the restart goes back to the beginning.
    EXPECT_EQ(FightManager::CurMaxWave(), 1);
    EXPECT_EQ(FightManager::CurRefGroup(), plan);
    EXPECT_FALSE(FightManager::_result);
    EXPECT_FALSE(FightManager::Isresult);
    EXPECT_EQ(FightManager::TempGold, 0);
    EXPECT_EQ(FightManager::grass_num, 0);
    ASSERT_TRUE(DataManager::fight);
    EXPECT_EQ(DataManager::fight->Money, 0);
    // Record and running fight have to name the same plan, or a later resume would continue on a
    // different one.
    EXPECT_EQ(DataManager::fight->CurRandGroupIndx, FightManager::RandListIdx);
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

/// What a fight could leave behind.
struct Leftovers {
    int timers = 0, pauseListeners = 0, tapListeners = 0, pooled = 0, nodes = 0;
    // Compares member by member, so a new count joins the comparison by itself but still has to be
    // filled in leftovers() and printed below.
    bool operator==(const Leftovers&) const = default;
};

// Lets a failed EXPECT_EQ name the counts that differ.
std::ostream& operator<<(std::ostream& out, const Leftovers& l) {
    return out << "timers " << l.timers << ", pause listeners " << l.pauseListeners << ", tap listeners "
               << l.tapListeners << ", pooled " << l.pooled << ", nodes " << l.nodes;
}

// A snapshot of counts over the whole process. The numbers mean little alone; two snapshots taken
// at the same point of the cycle are compared.
Leftovers leftovers() {
    Leftovers left;
    left.timers = timers().pendingCount();
    left.pauseListeners = FightManager::PauseCallBack.count();
    left.tapListeners = ui::root().onClick.count();
    for (const auto& [sign, items] : Pool::_poolDic()) left.pooled += countOf(items);
    left.nodes = countOf(platform::scenes().allNodes());
    return left;
}

TEST(FightRun, FightsInARowLeaveNothingBehind) {
    support::FightStart fight;
    const int stamina = fight.player().power;
    const auto oneFight = [&] {
        // Stamina below the full mark would start the lobby's countdown to the next point.
        fight.player().power = stamina;
        // A failed ASSERT returns from this lambda alone, and the test goes on with the next
        // fight.
        ASSERT_TRUE(fight.enterStage(1));
        // Long enough for the first wave to come and fall.
        EXPECT_TRUE(fight.playUntil([] { return FightManager::CurMonsterKillNum > 0; }, 20));
        fight.stepSeconds(1);
        FightManager::exit();
        // The lobby comes back, and what its coming started has run out.
        fight.stepUntil(support::FightStart::isLobbySettled, 20);
        fight.stepSeconds(4);
    };
    oneFight();
    // The first fight may fill pools and create things that stay for good, so the baseline is
    // taken after it and not before.
    const Leftovers first = leftovers();
    for (int i = 0; i < 9; ++i) oneFight();
    // One timer lost per fight would show here as nine more than in the baseline.
    EXPECT_EQ(leftovers(), first);
}

}  // namespace
}  // namespace GameWorld

namespace GameWorld {
namespace {

TEST(FightRun, LeavingReleasesAnObjectThatHadNotEnteredTheSceneYet) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    auto crate = makeRef<support::Crate>();
    // No frame is stepped between this and exit(), so the crate is still waiting to enter when the
    // fight ends.
    FightManager::AddSceneObject(crate);
    FightManager::exit();
    fight.step(3);
    // Exactly one: 0 would mean the crate was forgotten, 2 that it was released twice.
    EXPECT_EQ(crate->removals, 1);
    EXPECT_EQ(crate->updates, 0);
}

}  // namespace
}  // namespace GameWorld
