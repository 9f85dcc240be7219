/*
 * Gives an actor its fighting parts: animation, skills, buffs, shield and stand points. Once the
 * model is there, onLoadObjectPrefabed makes the components and onInitObject schedules the move to
 * the spawn position. An animator controller arrives separately through changeAnimator; until it
 * is in place, playAnimation only records the wanted state in curState, and replayState starts it
 * afterwards. PlaySkill picks the states of a skill, while onAttackRealStart does the actual cast
 * of curSkill. Timers drive several of these steps, so onRemove has to cancel them before the
 * object is used again.
 */
#include "fight/actors/FightObject.h"

#include <cmath>
#include <numbers>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/buffs/BufferObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillComponent.h"
#include "fight/weapons/SkillObject.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "monsters/MonsterQteManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Timers.h"
#include "platform/services/Haptics.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kPositionDelay = 0.2f;
/// After a new controller, the wanted state is played again once it has settled.
constexpr float kReplayDelay = 0.01f;
// Stand points at this distance or farther are not offered by GetPath.
constexpr float kStandPointReach = 100;

// The shield is looked up by buff id, paralysis by buff mode, so these two numbers are of
// different kinds.
constexpr int kShieldBuff = 9;
constexpr int kParalysedMode = 4;

}  // namespace

// The offset is added to where the owner is now, so a stand point moves along with its actor.
Vec3 FightObject::PathHelper::GetPos() const {
    return owner ? owner->getCurPosition() + pos : pos;
}

void FightObject::onUpdate() {
    BaseObject::onUpdate();
    if (bufferComponent) bufferComponent->update();
}

void FightObject::onRemove() {
    // The components are kept for the next life, so the animator's is told of the removal instead
    // of being dropped.
    if (animatorComponent) animatorComponent->onRemove();
    _base_att.clear();
    // Until a controller is in place again, playAnimation must only record states.
    initanictrcple = false;
    isInitedPosition = false;
    // Whatever is pending belongs to this life, and must not reach the next one.
    timers().remove(this, &FightObject::qteTimeUp);
    timers().remove(this, &FightObject::ondelaySetPos);
    timers().remove(this, &FightObject::replayState);
    timers().remove(this, &FightObject::onLoopEnd);
    // PlaySkill refuses to cast while loopani is set, so a value left over from this life would
    // block skills in the next.
    loopani.reset();
    specialMd.clear();
    BaseObject::onRemove();
}

bool FightObject::onTakeDamage(Ref<BaseObject>, int damage, const Collision*, Handle<Collider>) {
    BufferObject* shield = hasShield();
    if (!shield || shield->shield <= 0) return true;
    shield->shield -= damage;
    // With 30 left, a hit of 50 leaves -20: the buff goes, and the 20 too many are not passed on,
    // since the answer is still false.
    if (shield->shield < 1) bufferComponent->Remove(shield->bufferid);
    return false;
}

void FightObject::onLoadObjectPrefabed(Node& model) {
    // A model of another resource has other parts, so what worked the old one is made anew.
    if (animatorComponent && !animatorComponent->belongsTo(model)) {
        // The puppet component goes together with the animator's; both are made again below for
        // the new model.
        animatorComponent = nullptr;
        puppetComponent = nullptr;
    }
    if (!animatorComponent) animatorComponent = makeRef<AnimatorComponent>(*this);
    if (isActivePuppet && !puppetComponent) puppetComponent = makeRef<PuppetComponent>(*this);
    // The skill and buff components outlive a change of model. The hit handlers are therefore set
    // only when the skill component is made, not on each load.
    if (!skillComponent) {
        skillComponent = makeRef<SkillComponent>(this);
        skillComponent->onHitBaseObjectAction = {
            this, [this](const Collision* collision, Ref<BaseObject> skill, Ref<BaseObject> hit, bool dele,
                         Handle<Collider> collider) { onSkillHitObject(collision, skill, hit, dele, collider); }};
        skillComponent->onHitGameObjectAction = {
            this, [this](const Collision* collision, Ref<BaseObject> skill, Handle<Node> hit, bool dele,
                         Handle<Collider> collider) { onSkillHitObject(collision, skill, hit, dele, collider); }};
    }
    if (!bufferComponent) bufferComponent = makeRef<BufferComponent>(this);
    onInitObject();
    // Activation comes last, once the components exist and onInitObject has set rotation and
    // scale.
    baseObject->setActive(visible);
}

// The clips are prepared before the flag is raised, because from then on playAnimation really
// starts states.
void FightObject::AnimatorControllerInitComple() {
    animatorComponent->InitAnimatorClips();
    initanictrcple = true;
}

void FightObject::onInitObject() {
    // onLoaded has just put the shell far out of sight, and it stays there until this timer fires.
    timers().after(kPositionDelay, this, &FightObject::ondelaySetPos);
    baseObject->setEulerAngles(angle);
    baseObject->setLocalScale(Vec3(scale));
    isDead = false;
}

void FightObject::ondelaySetPos() {
    isInitedPosition = true;
    // An actor that died during the delay is not brought to its spawn point.
    if (!isDead) baseObject->setPosition(position);
}

void FightObject::onSkillHitObject(const Collision* collision, Ref<BaseObject> orig, Ref<BaseObject> hitobj, bool dele,
                                   Handle<Collider> collider) {
    const auto* skill = dynamic_cast<SkillObject*>(orig.get());
    const bool comesBack = skill && skill->SkillCfg && skill->SkillCfg->goback;
    // A projectile whose config has goback set survives the hit even when dele asks for its
    // removal, as it still has to fly back.
    if (dele && !comesBack) FightManager::RemoveObject(orig);
    if (!hitobj) return;
    const int damage = FightManager::DamageCalculate(orig, hitobj, collision, 0, 0);
    hitobj->onTakeDamage(orig, damage, collision, collider);
}

void FightObject::onSkillHitObject(const Collision*, Ref<BaseObject> orig, Handle<Node>, bool dele, Handle<Collider>) {
    auto* skill = dynamic_cast<SkillObject*>(orig.get());
    // On scenery a goback projectile gets TakeHit instead of removal, whatever dele says.
    if (skill && skill->SkillCfg && skill->SkillCfg->goback) return skill->TakeHit();
    if (dele) FightManager::RemoveObject(orig);
}

bool FightObject::playAnimation(EAnimatorState state, bool reset, int lay) {
    if (!initanictrcple) {
        // The wish is kept in curState and the answer is false; assignController has replayState
        // play it later.
        curState = state;
        return false;
    }
    const Handle<Animator> animator = animatorComponent ? animatorComponent->TargetAnimator : nullptr;
    // Asking again for the current state does nothing unless reset is set, so a repeated call does
    // not restart the clip.
    if (!animator || (state == curState && !reset)) return false;
    Log::info("playAnimation2:{},{},id = {}", nameOfState(state), reset, InstanceID());
    curState = state;
    // play jumps to the start of the state at once. Without reset only the "State" parameter
    // changes, and the controller's own transitions do the rest.
    if (reset) animator->play(nameOfState(state), lay, 0);
    animatorComponent->SetAnimatorInt("State", static_cast<int>(state));
    return true;
}

void FightObject::UpdateAnimatorSpeed(bool isauto, float speed) {
    const Handle<Animator> animator = animatorComponent ? animatorComponent->TargetAnimator : nullptr;
    if (!animator || animator->speed == speed) return;
    // A frozen fight wins over both ways of choosing a speed.
    if (FightManager::TimePause || FightManager::PauseOther) {
        animator->speed = 0;
    } else if (isauto) {
        // A base speed of 400 raised to a live value of 600 plays the clips at 1.5. The casts keep
        // the division from being cut to a whole number.
        const int base = getBaseAttValue(kSpeed);
        // An actor that has no speed of its own keeps its clips' pace.
        animator->speed = base != 0 ? static_cast<float>(getAttValue(kSpeed)) / static_cast<float>(base) : 1.0f;
    } else {
        animator->speed = speed;
    }
}

void FightObject::PauseAnim(bool pause) {
    if (animatorComponent) animatorComponent->BoolPauseAnim(pause ? 0 : 1);
}

void FightObject::onQTESkilltEnd(int) {
    // The data is read before destroy is called for the same gid, since the attack speed is reset
    // only if this QTE had an ap above 0.
    const auto* qte = MonsterQteManager::getQteData(objectGid);
    if (qte && qte->ap > 0 && animatorComponent) animatorComponent->SetAnimatorFloat("AttSpeed", 1);
    MonsterQteManager::destroy(objectGid);
}

void FightObject::onAttackRealStart(int, const IntList&) {
    // Needs a loaded actor, as skillComponent is first made in onLoadObjectPrefabed.
    skillComponent->playSkill(curSkill, {});
    if (const int effect = SkillComponent::getEff(curSkill); effect > 0) EffectsManager::PlayEff(objectGid, effect);
    const GunCfg::C_g_cfg* gun = GunManager::Instance()._curGunCfg;
    // shake counts from 1, with 0 for no vibration, so a shake of 1 becomes haptic kind 0.
    if (gun && gun->shake > 0) haptics().play(static_cast<HapticKind>(gun->shake - 1));
}

bool FightObject::isEnemy(const FightObject* fv) const {
    // Camp 0 is nobody's enemy: 1 against 2 is true, 0 against 2 and 1 against 1 are false, and so
    // is a null fv.
    return fv && fv->camp != camp && fv->camp != 0 && camp != 0;
}

bool FightObject::isParalysis() const {
    return bufferComponent && bufferComponent->hasValidByMd(kParalysedMode);
}

BufferObject* FightObject::hasShield() const {
    return bufferComponent && bufferComponent->hasValid(kShieldBuff) ? bufferComponent->GetBuffer(kShieldBuff)
                                                                     : nullptr;
}

Vec3 FightObject::getCurPosition() const {
    // The animated node comes first because animation can carry the model away from its shell.
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        return animatorComponent->targetAnimatorTrans->position();
    }
    return baseObject ? baseObject->position() : kZero;
}

Vec3 FightObject::GetForward() const {
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        return animatorComponent->targetAnimatorTrans->forward();
    }
    // Without a model the answer is the zero vector, which has no direction and can't be
    // normalised.
    return loadObject ? loadObject->forward() : kZero;
}

void FightObject::changeAnimator(int id) {
    // The flag drops before the load starts, so states asked for while waiting are recorded and
    // played on the new controller.
    initanictrcple = false;
    _animatorControllID = id;
    const std::string address = getAnimatorPath(id);
    if (const Ref<AnimatorController> pooled = Pool::getItemByClass<AnimatorController>(address)) {
        return assignController(pooled);
    }
    // The id travels along as the load's data and comes back for the warning; life tells on
    // arrival whether this actor's life is still the same.
    const auto arrive = [self = Ref<FightObject>(this), address, life = LifeLink<FightObject>(*this)](
                            const Value& asset, const Value& data) {
        self->onControllerArrived(asset, data, address, life);
    };
    AssetProxy::Load(address, id, {this, arrive});
}

void FightObject::onControllerArrived(const Value& asset, const Value& id, const std::string& address,
                                      const LifeLink<FightObject>& life) {
    const Ref<AnimatorController> controller = asset.ref<AnimatorController>();
    if (!controller) {
        Log::warning("animtor加载失败:{}", id.toInt());
        return;
    }
    if (!life || !animatorComponent) {
        // A controller that comes too late goes into the pool under its address, where the next
        // changeAnimator for that address finds it.
        Pool::recover(address, controller);
        return;
    }
    assignController(controller);
}

void FightObject::assignController(Ref<AnimatorController> controller) {
    // The controller is set first, because AnimatorControllerInitComple works on the clips that
    // come with it.
    if (animatorComponent->TargetAnimator) animatorComponent->TargetAnimator->setController(std::move(controller));
    AnimatorControllerInitComple();
    timers().after(kReplayDelay, this, &FightObject::replayState);
}

void FightObject::replayState() {
    // reset must be true here: the state to play is already curState, and playAnimation would
    // otherwise turn it down.
    playAnimation(curState, true, 0);
}

EAnimatorState FightObject::getAnimatorIdByName(std::string_view name) {
    // The map is static, so the first call of any actor fills it for all of them, with the 65
    // states from Idle to Dodge_Jump_Right.
    if (animationbyname.empty()) {
        for (int number = 0; number <= static_cast<int>(EAnimatorState::Dodge_Jump_Right); ++number) {
            const auto state = static_cast<EAnimatorState>(number);
            animationbyname.emplace(nameOfState(state), state);
        }
    }
    const auto found = animationbyname.find(name);
    return found != animationbyname.end() ? found->second : EAnimatorState::Null;
}

void FightObject::PlaySkill(int skillid, bool reset) {
    // While a front state loops, further casts are ignored and curSkill keeps the running skill.
    if (loopani) return;
    curSkill = skillid;
    // Before its model has come an actor has nothing to cast with.
    if (!skillComponent) return;
    const int front = skillComponent->getFanimatId(skillid);
    const int main = skillComponent->getAnimatorid(skillid);
    const float loopTime = skillComponent->getlooptime(skillid);

    const int qte = SkillComponent::GetSkillQte(skillid);
    if (qte > 0 && getObjectTypeString() == "Monster") MonsterQteManager::initQte(objectGid, qte);

    // Numbers below 1 mean that no state is given, so Idle, number 0, can't serve as a skill's
    // state.
    if (main < 1) {
        Log::warning("【{}】技能未指定动画", skillid);
    } else if (front < 1) {
        playAnimation(static_cast<EAnimatorState>(main), reset, 0);
    } else {
        // With front 15 and main 16, Attack_loop plays now and Attack_end is remembered. onLoopEnd
        // is called after loopTime; with a loopTime of 0 no timer ends the loop.
        loopani = Loopani{static_cast<EAnimatorState>(front), static_cast<EAnimatorState>(main)};
        skillComponent->AdvancingHandle(skillid);
        playAnimation(static_cast<EAnimatorState>(front), reset, 0);
        if (loopTime > 0) timers().after(loopTime, this, &FightObject::onLoopEnd);
    }

    if (!MonsterQteManager::hasQte(objectGid)) return;
    onQTESkilltStart(skillid);
    const float qteTime = MonsterQteManager::getQTETime(objectGid);
    if (qteTime > 0) {
        // skillid is handed to qteTimeUp, which passes it to onQTESkilltEnd. Without a positive
        // time the QTE ends right after it has started.
        timers().add(qteTime, 1, {this, &FightObject::qteTimeUp}, {.param = skillid, .scaled = true});
    } else {
        onQTESkilltEnd(skillid);
    }
}

void FightObject::InitPathPoint(int pathid) {
    const auto& paths = GlobalConfigManager::FightCfg2()->path;
    // Valid ids run from 1 to size - 1. For any other id the present stand points stay as they
    // are.
    if (pathid <= 0 || !paths || pathid >= paths.size()) return;
    PathPoints.clear();
    const float heading = baseObject ? baseObject->localEulerAngles().y : 0;
    for (const FightCfg::C_f_path& point : paths[pathid].rows()) {
        // The heading is taken out once, here: angle 120 with heading 30 and radius 2 gives the
        // offset (0, 0, 2). If the actor turns later, the points do not turn with it.
        const float a = (point.angle - heading) * std::numbers::pi_v<float> / 180;
        const Ref<PathHelper> helper = makeRef<PathHelper>();
        helper->owner = this;
        helper->pos = {point.radius * std::cos(a), 0, point.radius * std::sin(a)};
        PathPoints.push_back(helper);
    }
}

Ref<FightObject::PathHelper> FightObject::GetPath(Vec3 pos) const {
    Ref<PathHelper> nearest;
    float best = kStandPointReach;
    for (const Ref<PathHelper>& point : PathPoints) {
        // Taken points are skipped, but the one returned is not marked; setting occ is left to the
        // caller.
        if (point->occ) continue;
        const float distance = glm::distance(point->GetPos(), pos);
        // The strict comparison means that of two equally near points the earlier one wins.
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

}  // namespace GameWorld::GameScripts::GameObjects
