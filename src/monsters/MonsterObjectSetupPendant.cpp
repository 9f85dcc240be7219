// The pendant: a small model of its own on a mount of the monster, animated with it, and taken off at the end.
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PendantController.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "monsters/MonsterObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/Preferences.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/NodeTweens.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using State = EAnimatorState;

// Pendant types.
constexpr int kShownWithAim = 1;
// CanThrough compares the same config field with a constant of its own in the elude code, so the
// two values must change together.
constexpr int kHiddenUntilHeadElude = 2;
constexpr int kOnTheGround = 3;
constexpr int kKeepsItsLook = 4;

// Pendant ids with broken effects of their own.
constexpr int kPendantBreaksAtHit = 1;
// Ids are compared with pend.id and the types above with pend.type. Both ranges contain 1 and 2,
// so mixing them up would still compile.
constexpr int kPendantShowsBarWhenBroken = 2;

constexpr float kPooledPendantSync = 0.03f;
constexpr float kPendantShowDelay = 0.05f;
constexpr float kFlyHeight = 10;
constexpr float kFlyTime = 2;
constexpr const char* kThreshold = "_Threshold";

// The address is also the pool key: onLoadPendant looks a model up by it and recoverBallute
// returns it under it. Id 7 gives "Actor/Prefabs/Pendant/7/A_P_Pendant_7.prefab".
std::string pendantAddress(int id) {
    return fmt::format("Actor/Prefabs/Pendant/{0}/A_P_Pendant_{0}.prefab", id);
}

}  // namespace

void MonsterObject::onLoadPendant(int pendid) {
    if (pendid < 1 || isDead) return;
    const std::string address = pendantAddress(pendid);
    if (const Handle<Node> pooled = Pool::getItemByClass<Node>(address)) {
        pendantObject = pooled;
        initPendant(true);
        return;
    }
    // The link is made when the load is requested, so that the arrival can tell whether the
    // monster is still in the life that asked for the model.
    const auto arrive = [this, life = LifeLink<MonsterObject>(*this)](const Value& uobj, const Value& data) {
        onPendantLoaded(uobj.handle<Node>(), data, life);
    };
    AssetProxy::Load(address, address, {this, arrive});
}

void MonsterObject::onPendantLoaded(Handle<Node> uobj, const Value& data, const LifeLink<MonsterObject>& life) {
    if (!uobj) {
        Log::warning("资源加载失败:{}", getResLoadPath());
        return;
    }
    // The model may arrive after death or after the object was reused. It then goes to the pool
    // under its address instead of being attached to the wrong life.
    if (isDead || !life) {
        uobj->setActive(false);
        SceneProxy::AddObjectToNode(SceneProxy::kRecycleNode, uobj, false, false);
        Pool::recover(data.valueOr<std::string>({}), uobj);
        return;
    }
    pendantObject = uobj;
    initPendant(false);
}

void MonsterObject::initPendant(bool pool) {
    if (!MonsterCfg || !MonsterCfg->pend || !pendantObject) return;
    const CfgByClass::MonsterCfg::C_m_cfg_pend& pend = *MonsterCfg->pend;
    if (pendcontroll) pendcontroll->MountList.clear();
    // Type 2 and the scripted opening monster start with the pendant hidden. For type 2,
    // pendPlayAnimation brings it up later.
    pendantObject->setActive(pend.type != kHiddenUntilHeadElude && monsterid != kMonsterScriptedOpening);
    if (pend.type != kOnTheGround) {
        pendantObject->setLayer(LayerHelper::Idx_Enemy);
        UObjectHelper::SyncLayer(pendantObject);
    }
    // A mount named in the config wins over the standard pendant mount. If neither lookup finds a
    // node, the pendant keeps its current parent.
    pendantPoint = pend.n ? GetObjectPendant(std::string(pend.n)) : GetObjectPendant(BodyPoint::Pendant);
    if (pendantPoint) {
        pendantObject->setParent(pendantPoint, Keep::Local);
        UObjectHelper::Normalize(pendantObject);
    }
    pendanimator = pendantObject->findComponentInChildren<Animator>(Search::All);
    pendanRenderer = pendantObject->findComponentInChildren<Renderer>(Search::All);
    // This material is kept so that recoverBallute can put it back on the renderer before the
    // model is pooled.
    pendanmaterial = pendanRenderer ? pendanRenderer->sharedMaterial() : nullptr;
    if (pendanmaterial && pendanmaterial->hasProperty(kThreshold)) pendanmaterial->setFloat(kThreshold, 1);
    if (pendanimator && (pend.type == kShownWithAim || pend.type == kOnTheGround || pend.type == kKeepsItsLook)) {
        // A pooled model gets its state 0.03 s later, while a newly loaded one gets it at once.
        if (pool) {
            timers().add(kPooledPendantSync, 1, {this, &MonsterObject::syncPooledPendant},
                         {.scaled = true, .rate = &FightManager::Timerate});
        } else {
            syncPooledPendant();
        }
    }
    if (pend.type == kShownWithAim) PlayPendEffect();
}

void MonsterObject::syncPooledPendant() {
    // Until emergence has ended the pendant follows anistate, and after that curState.
    pendPlayAnimation(emergeEnd ? curState : static_cast<State>(anistate));
}

// The pendant follows the body's states here, and two of them also switch the blood display for
// pendant id 2. The state number goes to the animator's "State" parameter, except for Idle, which
// returns early.
void MonsterObject::pendPlayAnimation(EAnimatorState state, float /*time*/, bool /*sys*/) {
    if (!pendanimator || !MonsterCfg || !MonsterCfg->pend) return;
    const CfgByClass::MonsterCfg::C_m_cfg_pend& pend = *MonsterCfg->pend;
    const bool shown = pendantObject && pendantObject->isActive();
    if (state == State::Elude_loop && shown && pend.id == kPendantShowsBarWhenBroken) showBlood(false, true);
    if (state == State::Idle) {
        if (shown && pend.type == kHiddenUntilHeadElude) pendantObject->setActive(false);
        return;
    }
    // The bar hidden in Elude_loop comes back only for a monster that has lost hit points. At full
    // health it stays hidden.
    if (state == State::Elude_end && shown && pend.id == kPendantShowsBarWhenBroken && hp() < maxhp) {
        showBlood(true, true);
    }
    // A hidden pendant is shown 0.05 s later, with the requested state carried in the timer's
    // param. The scripted opening monster is excluded, so its pendant stays hidden here.
    if (pendantObject && !pendantObject->isActive() && monsterid != kMonsterScriptedOpening) {
        timers().add(kPendantShowDelay, 1, {this, &MonsterObject::showPendantLater},
                     {.param = static_cast<int>(state), .scaled = true, .rate = &FightManager::Timerate});
    }
    pendanimator->setInt("State", static_cast<int>(state));
}

void MonsterObject::showPendantLater(const Value& state) {
    // Death or removal of the pendant can fall within the delay, so both are checked again.
    if (isDead || !pendantObject) return;
    pendantObject->setActive(true);
    SysnPendantAni(static_cast<State>(state.toInt()));
}

void MonsterObject::SysnPendantAni(EAnimatorState state) {
    if (!pendanimator) return;
    if (animatorComponent && animatorComponent->GetAnimatorPlaying(state, 0)) {
        // The pendant joins the clip at the body's own progress: if the body is 40% through, it
        // starts at 0.4 and the two stay in step. If the body is not playing that state, only the
        // parameter is set.
        pendanimator->play(nameOfState(state), 0, animatorComponent->TargetAnimator->normalizedTime(0));
    } else {
        pendanimator->setInt("State", static_cast<int>(state));
    }
}

void MonsterObject::PlayPendEffect() {
    if (!MonsterCfg || !MonsterCfg->pend || !MonsterCfg->pend->aim) return;
    const CfgByClass::MonsterCfg::C_m_cfg_pend& pend = *MonsterCfg->pend;
    if (pend.aim.size() < 2) return;
    // The third entry limits how often the effect is shown, and a list of two entries means no
    // limit. With a limit of 3, stored counts 0, 1 and 2 let it play and 3 stops it. The count is
    // kept in the preferences under the pendant id, so it is shared by all monsters with that
    // pendant.
    const int times = pend.aim.size() > 2 ? pend.aim[2] : 0;
    if (times > 0) {
        const std::string key = fmt::format("pend_{}", pend.id);
        const int shown = preferences().getInt(key, 0);
        if (shown >= times) return;
        preferences().setInt(key, shown + 1);
    }
    Vec3 point = kZero;
    if (pend.type == kShownWithAim) {
        const Handle<Node> mount = pendantMount(BodyPoint::AimEffect);
        if (!mount) return;
        point = mount->position();
    }
    // The callback collects the effect in PendantEffect, which is how RemovePendEffect finds it
    // later.
    EffectsManager::PlayEff(objectGid, pend.aim[1],
                            {this, [this](EffectObject& effect) { PendantEffect.push_back(effect); }}, point);
}

// The pendant's own mounts are looked up on it directly, so that the monster's cache of mounts keeps the monster's.
Handle<Node> MonsterObject::pendantMount(BodyPoint point) const {
    if (!pendantObject) return nullptr;
    const std::optional<std::string_view> name = PendantController::tryGetSkeletonName(bodyPointName(point));
    return name ? pendantObject->findDeep(*name) : nullptr;
}

// The mount is looked up anew for every type, but only a ground pendant is moved, to the terrain
// point at its mount.
void MonsterObject::UpdatePendantPosition() {
    if (!MonsterCfg || !MonsterCfg->pend) return;
    const CfgByClass::MonsterCfg::C_m_cfg_pend& pend = *MonsterCfg->pend;
    pendantPoint = pend.n ? GetObjectPendant(std::string(pend.n)) : GetObjectPendant(BodyPoint::Pendant);
    if (pend.type != kOnTheGround || !pendantObject || !pendantPoint) return;
    UObjectHelper::Normalize(pendantObject);
    pendantObject->setPosition(SceneProxy::PickTerrainPos(pendantPoint->position()));
}

// Id 2 plays at its own effect mount and ignores the point, id 1 plays at the point given, and
// other ids play nothing. The mount is searched on pendantObject, so this must run before the
// model is given up.
void MonsterObject::PlayPendBrokenEff(Vec3 point) {
    if (!pendantObject || !MonsterCfg || !MonsterCfg->pend || MonsterCfg->pend->brok < 1) return;
    const CfgByClass::MonsterCfg::C_m_cfg_pend& pend = *MonsterCfg->pend;
    if (pend.id == kPendantShowsBarWhenBroken) {
        if (hp() < maxhp) showBlood(true, true);
        const Handle<Node> mount = pendantMount(BodyPoint::Effect);
        EffectsManager::PlayEff(0, pend.brok, {}, mount ? mount->position() : kZero);
    } else if (pend.id == kPendantBreaksAtHit) {
        EffectsManager::PlayEff(0, pend.brok, {}, point);
    }
}

void MonsterObject::showBlood(bool blood, bool bloodUI) {
    if (!_headPanel) return;
    _headPanel->showBloodUI(bloodUI);
    _headPanel->showBloodPro(blood);
}

void MonsterObject::RemovePendEffect() {
    // The member is emptied before the loop, so removing an effect cannot disturb the list being
    // walked, and a second call finds nothing to do.
    for (const EffectLink& effect : std::exchange(PendantEffect, {})) {
        if (effect) EffectsManager::Remove(*effect, false);
    }
}

void MonsterObject::updatePendantAnimatorSpeed(float speed) {
    if (pendanimator && pendanimator->speed != speed) pendanimator->speed = speed;
}

void MonsterObject::flyPendant() {
    if (!pendantObject) return;
    if (rigidbody && rigidbody->isKinematic()) {
        rigidbody->setVelocity(kZero);
        rigidbody->setKinematic(false);
    }
    if (puppetComponent) puppetComponent->ClearForce();
    // The flag must be set before the climb ends, since recoverBallute called with dis false
    // returns at once without it. The climb is 10 units in 2 s, an even 5 per second.
    isfly = true;
    tweenHeight(*pendantObject, pendantObject->position().y + kFlyHeight, kFlyTime)
        .ease(Ease::Linear)
        .onComplete(this, [this] { recoverBallute(false, kZero, true); });
}

// Works only during a flight or when dis forces it. The model is put back in order and pooled
// first, and the pointers are cleared last because the earlier steps still use them.
void MonsterObject::recoverBallute(bool dis, Vec3 point, bool effect) {
    if (!isfly && !dis) return;
    if (pendantObject) {
        if (pendanimator) pendanimator->setInt("State", anistate);
        if (pendanRenderer && pendanmaterial) pendanRenderer->setMaterial(pendanmaterial);
        // A pendant that flew off was not broken, so the broken effect is left out even though
        // flyPendant passes effect as true.
        if (effect && !isfly) PlayPendBrokenEff(point);
        RemovePendEffect();
        SceneProxy::AddObjectToNode(SceneProxy::kRecycleNode, pendantObject, false, false);
        // When dis cuts a flight short the climb may still be running, so it is paused before the
        // node goes to the pool.
        tweens().setPaused(pendantObject.get(), true);
        pendantObject->setActive(false);
        Pool::recover(pendantAddress(MonsterCfg->pend->id), pendantObject);
        // With these pointers empty, later calls such as pendPlayAnimation and showPendantLater
        // return without touching a model that now belongs to the pool.
        pendantObject = nullptr;
        pendantPoint = nullptr;
        pendanimator = nullptr;
    }
    isfly = false;
}

}  // namespace GameWorld::GameScripts::GameObjects
