// The grape wanders near its spawn point and, after casting, keeps a buff aura around itself. The aura's buff
// interval is one collector shared by all the allies in it, and an ally that leaves loses all of its effects.
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/weapons/SkillComponent.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Grape.h"
#include "monsters/kinds/KindSteps.h"
#include "platform/core/Clocks.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

constexpr float kAuraHeightBand = 1;
constexpr float kAuraEffectHeight = 1;

// Disposed instances can still be listed, so one that is not disposed has to be found; no list at
// all counts as not showing.
bool showsEffect(const MonsterObject& monster, int effect) {
    const EffectsManager::Instances* live = EffectsManager::GetObjectEffects(monster.objectGid, effect);
    return live && std::any_of(live->begin(), live->end(), [](const Ref<EffectObject>& e) { return !e->isDisposed; });
}

}  // namespace

// Casting copies the skill's aura values into the state and then drops canAttack, which is also
// the switch that lets UpdateRangeMonsterEffect run the aura. With no skill row the earlier aura
// values stay, but pskid and canAttack are cleared all the same.
void MonsterObject::GrapeAttack() {
    if (!canAttack()) return;
    const SkillCfg::C_s_cfg* skill = SkillComponent::getCurSkillCfg(pskid);
    if (skill) {
        const Handle<Node> body = animatorComponent ? animatorComponent->targetAnimatorTrans : nullptr;
        // With a body the offset follows its rotation and scale; without one it is added along the
        // world axes.
        const Vec3 at = body ? body->transformPoint(skill->p) : getCurPosition() + skill->p;
        if (skill->eff > 0) EffectsManager::PlayEff(objectGid, skill->eff, {}, at);
        grape().buffRange = skill->buffran;
        grape().nBuffId = skill->dbuf;
        grape().ranBufId = skill->ranbuf;
        grape().v3Eff = skill->p;
        grape().nSkillBuffCD = skill->cd;
    }
    pskid = 0;
    canAttack(false);
}

// Runs on every update in two halves: the wander flags first, then the aura. CanGrapeMove begins
// as true, so the first update already sends the grape walking.
void MonsterObject::UpdateRangeMonsterEffect() {
    if (grape().CanGrapeMove) GrapeStartMove();
    if (grape().CanGrapeIdle) {
        // Lowered at once, or each update would restart the idle and add another countdown.
        grape().CanGrapeIdle = false;
        playAnimation(S::Idle);
        timers().add(MonsterCfg->stay, 1, {this, &MonsterObject::GrapeCountDown}, KindSteps::fightRate());
    }
    // The aura works between a cast and the moment canAttack is given back, and needs a positive
    // range from that cast.
    if (canAttack() || grape().buffRange <= 0) return;
    const Vec3 centre = loadObject ? loadObject->position() : getCurPosition();
    std::vector<Ref<MonsterObject>> inRange;
    for (const Ref<MonsterObject>& ally :
         FightManager::GetMonstersByRadius(centre, grape().buffRange, kAuraHeightBand, kAnyCamp)) {
        if (ally.get() == this || isEnemy(ally.get()) || ally->isDead) continue;
        inRange.push_back(ally);
        const auto listed = [&ally](const LifeLink<MonsterObject>& in) { return in.gid() == ally->objectGid; };
        // Listed once per gid, however many updates the ally stays inside.
        if (std::none_of(grape().listRangeBuffMo.begin(), grape().listRangeBuffMo.end(), listed)) {
            grape().listRangeBuffMo.push_back(*ally);
        }
        // Played again only when no live instance is left, so the effect does not pile up on an
        // ally that stays.
        if (grape().ranBufId > 0 && !showsEffect(*ally, grape().ranBufId)) {
            const Handle<Node> body = ally->animatorComponent ? ally->animatorComponent->targetAnimatorTrans : nullptr;
            const Vec3 above = (body ? body->position() : ally->getCurPosition()) + kUp * kAuraEffectHeight;
            EffectsManager::PlayEff(ally->objectGid, grape().ranBufId, {}, above, body);
        }
        // Time is added once for each ally in the loop, not once per update. With nSkillBuffCD
        // 0.5, a step of 0.25 and three allies, the first brings the collector to 0.25, the second
        // to 0.5 and gets the buff, and the third starts again from 0 and leaves it at 0.25.
        grape().deltaBuff += clocks().delta() * FightManager::Timerate();
        if (grape().deltaBuff >= grape().nSkillBuffCD) {
            grape().deltaBuff = 0;
            if (ally->bufferComponent) ally->bufferComponent->AddBuff(grape().nBuffId);
        }
    }
    if (inRange.empty()) return;
    // Goes from the back so that erasing skips no entry: with four listed, erasing index 2 moves
    // the last one into its place, which was already checked, and the loop goes on at 1.
    for (size_t i = grape().listRangeBuffMo.size(); i-- > 0;) {
        const LifeLink<MonsterObject> listed = grape().listRangeBuffMo[i];
        const bool stays = std::any_of(inRange.begin(), inRange.end(),
                                       [&listed](const Ref<MonsterObject>& m) { return m->objectGid == listed.gid(); });
        if (stays) continue;
        // A life that has ended took its effects with it; the object may be living another one, with effects of its
        // own.
        const MonsterObject* monster = listed.ofLife();
        if (monster && !monster->isDead) EffectsManager::Remove(listed.gid());
        grape().listRangeBuffMo.erase(grape().listRangeBuffMo.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MonsterObject::GrapeStartMove() {
    // Lowered here so that the next update does not draw a new target while the grape is still on
    // its way.
    grape().CanGrapeMove = false;
    grape().GrapeMoveTarget = KindSteps::aroundSpawn(position, MonsterCfg->m_r);
    grape().GrapeMoveIng = true;
}

void MonsterObject::GrapeCountDown(const Value& /*obj*/) {
    grape().CanGrapeMove = true;
    GrapeStartMove();
}

// An arrival closes the walk and casts. The next update sees CanGrapeIdle, plays the idle and
// starts the stay countdown, whose end begins the next walk. If canAttack is already down,
// GrapeAttack returns and the aura of the earlier cast goes on.
void MonsterObject::GrapeMoveComplete() {
    if (!grape().GrapeMoveIng) return;
    grape().GrapeMoveIng = false;
    grape().CanGrapeIdle = true;
    GrapeAttack();
}

// CanGrapeMove is lowered along with the timer, since either one could start another walk.
void MonsterObject::ClearGrape() {
    grape().CanGrapeMove = false;
    grape().GrapeMoveIng = false;
    timers().remove(this, &MonsterObject::GrapeCountDown);
}

Behaviour grapeBehaviour() {
    return {
        .update = [](MonsterObject& m) { m.UpdateRangeMonsterEffect(); },
        .ownMove = [](MonsterObject& m) { KindSteps::walkWhile(m, m.grape().GrapeMoveIng); },
        .moveTarget = [](const MonsterObject& m) -> std::optional<Vec3> {
            if (m.grape().GrapeMoveIng) return m.grape().GrapeMoveTarget;
            return std::nullopt;
        },
        .arrive = [](MonsterObject& m) { m.GrapeMoveComplete(); },
        .castInPlace = [](MonsterObject& m) { m.GrapeAttack(); },
        // Up again, it may cast once more; the plain end of a get-up still runs, or it would be held still for good.
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                // Giving canAttack back also pauses the aura, until the next GrapeAttack takes it
                // away again.
                if (state == EAnimatorState::GetUpProne || state == EAnimatorState::GetUpSupine) m.canAttack(true);
                return false;
            },
        .blownUp = [](MonsterObject& m) { EffectsManager::Remove(m.objectGid); },
        .clearAtRemoval = [](MonsterObject& m) { m.ClearGrape(); },
    };
}

GrapeState& MonsterObject::grape() {
    return state<GrapeState>();
}

const GrapeState& MonsterObject::grape() const {
    return state<GrapeState>();
}

}  // namespace GameWorld::GameScripts::GameObjects
