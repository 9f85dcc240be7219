/*
 * Checks two special events of a fight, the capture of a downed boss and the clamp that holds the
 * player, through FightManager's static entry points and simulated time. A capture goes from
 * StartArrest, which sends in the capturer if ArrestMonster is dead, to EndArrest, which notes the
 * kind in the player's Arrest map and leads to the result. A clamp goes from ClampPlayer to
 * ClearClamp, and CurVaue falls while it lasts. Some tests call EndArrest directly on a handmade
 * boss, and one plays the whole flight.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "frame/scenes/CameraManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "support/game/FightStart.h"
#include "support/game/NotificationLog.h"

namespace GameWorld {
namespace {

using support::FightStart;

/// A boss lying ready to be carried off, as the capture's end finds it.
Ref<MonsterObject> downedBoss(int id) {
    auto boss = makeRef<MonsterObject>();
    boss->monsterid = id;
    // For a first capture EndArrest hands these two on to FightManager, where the tests expect 3
    // and 2 again.
    boss->planteid = 3;
    boss->plantstar = 2;
    boss->isDead = true;
    return boss;
}

TEST(FightCapture, TheFirstCaptureOfAKindOpensItsPlotAndEndsTheStage) {
    FightStart fight;
    ASSERT_TRUE(FightManager::EnterChapter(support::kPlainChapter, 1, 3));
    FightManager::ArrestMonster = downedBoss(77);
    FightManager::EndArrest();
    EXPECT_TRUE(FightManager::isPopPlace);
    EXPECT_EQ(FightManager::planteid, 3);
    EXPECT_EQ(FightManager::plantstar, 2);
    EXPECT_TRUE(fight.player().Arrest.contains(77));
    // The result and the release of ArrestMonster have two seconds to happen; neither is required
    // right after EndArrest.
    fight.stepSeconds(2);
    EXPECT_TRUE(FightManager::fightResult);
    EXPECT_FALSE(FightManager::ArrestMonster);
}

TEST(FightCapture, AKnownKindOpensNoPlot) {
    // The kind is entered while the player is being set up, so it is already known when EndArrest
    // looks it up.
    FightStart fight({}, [](auto& player) { player.Arrest[77] = true; });
    ASSERT_TRUE(FightManager::EnterChapter(support::kPlainChapter, 1, 3));
    FightManager::ArrestMonster = downedBoss(77);
    FightManager::EndArrest();
    EXPECT_FALSE(FightManager::isPopPlace);
    EXPECT_EQ(FightManager::planteid, 0);
}

TEST(FightCapture, TheCapturerComesOnlyForABossThatIsDown) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const auto capturers = [] {
        int count = 0;
        // A true comparison adds 1, so this counts the monsters with id 12, the capturer.
        for (const auto& monster : FightManager::GetMonstersByRadius(kZero, 500, 500, 0))
            count += monster->monsterid == 12;
        return count;
    };
    FightManager::ArrestMonster = downedBoss(77);
    FightManager::ArrestMonster->isDead = false;
    FightManager::StartArrest();
    fight.step(3);
    EXPECT_EQ(capturers(), 0);
    FightManager::ArrestMonster->isDead = true;
    FightManager::StartArrest();
    // Exactly one has to come, although StartArrest was called twice: the call for the living boss
    // must not have left a second one waiting.
    EXPECT_TRUE(fight.stepUntil([&] { return capturers() == 1; }, 3));
}

TEST(FightCapture, TheCapturerCarriesOffADownedBossInARunningFight) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    constexpr int kMelonKing = 2079;
    const Ref<MonsterObject> boss = MonsterManager::CreateMonsterByid(kMelonKing, true, {0, 0, 10}, {});
    ASSERT_TRUE(boss);
    ASSERT_TRUE(fight.idleUntil([&] { return boss->isInitedPosition; }, 10));
    FightManager::ArrestMonster = boss;
    // Ten more than the hit points it has left, so that a single hit brings it down.
    boss->onTakeDamage(FightManager::_player, boss->hp() + 10, nullptr, nullptr);
    ASSERT_TRUE(boss->isDead);
    fight.stepSeconds(1);

    FightManager::StartArrest();
    // On its way it keeps clear of the player's eye, beside the view rather than through it.
    float nearest = 1000;
    EXPECT_TRUE(fight.idleUntil(
        [&] {
            const Handle<Camera> eye = CameraManager::MainCamera();
            for (const Ref<MonsterObject>& capturer :
                 FightManager::GetMonterTypes(GameScripts::GameObjects::MonsterKind::Capturer)) {
                // A capturer without its position yet is passed over, as its coordinates would
                // give a false distance.
                if (!eye || !capturer->isInitedPosition) continue;
                const Vec3 apart = capturer->getCurPosition() - eye->node().position();
                // Height is left out: a capturer 5 above the eye and 0.5 beside it counts as 0.5
                // away, so passing overhead does not count as keeping clear.
                nearest = std::min(nearest, glm::length(Vec2(apart.x, apart.z)));
            }
            return fight.player().Arrest.contains(kMelonKing);
        },
        30))
        << "the capturer flies in, cages the boss and takes it away";
    EXPECT_GT(nearest, 1.0f);
    EXPECT_TRUE(fight.idleUntil([] { return FightManager::fightResult; }, 10));
}

TEST(FightClamp, ACrabThatDiesWhileTheViewTurnsHoldsNobody) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    auto crab = makeRef<MonsterObject>();
    auto& heard = support::NotificationLog::of(NotificationIDs::ID_UpdatePlayerClamp);
    FightManager::ClampPlayer(crab);
    EXPECT_TRUE(FightManager::IsClampIng);
    // No step lies between the two calls, so the clamp is cleared while it is still starting. The
    // second that follows gives a late continuation time to show itself.
    FightManager::ClearClamp();
    fight.stepSeconds(1);
    EXPECT_FALSE(FightManager::IsClampIng);
    EXPECT_FALSE(FightManager::TargetCrab);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(FightClamp, AHeldPlayerFillsTheBarAndShakingEmptiesItFaster) {
    FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    auto crab = makeRef<MonsterObject>();
    FightManager::ClampPlayer(crab);
    // Gives the clamp time to take hold, so that the values read below belong to a running one.
    fight.stepSeconds(0.5f);
    ASSERT_TRUE(FightManager::IsClampIng);
    EXPECT_GT(FightManager::MaxValue, 0);
    const float before = FightManager::CurVaue;
    fight.stepSeconds(1);
    const float still = before - FightManager::CurVaue;
    FightManager::IsWaggle = true;
    fight.stepSeconds(1);
    // before - still is the value after the first second. If that second took 10, the one with
    // IsWaggle set must take more than 20.
    EXPECT_GT(before - still - FightManager::CurVaue, still * 2);
    FightManager::ClearClamp();
}

}  // namespace
}  // namespace GameWorld
