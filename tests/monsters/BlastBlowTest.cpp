// A blast throws the monsters it hurts: the blow comes from where the blaster stands, a mine's at any time, a
// self-destroyer's and a frozen pose's as they die.
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "fight/components/PuppetComponent.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Clocks.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using support::KindCase;
using support::KindFight;

struct BlastCase {
    KindCase kind;
    bool fire = false;      ///< the player shoots it down
    bool tapsBoom = false;  ///< the player sets the mine off once a monster is near it
};

void PrintTo(const BlastCase& blast, std::ostream* out) {
    *out << blast.kind.name;
}

class Blasts : public testing::TestWithParam<BlastCase> {};

TEST_P(Blasts, ThrowTheMonstersTheyHurt) {
    const BlastCase& blast = GetParam();
    KindFight fight(blast.kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> blaster = fight.nextLife(blast.fire, 30);
    ASSERT_TRUE(blaster);
    const int gid = blaster->objectGid;
    // The others' hit points before each step, kept by object, since those that the blast kills are no longer living.
    std::vector<std::pair<Ref<MonsterObject>, int>> before;
    float overAt = -1;
    bool thrown = false;
    fight.fightUntil(
        [&] {
            const bool over = KindFight::isOver(*blaster, gid);
            if (over && overAt < 0) overAt = clocks().time();
            for (const auto& [other, hp] : before) {
                const bool hurt = other->hp() < hp;
                thrown = thrown || (over && hurt && other->puppetComponent && !other->puppetComponent->blowCDComple());
            }
            before.clear();
            for (const Ref<MonsterObject>& other : KindFight::livingMonsters()) {
                if (other != blaster) before.emplace_back(other, other->hp());
            }
            const bool near = std::ranges::any_of(before, [&](const auto& other) {
                return distance(other.first->getCurPosition(), blaster->getCurPosition()) < blaster->attackRange;
            });
            if (blast.tapsBoom && near && !blaster->isDetonate && !blaster->isDead) fight.tap("DFightPanel", "BOOM");
            return thrown || (overAt >= 0 && clocks().time() > overAt + 3);
        },
        blast.fire, 60);
    ASSERT_GE(overAt, 0) << "it went off";
    EXPECT_TRUE(thrown) << "a monster that it hurt was thrown";
}

INSTANTIATE_TEST_SUITE_P(
    EachBlast, Blasts,
    testing::Values(BlastCase{.kind = {.name = "FrozenPose", .monster = 2977, .stage = 9500}, .fire = true},
                    BlastCase{.kind = {.name = "Mine", .monster = 2506, .stage = 9501}, .tapsBoom = true},
                    BlastCase{.kind = {.name = "SelfDestroyer", .monster = 2408, .stage = 9502}}),
    [](const testing::TestParamInfo<BlastCase>& info) { return info.param.kind.name; });

}  // namespace
}  // namespace GameWorld
