// Each special kind in action on its test stage, as the player sees it down the orchard's lane.
#include <gtest/gtest.h>

#include "fight/buffs/BufferComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "platform/render/Renderer.h"
#include "support/game/MonsterKinds.h"

namespace GameWorld {
namespace {

using support::KindCase;
using support::KindFight;

struct Moment {
    const char* picture;
    int monster;
    /// What makes the moment, on the first life of the kind.
    std::function<bool(MonsterObject&)> shows;
};

bool neighbourHas(const MonsterObject& giver, int buff) {
    return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& other) {
        return other.get() != &giver && other->bufferComponent && other->bufferComponent->hasValid(buff);
    });
}

const Moment kMoments[] = {
    {"kind-balloon-boss", 2500,
     [](MonsterObject& m) { return m.emergeEnd && !m.balloon.Rising && m.balloon.BalluteMoveIng; }},
    {"kind-treasure-carrier", 2501, [](MonsterObject& m) { return m.box.boxCanMove; }},
    {"kind-kiwi-medic", 2502, [](MonsterObject& m) { return neighbourHas(m, 2500); }},
    {"kind-dragon-fruit", 2503, [](MonsterObject& m) { return m.pitaya.PitayaIng && m.pitaya.PitayaCurPro > 70; }},
    {"kind-garbage-banana", 2504, [](MonsterObject& m) { return m.curState == EAnimatorState::Attack_end2; }},
    {"kind-nail-trap", 2505, [](MonsterObject& m) { return !m.OneMonster.empty(); }},
    {"kind-grape-elder", 2509, [](MonsterObject& m) { return neighbourHas(m, 2501); }},
    {"kind-basket-boss", 2511, [](MonsterObject& m) { return m.basket.BasketBossDodgeIng; }},
};

class SpecialKinds : public testing::TestWithParam<Moment> {};

TEST_P(SpecialKinds, InAction) {
    const Moment& moment = GetParam();
    const KindCase kind{.name = moment.picture, .monster = moment.monster, .stage = moment.monster};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> monster = fight.nextLife(false, 30);
    ASSERT_TRUE(monster);
    ASSERT_TRUE(fight.fightUntil([&] { return moment.shows(*monster); }, false, 40)) << "the moment comes";
    fight.stepSeconds(0.3f);
    fight.savePicture(moment.picture);
}

std::string momentName(const testing::TestParamInfo<Moment>& info) {
    std::string name;
    for (const char* c = info.param.picture + 5; *c; ++c) {
        if (*c != '-') name += *c;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachKind, SpecialKinds, testing::ValuesIn(kMoments), momentName);

// The balloon boss after its balloon burst: down on the grass, lying weak until it blows a new one.
TEST(SpecialKinds, BalloonBossDownAfterItsBalloonBurst) {
    const KindCase kind{.name = "BalloonDown", .monster = 2500, .stage = 2500};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> boss = fight.nextLife(false, 30);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            if (boss->balloon.CurBalluteHp > 0 && boss->balloon.BalluteTrans && !boss->balloon.Rising) {
                fight.aimAt(boss->balloon.BalluteTrans->position());
            }
            return boss->curState == EAnimatorState::Weak;
        },
        false, 40));
    fight.release();
    fight.stepSeconds(0.5f);
    fight.savePicture("kind-balloon-boss-down");
}

}  // namespace
}  // namespace GameWorld
