#include <gmock/gmock.h>

#include "data/config/BufferCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Clocks.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScenePanel.h"
#include "support/game/FightStart.h"

namespace GameWorld {
namespace {

constexpr int kZombie = 1;
constexpr int kFrozen = 2050, kBurning = 2051, kParalysed = 2052, kShielded = 2056, kJuiceSip = 2058;
/// A paralysis that ticks and names its pose, as a table may give one.
constexpr int kShakingParalysis = 8300;
/// The colour of the frost's material.
const Color kIce = Color::rgb(0x8fd3ff);

/// How a zombie looks and stands.
struct Look {
    float flame = 0;      ///< the strongest burn on its body's materials
    bool frozen = false;  ///< its ragdoll holds its balance whatever strikes it

    bool operator==(const Look&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Look& look) {
        return out << "flame " << look.flame << (look.frozen ? ", frozen" : "");
    }
};

struct BuffCase {
    const char* name;
    int buff;
    bool isActivePuppet;
    Look during;
};

/// A zombie of stage 1-1 that has come out in front of the player, on an active ragdoll or not.
Ref<MonsterObject> zombieAhead(support::FightStart& fight, bool isActivePuppet) {
    GlobalConfigManager::MonsterCfg2()->cfg[kZombie].pupp = isActivePuppet;
    const Vec3 at = FightManager::_player->feet() + Vec3(0, 0, 9);
    const Ref<MonsterObject> zombie = MonsterManager::CreateMonsterByid(kZombie, false, at, {});
    EXPECT_TRUE(fight.stepUntil([&] { return zombie->isskillcomplete(); }, 10));
    return zombie;
}

Look lookOf(const MonsterObject& zombie) {
    Look look;
    for (const Handle<Renderer>& body : zombie.renderer) {
        const Ref<Material>& material = body ? body->material() : nullptr;
        if (material && material->hasProperty("_FlameIntensity")) {
            look.flame = std::max(look.flame, material->getFloat("_FlameIntensity"));
        }
    }
    look.frozen = zombie.puppetComponent && zombie.puppetComponent->puppet && zombie.puppetComponent->puppet->Froze;
    return look;
}

class BuffLook : public testing::TestWithParam<BuffCase> {};

// Only a zombie on an active ragdoll answers a buff's start with a look: frozen stiff, or burning. The look goes
// when the buff does.
TEST_P(BuffLook, ComesWithItsBuffAndGoesWithIt) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> zombie = zombieAhead(fight, GetParam().isActivePuppet);
    zombie->_att[MonsterObject::kMaxHp] = zombie->maxhp = zombie->_hp = 10'000;
    ASSERT_EQ(lookOf(*zombie), Look());
    zombie->bufferComponent->AddBuff(GetParam().buff);
    fight.stepSeconds(0.5f);
    EXPECT_EQ(lookOf(*zombie), GetParam().during);
    ASSERT_TRUE(fight.stepUntil([&] { return !zombie->bufferComponent->hasValid(GetParam().buff); }, 5));
    fight.step();
    EXPECT_EQ(lookOf(*zombie), Look()) << "after it";
}

INSTANTIATE_TEST_SUITE_P(Monsters, BuffLook,
                         testing::Values(BuffCase{"Frozen", kFrozen, true, {.frozen = true}},
                                         BuffCase{"Burning", kBurning, true, {.flame = 0.28f}},
                                         BuffCase{"Paralysed", kParalysed, true, {}},
                                         BuffCase{"Shielded", kShielded, true, {}},
                                         BuffCase{"FrozenWithoutARagdoll", kFrozen, false, {}},
                                         BuffCase{"BurningWithoutARagdoll", kBurning, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A paralysis that names its pose plays it at each tick, and flashes the zombie white for 0.2 s at most once in 0.4 s.
TEST(MonsterBuffs, AShakingParalysisPlaysItsPoseAndFlashesNowAndThen) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    auto& rows = GlobalConfigManager::BufferCfg2()->cfg;
    BufferCfg::C_b_cfg shaking = rows[kParalysed];
    shaking.id = kShakingParalysis;
    shaking.sm = 0;
    shaking.inte = 0.1f;
    shaking.at = static_cast<int>(EAnimatorState::Paralysis);
    rows.edit().resize(kShakingParalysis + 1);
    rows[kShakingParalysis] = shaking;
    const Ref<MonsterObject> zombie = zombieAhead(fight, true);

    zombie->bufferComponent->AddBuff(kShakingParalysis);
    std::vector<float> flashes;
    float brightest = 0;
    while (zombie->bufferComponent->hasValid(kShakingParalysis)) {
        fight.step();
        if (zombie->white && (flashes.empty() || zombie->conttime != flashes.back()))
            flashes.push_back(zombie->conttime);
        for (const Handle<Renderer>& body : zombie->renderer) {
            if (body && body->material()) brightest = std::max(brightest, body->material()->getFloat("_RimIntensity"));
        }
        if (zombie->bufferComponent->hasValid(kShakingParalysis)) {
            EXPECT_EQ(zombie->curState, EAnimatorState::Paralysis);
        }
    }
    ASSERT_GE(flashes.size(), 3u);
    for (size_t i = 1; i < flashes.size(); ++i) EXPECT_GE(flashes[i] - flashes[i - 1], 0.4f) << i;
    EXPECT_EQ(brightest, zombie->power) << "the flash lights the rim";
    EXPECT_NE(zombie->curState, EAnimatorState::Paralysis) << "it moves again when the buff ends";
}

// A buff that names a material dresses the zombie's body in it; the frost gives back what it wore when it goes. One
// that arrives after the zombie has died is not put on.
TEST(MonsterBuffs, AFrostsMaterialDressesTheZombieUntilTheFrostGoes) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    GlobalConfigManager::BufferCfg2()->cfg[kFrozen].mat = "Ice";
    const auto icyParts = [](MonsterObject& zombie) {
        return std::ranges::count_if(zombie.renderer, [](const Handle<Renderer>& body) {
            return body && body->sharedMaterial() && body->sharedMaterial()->getColor() == kIce;
        });
    };
    const Ref<MonsterObject> zombie = zombieAhead(fight, true);
    std::vector<Ref<Material>> worn;
    for (const Handle<Renderer>& body : zombie->renderer) worn.push_back(body ? body->sharedMaterial() : nullptr);
    ASSERT_EQ(icyParts(*zombie), 0);

    zombie->bufferComponent->AddBuff(kFrozen);
    ASSERT_TRUE(fight.stepUntil([&] { return icyParts(*zombie) > 0; }, 2));
    ASSERT_TRUE(fight.stepUntil([&] { return !zombie->bufferComponent->hasValid(kFrozen); }, 5));
    fight.step();
    for (size_t i = 0; i < worn.size(); ++i) {
        if (zombie->renderer[i]) {
            EXPECT_EQ(zombie->renderer[i]->sharedMaterial(), worn[i]) << i;
        }
    }

    const Ref<MonsterObject> late = zombieAhead(fight, true);
    late->changeMaterial("Ice", kFrozen, false);
    late->isDead = true;
    fight.stepSeconds(1);
    EXPECT_EQ(icyParts(*late), 0);
}

// A boss shakes a buff off in half the time that any other monster holds it.
TEST(MonsterBuffs, ABossHoldsABuffForHalfItsTime) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> zombie = zombieAhead(fight, false);
    const Ref<MonsterObject> boss = zombieAhead(fight, false);
    boss->isBoss = true;
    const float start = clocks().time();
    std::optional<float> zombieHeld, bossHeld;
    zombie->bufferComponent->AddBuff(kFrozen);
    boss->bufferComponent->AddBuff(kFrozen);
    ASSERT_TRUE(fight.stepUntil(
        [&] {
            for (auto [monster, held] : {std::pair{zombie.get(), &zombieHeld}, std::pair{boss.get(), &bossHeld}}) {
                if (!*held && !monster->bufferComponent->hasValid(kFrozen)) *held = clocks().time() - start;
            }
            return zombieHeld && bossHeld;
        },
        10));
    ASSERT_GT(*zombieHeld, 1);
    EXPECT_NEAR(*bossHeld, *zombieHeld / 2, 0.05f);
}

// A buff's heal shows on the zombie's hit-point bar at once, not only at its next hit.
TEST(MonsterBuffs, AHealShowsOnTheHitPointBar) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> zombie = zombieAhead(fight, false);
    ASSERT_TRUE(zombie->_headPanel && zombie->head2Trans);
    const auto& bar = zombie->head2Trans->component<ui::ScenePanel>().content().child<ui::ProgressBar>("m_hp");
    zombie->_att[MonsterObject::kMaxHp] = zombie->maxhp = 100;
    zombie->setHp(50);
    zombie->_headPanel->updateData(true, 0);
    ASSERT_EQ(bar.value(), 50);
    zombie->bufferComponent->AddBuff(kJuiceSip);
    fight.stepSeconds(1);
    EXPECT_EQ(zombie->hp(), 70);
    EXPECT_EQ(bar.value(), 70);
}

// A thicket that catches fire comes out of hiding for good, unless the fire is one that spares it; a grass monster
// burns to death.
TEST(MonsterBuffs, FireBurnsAThicketOutAndAGrassMonsterDown) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    const Ref<MonsterObject> thicket = zombieAhead(fight, true);
    const Ref<MonsterObject> spared = zombieAhead(fight, true);
    for (MonsterObject* hider : {thicket.get(), spared.get()}) {
        hider->aiType = AiType::Thicket;
        hider->isWatch = true;
    }
    thicket->bufferComponent->AddBuff(kBurning);
    EXPECT_TRUE(thicket->isBurned);
    EXPECT_FALSE(thicket->isWatch);
    EXPECT_EQ(thicket->curState, EAnimatorState::Appear);

    GlobalConfigManager::BufferCfg2()->cfg[kBurning].un_grass = true;
    spared->bufferComponent->AddBuff(kBurning);
    EXPECT_FALSE(spared->isBurned);
    EXPECT_TRUE(spared->isWatch);
    fight.step();
    EXPECT_EQ(lookOf(*spared).flame, 0.28f) << "it burns all the same";

    const Ref<MonsterObject> grass = zombieAhead(fight, false);
    grass->monsterTYpe = MonsterKind::Grass;
    grass->bufferComponent->AddBuff(kBurning);
    EXPECT_TRUE(grass->isDead);
}

}  // namespace
}  // namespace GameWorld
