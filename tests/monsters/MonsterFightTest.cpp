#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "meta/DataManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Clocks.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

using State = EAnimatorState;

/// The tomato brute of the roster, with its swipe.
constexpr int kBrute = 2075;
/// The hay bale in the orchard's lane, 1.4 m wide and 0.85 m deep.
constexpr Vec3 kHay{-1.5f, 0, 11};

Ref<MonsterObject> spawnBrute(support::FightStart& fight, Vec3 at) {
    const Ref<MonsterObject> brute = MonsterManager::CreateMonsterByid(kBrute, true, at, {});
    if (!brute || !fight.idleUntil([&] { return brute->isInitized; }, 5)) return nullptr;
    // The set-up does not yet mark a model's own controller as ready, so nothing of it would play.
    if (!brute->initanictrcple) {
        brute->AnimatorControllerInitComple();
        brute->playAnimation(brute->curState, true);
    }
    return brute;
}

TEST(MonsterFight, AZombieWalksRoundTheHayToThePlayerAndSwipesOnItsCooldown) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> brute = spawnBrute(fight, kHay + Vec3(0, 0, 3.5f));
    ASSERT_TRUE(brute);
    ASSERT_TRUE(fight.idleUntil([&] { return brute->emergeEnd; }, 10));

    float nearestToHay = 100;
    std::vector<float> swipes;
    std::vector<int> hitPoints{DataManager::fight->hp};
    State last = brute->curState;
    const auto watch = [&] {
        const Vec3 at = brute->getCurPosition();
        nearestToHay = std::min(nearestToHay, distance(Vec3(at.x, 0, at.z), kHay));
        if (brute->curState == State::Attack_end && last != State::Attack_end) swipes.push_back(clocks().time());
        if (DataManager::fight->hp != hitPoints.back()) hitPoints.push_back(DataManager::fight->hp);
        last = brute->curState;
        return swipes.size() >= 3 || brute->isDead;
    };
    ASSERT_TRUE(fight.idleUntil(watch, 60));

    EXPECT_GT(nearestToHay, 0.6f) << "it went through the bale";
    const float cooldown = SkillComponent::getCurSkillCfg(brute->skills[1])->cd;
    EXPECT_GE(swipes[1] - swipes[0], cooldown);
    EXPECT_GE(swipes[2] - swipes[1], cooldown);
    EXPECT_GE(hitPoints.size(), 3u) << "each swipe lands";
}

}  // namespace
}  // namespace GameWorld
