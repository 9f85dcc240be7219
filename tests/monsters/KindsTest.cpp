#include <map>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Balloon.h"
#include "monsters/kinds/BasketBoss.h"
#include "monsters/kinds/Boomer.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/Garbage.h"
#include "monsters/kinds/Grape.h"
#include "monsters/kinds/GrassHider.h"
#include "monsters/kinds/GrownWeapons.h"
#include "monsters/kinds/Lemon.h"
#include "monsters/kinds/Pitaya.h"
#include "monsters/kinds/Spring.h"
#include "monsters/kinds/StrawDance.h"
#include "monsters/kinds/Swimmer.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Timeline.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScenePanel.h"
#include "platform/ui/Ui.h"
#include "support/Screens.h"
#include "support/game/MonsterKinds.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using GameWorld::GameScripts::Manager::FightManager;
using support::KindCase;
using support::KindEnd;
using support::KindFight;
using support::KindWatch;

/// Sees a monster of `id` come into the fight while the life is watched.
KindWatch brings(int id) {
    return [id](KindFight&, MonsterObject&) {
        return std::ranges::any_of(KindFight::livingMonsters(),
                                   [id](const Ref<MonsterObject>& other) { return other->monsterid == id; });
    };
}

/// Shoots the balloon until it bursts, then sees the boss fall, lie weak and rise under a new balloon.
KindWatch fallsAndRisesAgain() {
    return [burst = false, weak = false](KindFight& fight, MonsterObject& boss) mutable {
        if (!burst) {
            if (boss.balloon().BalluteTrans && boss.balloon().BalluteTrans->isActive() && !boss.balloon().Rising) {
                fight.aimAt(boss.balloon().BalluteTrans->position());
            }
            burst = boss.balloon().CurBalluteHp <= 0;
            return false;
        }
        weak = weak || boss.curState == EAnimatorState::Weak;
        return weak && boss.balloon().Rising && boss.balloon().BalluteRender &&
               boss.balloon().BalluteRender->node().isActive();
    };
}

/// Sees the roulette of a box that was shot down open, spin and pay.
KindWatch opensItsRouletteAndPays() {
    return [shown = false, wealth = 0](KindFight&, MonsterObject&) mutable {
        // The roulette draws from the prizes that the max wave's end chose; here the stage brings the box itself.
        ChapterManager::setBoxLib(1);
        const int now = support::boxPrizesHeld();
        if (!shown) {
            shown = PanelMgr::IsShow("DFightBoxPanel");
            wealth = now;
            return false;
        }
        return !PanelMgr::IsShow("DFightBoxPanel") && now > wealth;
    };
}

/// Sees a monster nearby take `buff` from the monster watched.
KindWatch givesItsNeighbours(int buff) {
    return [buff](KindFight&, MonsterObject& giver) {
        return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& other) {
            return other.get() != &giver && other->bufferComponent && other->bufferComponent->hasValid(buff);
        });
    };
}

/// A crab has hold of the player's hand, and its hold is wearing off.
KindWatch clamps() {
    return [](KindFight&, MonsterObject& crab) {
        return FightManager::IsClampIng && FightManager::TargetCrab.get() == &crab && crab.crab().IsLock &&
               FightManager::CurVaue < FightManager::MaxValue;
    };
}

/// A carrier has thrown a crab, which then flew.
KindWatch throwsACrab() {
    return [](KindFight&, MonsterObject&) {
        return std::ranges::any_of(KindFight::livingMonsters(), [](const Ref<MonsterObject>& other) {
            return other->aiType == AiType::Crab && other->crab().throw_outed && other->arc().isParabRun;
        });
    };
}

/// Sees the dragon fruit charge, and then broken by shots, run.
KindWatch chargesAndIsBroken() {
    return [charged = false](KindFight&, MonsterObject& pitaya) mutable {
        charged = charged || pitaya.pitaya().PitayaIng;
        return charged && pitaya.pitaya().PitayMoveIng;
    };
}

/// Sees another monster hurt by the trap before anyone has fired.
KindWatch hurtsWhoStepsOnIt() {
    return [](KindFight&, MonsterObject& trap) {
        return std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& other) {
            return other.get() != &trap && trap.OneMonster.contains(other->objectGid) && other->hp() < other->maxhp;
        });
    };
}

/// Sees the boss dance sub-waves in, and the dance end.
KindWatch dancesItsSubWavesIn() {
    return [danced = false, came = false](KindFight& fight, MonsterObject& boss) mutable {
        danced = danced || boss.dance().DanceIng;
        came = came || (danced && brings(2081)(fight, boss));
        return came && !boss.dance().DanceIng;
    };
}

/// Sees the lurker jump into its bush and pop out of one again.
KindWatch hidesAndPopsOut() {
    return [hid = false](KindFight&, MonsterObject& lurker) mutable {
        hid = hid || lurker.grass().Jumping;
        return hid && lurker.curState == EAnimatorState::Watch;
    };
}

/// Sets the mine off with the fight's mine button once a zombie has walked up to it, and sees the blast hurt the zombie
/// and take the mine away.
KindWatch goesOffUnderAZombie() {
    return [](KindFight& fight, MonsterObject& mine) {
        const auto zombies = KindFight::livingMonsters();
        const auto near = std::ranges::find_if(zombies, [&](const Ref<MonsterObject>& other) {
            return other.get() != &mine && distance(other->getCurPosition(), mine.getCurPosition()) < mine.attackRange;
        });
        if (near == zombies.end()) return false;
        if (!mine.isDead) {
            if (!mine.isDetonate) fight.tap("DFightPanel", "BOOM");
            return false;
        }
        return (*near)->hp() < (*near)->maxhp;
    };
}

/// Sees the watermelon roll, and stop rolling: broken by shots or on what it hit.
KindWatch rollsAndStops() {
    return [rolled = false](KindFight&, MonsterObject& melon) mutable {
        rolled = rolled || melon.melon().WamelonMoveing;
        return rolled && !melon.melon().WamelonMoveing;
    };
}

/// Sees the diver go under in deep water, peek out to watch, and come out on the far side. One killed in the water
/// sinks and is not pooled again, so it is fought on land.
KindWatch divesWatchesAndComesOut() {
    constexpr float kClearOfThePond = 7;
    return [watched = false](KindFight&, MonsterObject& diver) mutable {
        watched = watched || (diver.swimmer().Swimming && diver.curState == EAnimatorState::Diving_watch);
        return watched && !diver.swimmer().Swimming && diver.getCurPosition().z < kClearOfThePond;
    };
}

/// Sees the plum rise under its balloon and then come down as a plain zombie from the air.
KindWatch risesAndComesDown() {
    return [rose = false](KindFight&, MonsterObject& plum) mutable {
        rose = rose || plum.balloon().Rising;
        return rose && plum.aiType == AiType::Plain && plum.isGround();
    };
}

/// A grown weapon is thrown, and grows back.
KindWatch throwsAndRegrowsItsClub() {
    return [thrown = false](KindFight&, MonsterObject& brute) mutable {
        const bool shown = brute.weapons().r_w && brute.weapons().r_w->isActive();
        if (!shown && brute.curState == EAnimatorState::Attack_end2) thrown = true;
        return thrown && shown;
    };
}

/// The helmet is shut, and a shot that hits it comes back at the player.
KindWatch sendsAShotBack() {
    return [hp = -1](KindFight&, MonsterObject& boss) mutable {
        const int now = DataManager::fight ? DataManager::fight->hp : 0;
        const bool ducked = boss.curState == EAnimatorState::Elude_loop && boss.weapons().ReboundEff;
        const bool hurt = ducked && hp >= 0 && now < hp;
        hp = ducked ? now : -1;
        return hurt;
    };
}

/// A monster held at a side mount is thrown along its arc and lands on its feet.
KindWatch tossesASideSpawn() {
    return [flying = std::vector<int>()](KindFight&, MonsterObject&) mutable {
        for (const Ref<MonsterObject>& other : KindFight::livingMonsters()) {
            if (other->arc().isParabRun) flying.push_back(other->objectGid);
            if (std::ranges::count(flying, other->objectGid) && !other->arc().isParab && other->isGround()) return true;
        }
        return false;
    };
}

/// The helicopter keeps its height, and the boomer that it drops has come down and stopped being a falling body.
KindWatch dropsABoomer() {
    return [](KindFight&, MonsterObject& copter) {
        EXPECT_GT(copter.getCurPosition().y, 7) << "it flies level";
        return std::ranges::any_of(KindFight::livingMonsters(), [](const Ref<MonsterObject>& other) {
            return other->aiType == AiType::Boomer && other->boomer().bCheckGround;
        });
    };
}

/// A boomer has landed on the lane.
KindWatch lands() {
    return [](KindFight&, MonsterObject& boomer) {
        const Handle<RigidBody> body = boomer.baseObject ? boomer.baseObject->findComponent<RigidBody>() : nullptr;
        return boomer.boomer().bCheckGround && body && body->isKinematic() && boomer.getCurPosition().y < 0.5f;
    };
}

/// A piece of armour has cracked where it was hit.
KindWatch cracks() {
    return [](KindFight&, MonsterObject& cabbage) {
        const int whole = cabbage.MonsterCfg->broken.valueOr(2);
        for (const auto& [part, points] : cabbage.weapons().PumBorkenData) {
            if (points < whole) return true;
        }
        return false;
    };
}

/// It goes off by itself beside the player, who is hurt by the blast, and plays its own death clip, not a ragdoll's
/// fall.
KindWatch goesOff() {
    return [hp = -1](KindFight&, MonsterObject& bomber) mutable {
        const int now = DataManager::fight ? DataManager::fight->hp : 0;
        if (hp < 0) hp = now;
        const bool ownClip = bomber.curState == EAnimatorState::Dead && bomber.animatorComponent &&
                             bomber.animatorComponent->TargetAnimator &&
                             bomber.animatorComponent->TargetAnimator->isEnabled();
        return bomber.selfkill && bomber.isDead && ownClip && now < hp;
    };
}

/// It walks up and its blow hurts the player.
KindWatch swipes() {
    return [hp = -1](KindFight&, MonsterObject& brute) mutable {
        const int now = DataManager::fight ? DataManager::fight->hp : 0;
        if (hp < 0) hp = now;
        return brute.curState == EAnimatorState::Attack_end && now < hp;
    };
}

/// Its dodges: three of the four ways, where a plain dodger only ever shows the two sidesteps.
KindWatch dodgesFourWays() {
    return [seen = std::set<EAnimatorState>()](KindFight&, MonsterObject& ninja) mutable {
        using S = EAnimatorState;
        for (const S dodge : {S::Dodge_Left, S::Dodge_Right, S::Dodge_Jump_Left, S::Dodge_Jump_Right}) {
            if (ninja.curState == dodge) seen.insert(dodge);
        }
        return seen.size() >= 3;
    };
}

/// Shot in the body, it puts its guard up, loses no hit points behind it however it is shot, and drops it again.
KindWatch missesBehindItsGuard() {
    return [guarded = -1, held = true](KindFight&, MonsterObject& boxer) mutable {
        const bool up = boxer.isOpenElude(MonsterObject::EEludeMode::head);
        if (up && guarded < 0) guarded = boxer.hp();
        if (up) held = held && boxer.hp() == guarded && boxer.curState != EAnimatorState::Walk;
        return guarded >= 0 && !up && held;
    };
}

/// Whether the hit-point bar above the monster is on show.
bool showsItsBar(MonsterObject& monster) {
    const platform::Handle<Node> mount = monster.GetObjectPendant("Head2");
    if (!mount || !mount->isActive()) return false;
    const auto bar =
        mount->component<platform::ui::ScenePanel>().content().findChild<platform::ui::ProgressBar>("m_hp");
    return bar && bar->isVisible();
}

/// Its tray is up only while its guard is: a shot on it rings off for no hit points while the bar stays hidden. As
/// the guard ends the tray bursts where it was held, with its own effect, and is gone; the bar shows once it is hurt.
KindWatch burstsItsTrayAfterGuardingBehindIt() {
    constexpr int kTrayBurst = 52;
    return [guarded = -1, rang = false, held = true, burst = false, tray = platform::Vec3{}](
               KindFight&, MonsterObject& orange) mutable {
        const bool up = orange.isOpenElude(MonsterObject::EEludeMode::head);
        const platform::Handle<Node> trayNode =
            orange.pendantObject && orange.pendantObject->isActive() ? orange.pendantObject->findDeep("Tray") : nullptr;
        // Once burst, the tray is shrunk to nothing until the pendant is taken off.
        const bool shown = trayNode && trayNode->scale().y > 0.1f;
        // Before the guard it is hidden; after it, the final check below sees it gone once its burst has played.
        if (guarded < 0 || up) held = held && (up || !shown);
        if (up && shown && orange.curState == EAnimatorState::Elude_loop) {
            if (guarded < 0) guarded = orange.hp();
            rang = rang || orange.hidHp;
            held = held && orange.hp() == guarded && !showsItsBar(orange);
            if (const platform::Handle<Node> mount = orange.pendantObject->findDeep("Effect")) tray = mount->position();
        }
        if (guarded < 0 || up) return false;
        if (!burst) {
            const EffectsManager::Instances* bursts = EffectsManager::GetObjectEffects(0, kTrayBurst);
            burst = bursts && std::ranges::any_of(*bursts, [&](const auto& effect) {
                        return glm::length(effect->position - tray) < 0.4f;
                    });
        }
        return held && rang && burst && !shown && orange.hp() < guarded && showsItsBar(orange);
    };
}

/// It can be shot while it still climbs out of the ground: its shell is on the enemy layer from the start.
KindWatch isHurtAsItClimbsOut() {
    return [](KindFight&, MonsterObject& brute) {
        return brute.curState == EAnimatorState::Emerge && brute.hp() < brute.maxhp;
    };
}

/// It creeps up hidden in its thicket, peeking out, and bursts out of it when near.
KindWatch burstsOutOfItsThicket() {
    return [peeked = false](KindFight&, MonsterObject& creeper) mutable {
        if (creeper.pendantObject && creeper.curState == EAnimatorState::Watch) peeked = true;
        return peeked && creeper.isBurned && !creeper.pendantObject;
    };
}

/// It comes down and opens as a gift: the gift screen, which only it opens here, comes up as it goes.
KindWatch opensAsAGift() {
    return [](KindFight&, MonsterObject&) { return static_cast<bool>(support::findWindow("DFightKongTouPanel")); };
}

/// Sees the lemon throw its shield and get it back on its back.
KindWatch throwsItsShieldAndGetsItBack() {
    return [thrown = false](KindFight&, MonsterObject& lemon) mutable {
        thrown = thrown || !lemon.lemon().ShieldBack;
        return thrown && lemon.lemon().ShieldBack && lemon.lemon().tfLemonShield &&
               lemon.lemon().tfLemonShield->isActive();
    };
}

/// Sees a zombie that stepped on the spring flung into the air, and come down again.
KindWatch launchesAZombie() {
    return [launched = 0](KindFight&, MonsterObject& spring) mutable {
        for (const Ref<MonsterObject>& other : KindFight::livingMonsters()) {
            if (other.get() == &spring) continue;
            if (other->spring().IsSpringTrigg) launched = other->objectGid;
            if (launched != 0 && other->objectGid == launched && !other->spring().IsSpringTrigg) return true;
        }
        return false;
    };
}

/// Sees the watermelon, left alone, roll into the player and land from its bounce: the end of the arc plays Elude_end
/// while it still counts its hit, which a roll broken by shots has cleared.
KindWatch hitsAndBouncesBack() {
    return [](KindFight&, MonsterObject& melon) {
        return melon.melon().HitTagret && melon.curState == EAnimatorState::Elude_end;
    };
}

/// Sees its death hurt the monsters around it: one that was near it loses hit points in the moment that it falls.
KindWatch scaldsItsNeighbours() {
    return [before = std::map<int, int>()](KindFight&, MonsterObject& keg) mutable {
        const auto near = [&] {
            std::map<int, int> hp;
            for (const Ref<MonsterObject>& other : KindFight::livingMonsters()) {
                if (other.get() == &keg || other->isDead) continue;
                if (distance(other->getCurPosition(), keg.getCurPosition()) <= keg.attackRange) {
                    hp[other->objectGid] = other->hp();
                }
            }
            return hp;
        };
        // One taken away in the moment it dies is never seen lying dead: its spent hit points tell.
        if (!keg.isDead && !(keg.isDisposed && keg._hp <= 0)) {
            before = near();
            return false;
        }
        for (const Ref<MonsterObject>& other : KindFight::livingMonsters()) {
            const auto was = before.find(other->objectGid);
            if (was != before.end() && other->hp() < was->second) return true;
        }
        before.clear();
        return false;
    };
}

/// Sees the passer-by walk toward its fixed point, by more than a few metres, while the player is left alone.
KindWatch walksByToItsPoint() {
    constexpr float kAWalk = 4;
    return [start = std::optional<float>()](KindFight&, MonsterObject& stroller) mutable {
        const float left = distance(stroller.getCurPosition(), stroller.fiextargetpos);
        if (!start) start = left;
        return stroller.curState == EAnimatorState::Walk && *start - left > kAWalk;
    };
}

/// Sees the player hurt by its shot while it stood, with no attack clip played: it casts at once.
KindWatch shootsWithoutWindingUp() {
    return [hp = -1, woundUp = false](KindFight&, MonsterObject& sniper) mutable {
        using S = EAnimatorState;
        const int now = DataManager::fight ? DataManager::fight->hp : 0;
        if (hp < 0) hp = now;
        for (const S attack :
             {S::Attack_start, S::Attack_loop, S::Attack_end, S::Attack_start2, S::Attack_loop2, S::Attack_end2}) {
            woundUp = woundUp || sniper.curState == attack;
        }
        EXPECT_FALSE(woundUp) << "it plays no attack clip";
        return now < hp && sniper.curState == S::Idle;
    };
}

/// Sees a zombie that came for the player turn on the hen beside it and fell her with a blow.
KindWatch drawsTheZombiesBlows() {
    return [targeted = false](KindFight&, MonsterObject& hen) mutable {
        targeted = targeted || std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& zombie) {
                       return zombie->getAtttarget().get() == &hen;
                   });
        return targeted && hen.isDead && hen._hp <= 0;
    };
}

/// Sees the cow graze, and a zombie go for her rather than the player and fell her, while the player is untouched.
KindWatch drawsTheZombiesAwayFromThePlayer() {
    return [hp = -1, grazed = false, targeted = false](KindFight&, MonsterObject& cow) mutable {
        const int now = DataManager::fight ? DataManager::fight->hp : 0;
        if (hp < 0) hp = now;
        grazed = grazed || cow.curState == EAnimatorState::Idle2;
        targeted = targeted || std::ranges::any_of(KindFight::livingMonsters(), [&](const Ref<MonsterObject>& zombie) {
                       return zombie->getAtttarget().get() == &cow;
                   });
        return grazed && targeted && cow.isDead && cow._hp <= 0 && now == hp;
    };
}

/// With the thunder talent on, shoots the zombie nearest to it and sees the bolt leap past it to a zombie farther off.
KindWatch isPassedByTheLightning() {
    constexpr int kStruck = 2127;
    return [](KindFight& fight, MonsterObject& proof) {
        DataManager::fight->talent[TalentManager::TalentDef::Thunder] = 1;
        GlobalConfigManager::FightCfg2()->talent[TalentManager::TalentDef::Thunder].v.edit()[1] = 1;
        const auto struck = [](const MonsterObject& m) {
            return m.bufferComponent && m.bufferComponent->hasValid(kStruck);
        };
        EXPECT_FALSE(struck(proof)) << "no bolt reaches it";
        std::vector<Ref<MonsterObject>> zombies;
        for (const Ref<MonsterObject>& other : KindFight::livingMonsters()) {
            if (other.get() != &proof) zombies.push_back(other);
        }
        if (zombies.size() < 2) return false;
        const auto away = [&](const Ref<MonsterObject>& m) {
            return distance(m->getCurPosition(), proof.getCurPosition());
        };
        std::ranges::sort(zombies, {}, away);
        fight.aimAt(*zombies.front());
        return struck(*zombies.front()) && struck(*zombies.back());
    };
}

/// Sees the plane fly across and let its crate go high over the lane, from under its belly.
KindWatch dropsItsLoadAsItFlies() {
    return [start = std::optional<Vec3>()](KindFight&, MonsterObject& plane) mutable {
        if (!start) start = plane.getCurPosition();
        const auto living = KindFight::livingMonsters();
        const auto load = std::ranges::find_if(
            living, [&](const Ref<MonsterObject>& other) { return other->monsterid == plane.MonsterCfg->detm; });
        if (load == living.end()) return false;
        return distance(plane.getCurPosition(), *start) > 5 && (*load)->getCurPosition().y > 3;
    };
}

/// Sees it held in its pose, its clip standing still, until its death bursts on the zombies beside it, and its death
/// effect plays where it stood, though it is taken away at once.
KindWatch standsFrozenAndBursts() {
    return [bursts = scaldsItsNeighbours(), hurt = false, at = Vec3(), effect = 0](KindFight& fight,
                                                                                   MonsterObject& popsicle) mutable {
        const Animator* clip = popsicle.animatorComponent ? popsicle.animatorComponent->TargetAnimator.get() : nullptr;
        if (!popsicle.isDead && !popsicle.isDisposed) {
            EXPECT_TRUE(clip && clip->speed == 0) << "its pose is held";
            at = popsicle.getCurPosition();
            effect = popsicle.deadEff;
        }
        hurt = hurt || bursts(fight, popsicle);
        const EffectsManager::Instances* shown = EffectsManager::GetObjectEffects(0, effect);
        return hurt && effect > 0 && shown && std::ranges::any_of(*shown, [&](const Ref<EffectObject>& burst) {
                   return burst->isPlaying() && distance(burst->position, at) < 2.5f;
               });
    };
}

/// Sees it sink straight down out of the sky toward the ground under it, and not drift sideways.
KindWatch sinksStraightDown() {
    return [start = std::optional<Vec3>()](KindFight&, MonsterObject& seed) mutable {
        const Vec3 now = seed.getCurPosition();
        if (!start) start = now;
        const float sideways = distance(Vec3(now.x, 0, now.z), Vec3(start->x, 0, start->z));
        EXPECT_LT(sideways, 0.05f) << "it comes straight down";
        return start->y - now.y > 2;
    };
}

/// Sees it, shot down, go over to the player's side, and stay on the lane until its removal time is up.
KindWatch changesSidesAsItFalls() {
    return [](KindFight&, MonsterObject& turncoat) {
        const Ref<PlayerObject>& player = FightManager::_player;
        return turncoat.isDead && !turncoat.isDisposed && player && turncoat.camp == player->camp &&
               turncoat.canAttack();
    };
}

/// Sees the capturer run out to the downed boss and carry it off.
KindWatch carriesOffTheBoss() {
    return [](KindFight&, MonsterObject& capturer) {
        const Ref<MonsterObject>& boss = FightManager::ArrestMonster;
        return capturer.arrested && boss && boss->isArrest &&
               distance(capturer.getCurPosition(), boss->getCurPosition()) < 3;
    };
}

/// Sees the milk-tea van drive in along its timeline and, once there, open the fight's shop.
KindWatch drivesInAndOpensTheShop() {
    return [drove = false](KindFight&, MonsterObject& van) mutable {
        drove =
            drove || (van.playableDirector && van.playableDirector->isPlaying() && van.playableDirector->time() > 0);
        return drove && PanelMgr::IsShow("DFightShopPanel");
    };
}

/// Sees the target stand with its head shut to shots before the lesson points at it, and then fall, shot, with the
/// lesson gone on past the step that pointed at it: a spring target springs up again in a close-up, the others' heads
/// shrink away.
KindWatch isShotWhenTheLessonPointsAtIt() {
    return [shut = false](KindFight&, MonsterObject& target) mutable {
        using G = NewGuideManager;
        int pointing = 1;
        while (G::GetStepCfg(G::Type_Aim_Tree, pointing) &&
               G::GetStepCfg(G::Type_Aim_Tree, pointing)->mt != target.monsterTYpe) {
            ++pointing;
        }
        const bool lesson = G::CurGuideType == G::Type_Aim_Tree;
        if (lesson && G::CurGuideIndex < pointing && target.headcollider && !target.headcollider->isEnabled()) {
            shut = true;
        }
        if (!shut || !lesson || G::CurGuideIndex <= pointing || !target.isDead || target._hp > 0) return false;
        if (target.monsterTYpe == MonsterKind::TutorialSpring) return target.closered && CloseUpManager::isRun;
        const Node* head = target.headcollider ? target.headcollider->node().parent().get() : nullptr;
        return head && head->localScale() == kZero;
    };
}

// One row for each special kind.
const KindCase kKinds[] = {
    {.name = "Plain", .monster = 2075, .stage = 2410, .behaviour = swipes, .holdFire = true},
    {.name = "Summoner", .monster = 2078, .stage = 2400, .behaviour = [] { return brings(2081); }},
    {.name = "Healer",
     .monster = 2502,
     .stage = 2502,
     .behaviour = [] { return givesItsNeighbours(2500); },
     .holdFire = true},
    {.name = "Pitaya", .monster = 2503, .stage = 2503, .behaviour = chargesAndIsBroken},
    {.name = "Garbage",
     .monster = 2504,
     .stage = 2504,
     .behaviour = [] { return [](KindFight&, MonsterObject& m) { return m.garbage().GarbageMoveIng; }; },
     .holdFire = true},
    {.name = "NailTrap", .monster = 2505, .stage = 2505, .behaviour = hurtsWhoStepsOnIt, .holdFire = true},
    {.name = "SpringTrap", .monster = 2507, .stage = 2507, .behaviour = launchesAZombie, .holdFire = true},
    {.name = "WatermelonHit", .monster = 2508, .stage = 2508, .behaviour = hitsAndBouncesBack, .holdFire = true},
    {.name = "Watermelon", .monster = 2508, .stage = 2508, .behaviour = rollsAndStops},
    {.name = "Swimmer", .monster = 2514, .stage = 2514, .behaviour = divesWatchesAndComesOut, .holdFire = true},
    {.name = "Mine", .monster = 2506, .stage = 2506, .behaviour = goesOffUnderAZombie, .holdFire = true},
    {.name = "Grape",
     .monster = 2509,
     .stage = 2509,
     .behaviour = [] { return givesItsNeighbours(2501); },
     .holdFire = true},
    {.name = "Lemon", .monster = 2510, .stage = 2510, .behaviour = throwsItsShieldAndGetsItBack, .holdFire = true},
    {.name = "BasketBoss",
     .monster = 2511,
     .stage = 2511,
     .behaviour = [] { return [](KindFight&, MonsterObject& m) { return m.basket().BasketBossDodgeIng; }; },
     .holdFire = true},
    {.name = "DancingBoss", .monster = 2520, .stage = 2519, .behaviour = dancesItsSubWavesIn},
    {.name = "GrassHider", .monster = 2512, .stage = 2512, .behaviour = hidesAndPopsOut, .holdFire = true},
    {.name = "RisingPlum", .monster = 126, .stage = 2526, .behaviour = risesAndComesDown, .holdFire = true},
    {.name = "BalloonBoss", .monster = 2500, .stage = 2500, .behaviour = fallsAndRisesAgain, .holdFire = true},
    // A box that was shot down goes through its roulette, not through a death.
    {.name = "TreasureBox",
     .monster = 2501,
     .stage = 2501,
     .behaviour = opensItsRouletteAndPays,
     .end = KindEnd::Leaves},
    // A thrown crab clamps the player until it is shaken off, which kills it.
    {.name = "Crab", .monster = 2401, .stage = 2401, .behaviour = clamps, .holdFire = true},
    {.name = "CrabCarrier", .monster = 2402, .stage = 2401, .behaviour = throwsACrab, .holdFire = true},
    {.name = "PumpkinBrute", .monster = 2403, .stage = 2403, .behaviour = throwsAndRegrowsItsClub, .holdFire = true},
    {.name = "SideSpawner", .monster = 2405, .stage = 2405, .behaviour = tossesASideSpawn, .holdFire = true},
    {.name = "Helicopter",
     .monster = 2406,
     .stage = 2406,
     .behaviour = dropsABoomer,
     .end = KindEnd::Leaves,
     .holdFire = true},
    // A landed boomer lies in the lane until its wave is over and the lane is cleared.
    {.name = "Boomer", .monster = 315, .stage = 2406, .behaviour = lands, .end = KindEnd::Leaves, .holdFire = true},
    {.name = "Breakable", .monster = 2407, .stage = 2407, .behaviour = cracks, .pooled = false},
    {.name = "SelfDestroyer", .monster = 2408, .stage = 2408, .behaviour = goesOff, .holdFire = true},
    {.name = "FourWayDodger", .monster = 2409, .stage = 2409, .behaviour = dodgesFourWays},
    {.name = "HeadGuard", .monster = 61, .stage = 3641, .behaviour = missesBehindItsGuard},
    // Its saucepan (pendant 3) turns the shots on its guard into a "Miss".
    {.name = "PanGuard", .monster = 3951, .stage = 3951, .behaviour = missesBehindItsGuard},
    // Its tea tray (pendant 2) is up with its guard, hides the bar while it is, and bursts as the guard ends.
    {.name = "TrayGuard", .monster = 3952, .stage = 3952, .behaviour = burstsItsTrayAfterGuardingBehindIt},
    {.name = "HardShell", .monster = 128, .stage = 3642, .behaviour = isHurtAsItClimbsOut},
    {.name = "Thicket", .monster = 2412, .stage = 2412, .behaviour = burstsOutOfItsThicket, .holdFire = true},
    {.name = "Airdrop",
     .monster = 2080,
     .stage = 2413,
     .behaviour = opensAsAGift,
     .end = KindEnd::Leaves,
     .holdFire = true},
    {.name = "HelmetBoss", .monster = 2404, .stage = 2404, .behaviour = sendsAShotBack, .seconds = 120},
    // A keg whose death scalds the zombies around it.
    {.name = "DeathBlast", .monster = 2414, .stage = 2414, .behaviour = scaldsItsNeighbours},
    // A drummer whose death enrages the zombies around it.
    {.name = "DeathBuffer",
     .monster = 2415,
     .stage = 2415,
     .behaviour = [] { return givesItsNeighbours(2400); },
     .end = KindEnd::TakenAwayAsItDies},
    // A passer-by crosses the lane to its fixed point and is gone.
    {.name = "PasserBy",
     .monster = 2970,
     .stage = 2970,
     .behaviour = walksByToItsPoint,
     .end = KindEnd::Leaves,
     .holdFire = true},
    {.name = "Chicken", .monster = 2972, .stage = 2972, .behaviour = drawsTheZombiesBlows, .holdFire = true},
    {.name = "Cow", .monster = 2973, .stage = 2973, .behaviour = drawsTheZombiesAwayFromThePlayer, .holdFire = true},
    {.name = "LightningProof", .monster = 2974, .stage = 2974, .behaviour = isPassedByTheLightning, .holdFire = true},
    {.name = "Plane",
     .monster = 2975,
     .stage = 2975,
     .behaviour = dropsItsLoadAsItFlies,
     .end = KindEnd::Leaves,
     .holdFire = true},
    {.name = "FrozenPose",
     .monster = 2977,
     .stage = 2977,
     .behaviour = standsFrozenAndBursts,
     .end = KindEnd::TakenAwayAsItDies},
    {.name = "GroundSeeker", .monster = 2978, .stage = 2978, .behaviour = sinksStraightDown, .holdFire = true},
    {.name = "Convert", .monster = 2979, .stage = 2979, .behaviour = changesSidesAsItFalls},
    {.name = "DirectCaster", .monster = 2971, .stage = 2971, .behaviour = shootsWithoutWindingUp, .holdFire = true},
    // The aiming lesson's targets, each fought in two runs of the first stage, the lesson given in each. Leaving a
    // fight empties the pools, so the second run's target is a new object.
    {.name = "LessonNails",
     .monster = 2300,
     .stage = 3421,
     .behaviour = isShotWhenTheLessonPointsAtIt,
     .pooled = false,
     .lesson = true,
     .chapter = 1},
    {.name = "LessonMine",
     .monster = 3424,
     .stage = 3422,
     .behaviour = isShotWhenTheLessonPointsAtIt,
     .pooled = false,
     .lesson = true,
     .chapter = 1},
    {.name = "LessonSpring",
     .monster = 3425,
     .stage = 3423,
     .behaviour = isShotWhenTheLessonPointsAtIt,
     .pooled = false,
     .lesson = true,
     .chapter = 1},
    // The capturer, called to the giant tomato downed at the end of stage 1-5, in two runs of the stage: its catch
    // ends the stage.
    {.name = "Capturer",
     .monster = 12,
     .stage = 2900,
     .behaviour = carriesOffTheBoss,
     .end = KindEnd::Leaves,
     .pooled = false,
     .capture = true,
     .chapter = 1,
     .level = 5,
     .seconds = 120},
    // The van comes after each of the first two max waves, and goes as its shop opens.
    {.name = "ShopCar",
     .monster = 25,
     .behaviour = drivesInAndOpensTheShop,
     .end = KindEnd::Leaves,
     .maxWaves = {{0, 3420, 1, 1, 0, 1}, {0, 3420, 1, 1, 0, 1}, {0, 3420, 1}}},
};

class Kinds : public testing::TestWithParam<KindCase> {};

TEST_P(Kinds, ShowsItsWayEndsItsWaveAndLivesItsSecondLifeAlike) {
    const KindCase& kind = GetParam();
    KindFight fight(kind);
    // A lesson's target can be hit only on its head, and takes a few shots.
    fight.aimsForTheHead = kind.lesson;
    ASSERT_TRUE(fight.enter());
    Ref<MonsterObject> first;  // kept, so that no later object can take its place in memory
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life == 1 ? "the first life" : "the second life");
        if (life == 2 && (kind.lesson || kind.capture)) {
            ASSERT_TRUE(fight.enterAgain()) << "the stage is entered again";
        }
        const Ref<MonsterObject> monster = fight.nextLife(!kind.holdFire, kind.seconds);
        ASSERT_TRUE(monster) << "it comes";
        if (life == 2) {
            if (kind.pooled) {
                EXPECT_EQ(monster, first) << "the second is the first's object, from the pool";
            } else {
                EXPECT_NE(monster, first) << "the first is not taken again";
            }
        }
        if (life == 1) first = monster;
        const int gid = monster->objectGid;

        const KindWatch watch = kind.behaviour();
        bool seen = false;
        EXPECT_TRUE(
            fight.fightUntil([&] { return seen = seen || watch(fight, *monster); }, !kind.holdFire, kind.seconds))
            << "its own behaviour is seen";

        const auto waveEnds = [&] {
            const auto ended = [life] {
                return life == 1 ? FightManager::CurWave >= 2 || FightManager::CurMaxWave() >= 2
                                 : FightManager::fightResult;
            };
            EXPECT_TRUE(fight.fightUntil(ended, true, kind.seconds)) << "its wave ends";
        };
        if (kind.capture) {
            // Its catch ends the stage, and it goes with the fight as the player leaves for the map.
            EXPECT_TRUE(fight.fightUntil([] { return FightManager::fightResult; }, true, kind.seconds))
                << "its catch ends the stage";
            ASSERT_TRUE(fight.leaveForTheMap()) << "the stage is left for the map";
        }

        bool killed = false;
        ASSERT_TRUE(fight.fightUntil(
            [&] {
                if (!KindFight::isOver(*monster, gid)) return false;
                // One taken away in the moment it dies is never seen lying dead: its spent hit points tell.
                const bool gone = kind.end == KindEnd::TakenAwayAsItDies && monster->isDisposed;
                killed = monster->objectGid == gid && (monster->isDead || gone) && monster->_hp <= 0;
                return true;
            },
            true, kind.seconds))
            << "its life ends";
        EXPECT_EQ(killed, kind.end != KindEnd::Leaves) << (killed ? "it was killed" : "it left");
        if (!kind.capture) waveEnds();
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, Kinds, testing::ValuesIn(kKinds), support::kindName);

// A grape that is knocked down gets up and wanders on. Held in its get-up for the rest of its life, it stood where it
// had fallen, and one that fell out of the player's line of fire kept its stage from ending.
TEST(KnockedDownGrape, GetsUpAndWandersOn) {
    const KindCase grape{.name = "Grape", .monster = 2509, .stage = 2509};
    KindFight fight(grape);
    ASSERT_TRUE(fight.enter());
    const Ref<MonsterObject> monster = fight.nextLife(false, grape.seconds);
    ASSERT_TRUE(monster) << "it comes";
    const int gid = monster->objectGid;
    const auto gettingUp = [&] {
        return monster->curState == EAnimatorState::GetUpProne || monster->curState == EAnimatorState::GetUpSupine;
    };
    ASSERT_TRUE(fight.fightUntil([&] { return monster->emergeEnd; }, false, grape.seconds)) << "it comes out";
    // As a blast throws it.
    monster->puppetComponent->BlowUp(kUp, 40);
    ASSERT_TRUE(fight.fightUntil(gettingUp, false, 10)) << "it falls and begins to get up";
    ASSERT_FALSE(KindFight::isOver(*monster, gid));
    EXPECT_TRUE(fight.fightUntil([&] { return monster->grape().GrapeMoveIng && !gettingUp(); }, false, 10))
        << "it is up and walking again";
    EXPECT_FALSE(KindFight::isOver(*monster, gid)) << "on its own, untouched";
}

}  // namespace
}  // namespace GameWorld
