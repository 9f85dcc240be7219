#include <gtest/gtest.h>

#include "data/player/PlayerData.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "monsters/MonsterObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "screens/fight/DFightTopPanel.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;
using support::KindCase;
using support::KindFight;

constexpr int kTombstone = 310;
constexpr int kRisen = 3640;
constexpr int kItsPlot = 6;
constexpr int kGold = 1;
constexpr EAnimatorState kCalls = EAnimatorState::Summon;
constexpr EAnimatorState kThrowsAWisp = EAnimatorState::Attack_end2;

/// The tombstone alone, as stage 2-12 brings it at its end, in the scene of stage 2-1.
const KindCase kAlone{.name = "Tombstone", .monster = kTombstone, .stage = 3643};

/// What one fight with the tombstone showed, seen a frame at a time.
struct Watched {
    bool moved = false;
    bool crackedAsItsHitPointsFell = true;
    bool hitsJoltedIt = false;
    int calls = 0;
    int wisps = 0;
    std::set<int> risen;
    bool fallShownInACloseUp = false;
    bool moneyHeldForASecondAndAHalf = true;
    bool goldDroppedAtOnce = false;
    bool goldCameDownLater = false;
    bool endedWhileItWasBeingCaught = false;
};

/// Fights the tombstone by touches until the stage is over, tapping it to call the capturer once it is down.
Watched fightIt(KindFight& fight) {
    Watched seen;
    const Ref<MonsterObject> stone = fight.nextLife(true, 60);
    EXPECT_TRUE(stone) << "it comes";
    if (!stone) return seen;
    const platform::Vec3 stands = stone->getCurPosition();
    const int gid = stone->objectGid;
    EAnimatorState last = stone->curState;
    float heldSince = -1;
    int goldAtItsFall = 0;
    fight.fightUntil(
        [&] {
            fight.answerStageScreens();
            for (const Ref<MonsterObject>& other : KindFight::livingMonsters()) {
                if (other->monsterid == kRisen) seen.risen.insert(other->objectGid);
            }
            // Once it has fallen the life is over, and the pool may take the object back.
            if (KindFight::isOver(*stone, gid)) {
                if (!stone->isDead || stone->objectGid != gid) return FightManager::fightResult;
            } else {
                seen.moved |= distance(stone->getCurPosition(), stands) > 0.01f;
            }
            if (stone->curState != last) {
                seen.calls += stone->curState == kCalls;
                seen.wisps += stone->curState == kThrowsAWisp;
                last = stone->curState;
            }
            const Handle<platform::Animator> animator =
                stone->animatorComponent ? stone->animatorComponent->TargetAnimator : nullptr;
            if (animator && !stone->isDead && stone->hp() < stone->maxhp) {
                const float share = 1 - float(stone->hp()) / float(stone->maxhp);
                seen.crackedAsItsHitPointsFell &= std::abs(animator->getFloat("Blend") - share) < 0.01f;
                seen.hitsJoltedIt |= animator->getInt("State") == static_cast<int>(EAnimatorState::Hit2);
            }
            if (stone->isDead) {
                seen.fallShownInACloseUp |= CloseUpManager::isRun;
                // Its gold is dropped a moment after its fall's close-up hands it over, and the bar waits for it.
                const int gold = valueOr(SceneItemDropManager::instance().dropItemDic, kGold, 0);
                if (heldSince < 0 && !DFightTopPanel::isRefMoney()) {
                    heldSince = platform::clocks().time();
                    goldAtItsFall = gold;
                }
                if (heldSince >= 0) {
                    const float heldFor = platform::clocks().time() - heldSince;
                    if (heldFor < 1.5f) {
                        seen.moneyHeldForASecondAndAHalf &= !DFightTopPanel::isRefMoney();
                        seen.goldDroppedAtOnce |= gold > goldAtItsFall;
                    }
                    seen.goldCameDownLater |= gold > goldAtItsFall;
                }
                if (FightManager::fightResult) seen.endedWhileItWasBeingCaught = stone->isArrest;
            }
            return FightManager::fightResult;
        },
        true, 240);
    return seen;
}

// The tombstone never walks; it takes its two calls in turn again and again, cracking as it is shot, falls in a
// close-up, and its gold comes down after the fall while the top bar's money waits for it. Its fall ends the stage.
TEST(Tombstone, StandsCallsInTurnCracksAndFallsInACloseUpWithItsGoldAfter) {
    KindFight fight(kAlone);
    DataManager::player->Arrest[kTombstone] = true;  // caught before: this fight is not a capture
    ASSERT_TRUE(fight.enter());
    const Watched seen = fightIt(fight);
    EXPECT_TRUE(FightManager::fightResult) << "its fall ends the stage";
    EXPECT_FALSE(seen.moved) << "it never walks";
    EXPECT_GE(seen.calls, 2) << "it calls the dead more than once";
    EXPECT_GE(seen.wisps, 2) << "it throws wisps between its calls";
    EXPECT_GE(seen.risen.size(), 2u) << "the dead come up";
    EXPECT_TRUE(seen.crackedAsItsHitPointsFell) << "its cracks follow its hit points";
    EXPECT_TRUE(seen.hitsJoltedIt);
    EXPECT_TRUE(seen.fallShownInACloseUp);
    EXPECT_TRUE(seen.moneyHeldForASecondAndAHalf) << "the top bar's money waits for its gold";
    EXPECT_FALSE(seen.goldDroppedAtOnce);
    EXPECT_TRUE(seen.goldCameDownLater);
}

// Caught for the first time, it lies where it fell until the capturer has taken it: its fall's close-up does not end
// the stage under the capture, which opens plot 6.
TEST(Tombstone, AFirstCatchIsNotCutOffByItsFall) {
    KindFight fight(kAlone);
    DataManager::player->Arrest.erase(kTombstone);
    ASSERT_TRUE(fight.enter());
    const Watched seen = fightIt(fight);
    EXPECT_TRUE(FightManager::fightResult);
    EXPECT_FALSE(seen.endedWhileItWasBeingCaught) << "the stage ended under the capture";
    EXPECT_TRUE(DataManager::player->Arrest.contains(kTombstone)) << "the capturer carried it off";
    EXPECT_TRUE(DataManager::player->fruitsData.contains(kItsPlot)) << "its plot is open";
}

}  // namespace
}  // namespace GameWorld
