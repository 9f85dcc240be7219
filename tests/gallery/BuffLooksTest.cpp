/*
 * Spawns three monsters ahead of the player in stage 1, gives each a different buff and saves one
 * picture of them together.
 */
#include <gtest/gtest.h>

#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

constexpr int kZombie = 1;

// Three zombies in a row: frozen in ice, burning, and crawling with lightning.
TEST(BuffLooks, FrozenBurningAndParalysedZombies) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Vec3 ahead = FightManager::_player->getCurPosition() + Vec3(0, 0, 7);
    std::vector<Ref<MonsterObject>> zombies;
    for (const float x : {-1.7f, -0.3f, 1.4f}) {
        zombies.push_back(MonsterManager::CreateMonsterByid(kZombie, false, ahead + Vec3(x, 0, 0), {}));
    }
    // Creation is not complete when the call returns, so the buffs wait until all three monsters
    // report both flags.
    ASSERT_TRUE(fight.stepUntil(
        [&] {
            return std::ranges::all_of(zombies, [](const auto& z) { return z->isInitized && z->isInitedPosition; });
        },
        5));
    const int buffs[] = {2050, 2051, 2052};
    for (int i = 0; i < 3; ++i) zombies[i]->bufferComponent->AddBuff(buffs[i]);
    fight.stepSeconds(0.6f);
    fight.savePicture("buff-looks");
    // Only the first monster's buff is checked in code; the other two are seen in the picture
    // alone.
    EXPECT_TRUE(zombies[0]->bufferComponent->hasValidByMd(1));
}

}  // namespace
}  // namespace GameWorld
