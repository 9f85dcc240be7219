#include <gmock/gmock.h>

#include "fight/actors/PlayerObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillComponent.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/scene/Node.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

constexpr int kZombie = 1;
/// The pruning slash: no projectile, 3.5 m of reach, at most three hit.
constexpr int kSlash = 601;

struct Stand {
    const char* where;
    Vec3 offset;  ///< from the player's feet
    bool isHit;
    bool isAlly = false;
};

class AreaSkill : public testing::Test {
protected:
    AreaSkill() { EXPECT_TRUE(fight.enterStage(1)); }

    /// Zombies that have come out, one for each stand, placed just before the slash.
    std::vector<Ref<MonsterObject>> slashAmong(const std::vector<Stand>& stands) {
        PlayerObject& player = *FightManager::_player;
        std::vector<Ref<MonsterObject>> zombies;
        for (size_t i = 0; i < stands.size(); ++i) {
            const Vec3 at = player.getCurPosition() + Vec3(static_cast<float>(i) - 2, 0, 8);
            zombies.push_back(MonsterManager::CreateMonsterByid(kZombie, false, at, {}));
        }
        EXPECT_TRUE(fight.stepUntil(
            [&] { return std::ranges::all_of(zombies, [](const auto& zombie) { return zombie->isskillcomplete(); }); },
            10));
        for (size_t i = 0; i < stands.size(); ++i) {
            MonsterObject& zombie = *zombies[i];
            zombie.animatorComponent->targetAnimatorTrans->setPosition(player.feet() + stands[i].offset);
            if (stands[i].isAlly) zombie.camp = player.camp;
        }
        for (const auto& zombie : zombies) hpBefore.push_back(zombie->hp());
        player.skillComponent->playSkill2(kSlash);
        return zombies;
    }

    bool wasHit(const std::vector<Ref<MonsterObject>>& zombies, size_t i) const {
        return zombies[i]->hp() < hpBefore[i];
    }

    support::FightStart fight;
    std::vector<int> hpBefore;
};

// The reach is a ball of 3.5 m around the player's feet, cut to a band of 1 m up and down; an ally in it is passed
// over.
TEST_F(AreaSkill, HitsTheEnemiesWithinItsReachAndItsHeightBand) {
    const std::vector<Stand> stands = {
        {"inside", {0, 0, 3.4f}, true},
        {"on the edge", {-3.5f, 0, 0}, true},
        {"just beyond", {3.6f, 0, 0}, false},
        {"above the band", {0, 1.2f, 2}, false},
        {"an ally inside", {0, 0, 1}, false, true},
    };
    const auto zombies = slashAmong(stands);
    for (size_t i = 0; i < stands.size(); ++i) EXPECT_EQ(wasHit(zombies, i), stands[i].isHit) << stands[i].where;
}
// It stops after its three hits, taken in the order in which the zombies came; an ally uses up none of them.
TEST_F(AreaSkill, HitsNoMoreThanItsTargetsInTheOrderTheyCame) {
    const std::vector<Stand> stands = {
        {"an ally first", {0, 0, 1}, false, true}, {"the first", {1, 0, 1}, true},
        {"the second", {-1, 0, 1}, true},          {"the third", {0, 0, 2}, true},
        {"a fourth", {0, 0, 0.5f}, false},
    };
    const auto zombies = slashAmong(stands);
    for (size_t i = 0; i < stands.size(); ++i) EXPECT_EQ(wasHit(zombies, i), stands[i].isHit) << stands[i].where;
}

}  // namespace
}  // namespace GameWorld
