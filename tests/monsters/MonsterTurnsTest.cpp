// A plain monster turns to the player as it comes in.
#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "platform/scene/Node.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;
using support::KindCase;
using support::KindFight;

constexpr int kBrute = 2075;

/// The cosine of the angle between where the monster's body faces and the player, on the ground.
float facing(const MonsterObject& monster) {
    const Handle<Node> body = monster.animatorComponent ? monster.animatorComponent->targetAnimatorTrans : nullptr;
    if (!body || !FightManager::_player) return -1;
    const Vec3 to = FightManager::_player->getCurPosition() - monster.getCurPosition();
    const Vec3 forward = body->forward();
    return dot(normalize(Vec3(forward.x, 0, forward.z)), normalize(Vec3(to.x, 0, to.z)));
}

TEST(MonsterTurns, ABruteThatComesInAcrossTheLaneFacesThePlayer) {
    const KindCase kind{.name = "Brute", .monster = kBrute, .stage = 9503};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> brute = fight.nextLife(false, 30);
    ASSERT_TRUE(brute);
    EXPECT_GT(facing(*brute), 0.9f) << "it comes in facing the player, not across the lane";
}

}  // namespace
}  // namespace GameWorld
