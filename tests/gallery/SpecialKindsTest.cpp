// Each special kind in action on its test stage, as the player sees it down the lane of stage 2-1.
#include <gtest/gtest.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/SkillComponent.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Balloon.h"
#include "monsters/kinds/Lemon.h"
#include "monsters/kinds/Pitaya.h"
#include "monsters/kinds/Spring.h"
#include "monsters/kinds/StrawDance.h"
#include "monsters/kinds/TreasureBox.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/animation/Timeline.h"
#include "platform/render/Renderer.h"
#include "support/game/MonsterKinds.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::KindCase;
using support::KindFight;

struct Moment {
    const char* picture;
    int monster;
    /// What makes the moment, on the first life of the kind.
    std::function<bool(MonsterObject&)> shows;
    /// Its test stage, when that is not the monster's id.
    int stage = 0;
    /// The player fires until the moment comes.
    bool fire = false;
    /// The player turns toward it first: it is met off to the side.
    bool turn = false;
    /// How long after the moment the picture is taken.
    float after = 0.3f;
};

bool neighbourHas(const MonsterObject& giver, int buff) {
    return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& other) {
        return other.get() != &giver && other->bufferComponent && other->bufferComponent->hasValid(buff);
    });
}

const Moment kMoments[] = {
    {"kind-balloon-boss", 2500,
     [](MonsterObject& m) { return m.emergeEnd && !m.balloon().Rising && m.balloon().BalluteMoveIng; }},
    {"kind-treasure-carrier", 2501, [](MonsterObject& m) { return m.box().boxCanMove; }},
    {"kind-kiwi-medic", 2502, [](MonsterObject& m) { return neighbourHas(m, 2500); }},
    {"kind-dragon-fruit", 2503, [](MonsterObject& m) { return m.pitaya().PitayaIng && m.pitaya().PitayaCurPro > 70; }},
    {"kind-garbage-banana", 2504, [](MonsterObject& m) { return m.curState == EAnimatorState::Attack_end2; }},
    {"kind-nail-trap", 2505, [](MonsterObject& m) { return !m.OneMonster.empty(); }},
    {"kind-grape-elder", 2509, [](MonsterObject& m) { return neighbourHas(m, 2501); }},
    {"kind-basket-boss", 2511, [](MonsterObject& m) { return m.curState == EAnimatorState::Attack_end2; }},
    {"kind-scarecrow", 2520,
     [](MonsterObject& m) { return m.dance().DanceIng && KindFight::livingMonsters().size() > 3; }, 2519, true},
    {"kind-bush-lurker", 2512, [](MonsterObject& m) { return m.curState == EAnimatorState::Watch; }},
    {"kind-lemon-knight", 2510, [](MonsterObject& m) { return !m.lemon().ShieldBack; }},
    {"kind-drifting-plum", 126,
     [](MonsterObject& m) { return m.aiType == AiType::Plain && !m.isfly && m.getCurPosition().z < 11; }, 2526},
    {"kind-blueberry-diver", 2514, [](MonsterObject& m) { return m.curState == EAnimatorState::Diving_watch; }, 0,
     false, true},
    {"kind-watermelon-roller", 2508, [](MonsterObject& m) { return m.melon().WamelonMoveing; }, 0, false, false, 0.6f},
    {"kind-spring-trap", 2507,
     [](MonsterObject& trap) {
         return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& other) {
             return other.get() != &trap && other->spring().IsSpringTrigg;
         });
     },
     0, false, false, 0.05f},
    // Kinds added later, each on its own test stage.
    {"kind-coconut-stroller", 2970,
     [](MonsterObject& m) { return m.curState == EAnimatorState::Walk && m.getCurPosition().x > -1.5f; }},
    // Just after it spat, with no wind-up: the seed is on its way.
    {"kind-pea-pod-sniper", 2971,
     [](MonsterObject& m) { return m.emergeEnd && m.skillComponent && !m.skillComponent->canPlay(2076); }},
    // The supply plane has just let its crate go over the lane.
    {"kind-supply-plane", 2975,
     [](MonsterObject&) {
         return std::ranges::any_of(KindFight::livingMonsters(),
                                    [](const Ref<MonsterObject>& crate) { return crate->monsterid == 2976; });
     },
     0, false, false, 0.05f},
    // The ice-pop zombie, frozen stiff, as the brutes come up beside it; and then shot to pieces, bursting on them.
    {"kind-ice-pop", 2977,
     [](MonsterObject& m) {
         return std::ranges::count_if(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& other) {
                    return other.get() != &m && other->emergeEnd;
                }) >= 2;
     }},
    {"kind-ice-pop-burst", 2977, [](MonsterObject& m) { return m.isDisposed && m._hp <= 0; }, 0, true, false, 0.05f},
    // The dandelion seed halfway down out of the sky.
    {"kind-dandelion-seed", 2978, [](MonsterObject& m) { return m.getCurPosition().y < 2.5f; }},
    // The turncoat kumquat just shot down, gone over to the player's side.
    {"kind-turncoat-kumquat", 2979, [](MonsterObject& m) { return m.isDead && !m.isDisposed; }, 0, true, false, 0.2f},
    // The tomato brute has walked past the player to the grazing cow.
    {"kind-dairy-cow", 2973,
     [](MonsterObject& cow) {
         return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& zombie) {
             return zombie->getAtttarget().get() == &cow && zombie->curState == EAnimatorState::Attack_end;
         });
     }},
    // The onion boxer behind its gloves, a shot just turned into a "Miss"; the walnut brute hit as it climbs out.
    {"kind-onion-boxer", 61,
     [](MonsterObject& m) {
         return m.isOpenElude(MonsterObject::EEludeMode::head) && m.curState == EAnimatorState::Elude_loop;
     },
     3641, true, false, 0.5f},
    // The tea-tray orange behind its tray, the shots ringing off it with no bar above it; then the tray bursting as
    // its guard ends.
    {"kind-tea-tray-orange", 3952,
     [](MonsterObject& m) {
         return m.isOpenElude(MonsterObject::EEludeMode::head) && m.curState == EAnimatorState::Elude_loop && m.hidHp;
     },
     0, true, false, 0.5f},
    {"kind-tea-tray-burst", 3952,
     [](MonsterObject&) {
         const EffectsManager::Instances* bursts = EffectsManager::GetObjectEffects(0, 52);
         return bursts && !bursts->empty();
     },
     0, true, false, 0.08f},
    {"kind-walnut-brute", 128,
     [](MonsterObject& m) { return m.curState == EAnimatorState::Emerge && m.hp() < m.maxhp; }, 3642, true, false,
     0.25f},
};

class SpecialKinds : public testing::TestWithParam<Moment> {};

TEST_P(SpecialKinds, InAction) {
    const Moment& moment = GetParam();
    const KindCase kind{
        .name = moment.picture, .monster = moment.monster, .stage = moment.stage ? moment.stage : moment.monster};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> monster = fight.nextLife(false, 30);
    ASSERT_TRUE(monster);
    if (moment.turn) {
        // Beside it, so that the gun does not fire at it.
        const Vec3 beside = monster->getCurPosition() + Vec3(-1.5f, 0, 0);
        for (int step = 0; step < 30; ++step) {
            fight.aimAt(beside);
            fight.stepSeconds(0.05f);
        }
        // The finger comes off, so that the stick it brings up does not stand over the kind.
        fight.release();
    }
    ASSERT_TRUE(fight.fightUntil([&] { return moment.shows(*monster); }, moment.fire, 40)) << "the moment comes";
    fight.stepSeconds(moment.after);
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
            if (boss->balloon().CurBalluteHp > 0 && boss->balloon().BalluteTrans && !boss->balloon().Rising) {
                fight.aimAt(boss->balloon().BalluteTrans->position());
            }
            return boss->curState == EAnimatorState::Weak;
        },
        false, 40));
    // The view comes down from the sky to where it lies, beside it so that the gun holds fire.
    for (int step = 0; step < 20; ++step) {
        fight.aimAt(boss->getCurPosition() + Vec3(-1.2f, 0, 0));
        fight.stepSeconds(0.05f);
    }
    fight.release();
    fight.stepSeconds(0.3f);
    fight.savePicture("kind-balloon-boss-down");
}

// The tombstone's card as it comes up; then cracked, calling the dead up round it; then toppling in its close-up.
TEST(SpecialKinds, TombstoneCallsTheDeadAndFalls) {
    const KindCase kind{.name = "Tombstone", .monster = 310, .stage = 3643};
    KindFight fight(kind);
    DataManager::player->Arrest[310] = true;
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> stone = fight.nextLife(false, 30);
    ASSERT_TRUE(stone);
    ASSERT_TRUE(fight.fightUntil([] { return PanelMgr::IsShow("DCloseUpPanel"); }, false, 20));
    fight.stepSeconds(0.6f);
    fight.savePicture("kind-tombstone-card");
    const auto calling = [&] {
        fight.answerStageScreens();
        return stone->curState == EAnimatorState::Summon && stone->hp() < stone->maxhp * 0.6f;
    };
    ASSERT_TRUE(fight.fightUntil(calling, true, 90));
    fight.stepSeconds(0.7f);
    fight.savePicture("kind-tombstone");
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            fight.answerStageScreens();
            return stone->isDead && stone->curState == EAnimatorState::Dead;
        },
        true, 90));
    fight.stepSeconds(0.9f);
    fight.savePicture("kind-tombstone-falls");
}

// The mine going off under a tomato brute that walked up to it.
TEST(SpecialKinds, MineGoingOff) {
    const KindCase kind{.name = "Mine", .monster = 2506, .stage = 2506};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> mine = fight.nextLife(false, 30);
    ASSERT_TRUE(mine);
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& other) {
                return other != mine && distance(other->getCurPosition(), mine->getCurPosition()) < 1.2f;
            });
        },
        false, 30));
    fight.tap("DFightPanel", "BOOM");
    fight.stepSeconds(0.15f);
    fight.savePicture("kind-mine");
    EXPECT_TRUE(mine->isDead);
}

// The milk-tea van pulling up after the first max wave, before its shop opens.
TEST(SpecialKinds, TheVanPullsUpBetweenMaxWaves) {
    const KindCase kind{.name = "Van", .monster = 25, .maxWaves = {{0, 3420, 1, 1, 0, 1}, {0, 3420, 1}}};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> van = fight.nextLife(true, 60);
    ASSERT_TRUE(van);
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            const auto& timeline = van->playableDirector;
            return timeline && timeline->isPlaying() && timeline->time() > 0.7f * timeline->duration();
        },
        false, 30));
    fight.savePicture("kind-milk-tea-van");
}

// The aiming lesson pointing at a practice target of the mine kind, whose head now takes a shot.
TEST(SpecialKinds, TheLessonPointsAtAMineTarget) {
    const KindCase kind{.name = "MineTarget", .monster = 3424, .stage = 3422, .lesson = true, .chapter = 1};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> target = fight.nextLife(false, 30);
    ASSERT_TRUE(target);
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            return NewGuideManager::CurGuideType == NewGuideManager::Type_Aim_Tree && NewGuideManager::CurStepCfg &&
                   NewGuideManager::CurStepCfg->mt == target->monsterTYpe;
        },
        false, 30));
    fight.stepSeconds(0.8f);
    fight.savePicture("kind-lesson-mine-target");
}

// A practice target of the spring kind shot down: a close-up shows it spring up again.
TEST(SpecialKinds, TheSpringTargetFallsInACloseUp) {
    const KindCase kind{.name = "SpringTarget", .monster = 3425, .stage = 3423, .lesson = true, .chapter = 1};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> target = fight.nextLife(false, 30);
    ASSERT_TRUE(target);
    ASSERT_TRUE(fight.fightUntil([&] { return target->isDead && CloseUpManager::isRun; }, true, 30));
    // The close-up has come round to it as it springs up again.
    fight.stepSeconds(1.25f);
    fight.savePicture("kind-lesson-spring-target");
}

// The capturer, called to the giant tomato downed at the end of stage 1-5, throwing its net over it.
TEST(SpecialKinds, TheCapturerNetsTheBoss) {
    const KindCase kind{.name = "Capturer", .monster = 12, .stage = 2900, .capture = true, .chapter = 1, .level = 5};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> capturer = fight.nextLife(true, 120);
    ASSERT_TRUE(capturer);
    ASSERT_TRUE(fight.fightUntil([&] { return capturer->curState == EAnimatorState::Catch; }, false, 40));
    fight.stepSeconds(1.0f);
    fight.savePicture("kind-capturer");
}

// The roulette that a treasure carrier shot down in time opens.
TEST(SpecialKinds, TreasureRoulette) {
    const KindCase kind{.name = "Roulette", .monster = 2501, .stage = 2501};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    ChapterManager::setBoxLib(1);
    ASSERT_TRUE(fight.fightUntil([] { return PanelMgr::IsShow("DFightBoxPanel"); }, true, 40));
    fight.stepSeconds(1.5f);
    fight.savePicture("kind-treasure-roulette");
}

// A tomato brute that came for the player has turned on the hen beside the lane. The player looks her way, a little
// above her, so that the brute's back does not hide her.
TEST(SpecialKinds, TheHenDrawsAZombiesBlow) {
    const KindCase kind{.name = "Hen", .monster = 2972, .stage = 2972};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> hen = fight.nextLife(false, 30);
    ASSERT_TRUE(hen);
    for (int step = 0; step < 30; ++step) {
        fight.aimAt(hen->getCurPosition() + Vec3(1.2f, 0.9f, 0));
        fight.stepSeconds(0.05f);
    }
    fight.release();
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& zombie) {
                return zombie->getAtttarget() == hen && zombie->curState == EAnimatorState::Attack_end;
            });
        },
        false, 40));
    fight.stepSeconds(0.4f);
    fight.savePicture("kind-hen");
}

// The bolt of the thunder talent leaps from the struck tomato brute past the rubber lychee to the brute beyond it.
TEST(SpecialKinds, LightningLeapsOverTheRubberLychee) {
    const KindCase kind{.name = "Lychee", .monster = 2974, .stage = 2974};
    KindFight fight(kind);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> lychee = fight.nextLife(false, 30);
    ASSERT_TRUE(lychee);
    DataManager::fight->talent[TalentManager::TalentDef::Thunder] = 1;
    GlobalConfigManager::FightCfg2()->talent[TalentManager::TalentDef::Thunder].v.edit()[1] = 1;
    ASSERT_TRUE(fight.fightUntil(
        [&] {
            const auto zombies = KindFight::livingMonsters();
            const auto brute = std::ranges::min_element(zombies, {}, [&](const Ref<MonsterObject>& m) {
                return m == lychee ? 1e9f : distance(m->getCurPosition(), lychee->getCurPosition());
            });
            if (brute == zombies.end() || *brute == lychee) return false;
            fight.aimAt(**brute);
            return std::ranges::count_if(zombies, [](const Ref<MonsterObject>& m) {
                       return m->bufferComponent && m->bufferComponent->hasValid(2127);
                   }) >= 2;
        },
        false, 30));
    fight.release();
    fight.stepSeconds(0.1f);
    fight.savePicture("kind-rubber-lychee");
}

}  // namespace
}  // namespace GameWorld
