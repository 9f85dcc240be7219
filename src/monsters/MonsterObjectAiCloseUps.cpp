/*
 * Carries out what follows a camera close-up, an arrival timeline or the end of a dance, and takes
 * monsters out of the fight. The methods are largely callbacks started by a timer, a close-up or
 * an asset load, so the monster's state may have changed since they were requested. A close-up
 * that ends has to lift the pause on the fight, and the methods that replace the monster also
 * clear the camera's follow target. A loaded timeline leads through PlayTimeLine to
 * PlayTimeLineded, which opens a shop or finishes the monster's initialisation.
 */
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/NewSoundManager.h"
#include "frame/sound/SoundManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Timers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/Camera.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

constexpr int kGuideDeathNode = 2950;
constexpr int kRefreshStartNode = 5050;
constexpr int kRefreshEndNode = 5100;
constexpr int kRefreshCloseUp = 13;
constexpr int kSummonedParam = 101;
constexpr float kSummonAhead = 0.5f;
constexpr float kSecondDeathEffectDelay = 1.1f;
constexpr float kHintDelay = 0.5f;
constexpr int kFlyingMonster = 127;
constexpr int kFlyingFallDistance = 5;
constexpr float kTimelineGrace = 0.2f;
constexpr float kDanceFade = 1.2f;
constexpr int kDanceEndEffect = 96;
constexpr float kDanceEndEffectHeight = 1.5f;
constexpr float kDanceIdleSeconds = 2;
constexpr int kFrozenMd = 1;

}  // namespace

// closestate counts the close-ups that have finished. At 0 the fight resumes and the death is
// settled; at any other value only the hint is scheduled, half a second later.
void MonsterObject::onCloseUpComplete() {
    if (closestate == 0) {
        FightManager::pause(false);
        FightManager::pauseOther(false);
        if (monsterTYpe == MonsterKind::TutorialSpring) {
            LogEventManager::sendLog(kGuideDeathNode);
            if (guideeff) EffectsManager::Remove(*guideeff, true);
            PlayEff(deadEff, objectGid);
            if (MonsterCfg && MonsterCfg->def2 > 0) {
                // The second effect follows the first by 1.1 seconds, counted at the fight's time
                // rate and not in plain time.
                timers().add(kSecondDeathEffectDelay, 1, {this, &MonsterObject::playSecondDeathEffect},
                             {.rate = &FightManager::Timerate});
            }
        }
        if (dmonster > 0) replaceAtDeath();
    } else {
        timers().after(kHintDelay, this, &MonsterObject::showDeathHint);
    }
    ++closestate;
}

void MonsterObject::playSecondDeathEffect() {
    if (MonsterCfg) PlayEff(MonsterCfg->def2, objectGid);
}

// Puts monster dmonster half a unit from here in the direction the player faces, or along kForward
// without a player. The count drops by one for the monster that leaves, and the camera lets go of
// it.
void MonsterObject::replaceAtDeath() {
    const Vec3 forward = FightManager::_player ? FightManager::_player->GetForward() : kForward;
    FightManager::SummonMonster(dmonster, false, Value(kSummonedParam), getCurPosition() + forward * kSummonAhead);
    FightManager::UpdateMonsterNum(-1);
    CloseUpManager::setFollow(nullptr);
}

void MonsterObject::showDeathHint() {
    NotificationIDsMgr::send(NotificationIDs::ID_ShowMonsterSpec, std::string("Guide_4"));
}

// Only starts the close-up; the replacement waits for onRefcom, which runs when the close-up is
// done, lifts the pause and logs the matching end node.
void MonsterObject::onRefreshMonster(const Value& /*data*/) {
    CloseUpManager::Closer(baseObject, kRefreshCloseUp, Value(MonsterCfg), {this, &MonsterObject::onRefcom}, true, true,
                           false);
    closered = true;
    nextreset = true;
    FightManager::IscloseMonster = true;
    LogEventManager::sendLog(kRefreshStartNode);
}

void MonsterObject::onRefcom() {
    CloseUpManager::setFollow(nullptr);
    FightManager::pause(false);
    FightManager::pauseOther(false);
    // The position for the replacement is read before setDead, while this monster is still in the
    // fight.
    if (MonsterCfg && MonsterCfg->refm > 0) FightManager::SummonMonster(MonsterCfg->refm, true, {}, getCurPosition());
    setDead(nullptr);
    PlayAudio();
    LogEventManager::sendLog(kRefreshEndNode);
}

// The new monster appears 2 units above this one if fly is set, otherwise 2 units along negative
// z. This one is removed last because its position is needed first.
void MonsterObject::SummonFlySpel(bool fly) {
    CloseUpManager::setFollow(nullptr);
    FightManager::pause(false);
    FightManager::pauseOther(false);
    const Vec3 at = getCurPosition() + (fly ? Vec3(0, 2, 0) : Vec3(0, 0, -2));
    FightManager::SummonMonsterWithFd(kFlyingMonster, true, {}, at, Value(kFlyingFallDistance));
    FightManager::RemoveObject(this);
}

void MonsterObject::TimeLineLoaded(const Value& obj, const Value& data) {
    const Ref<Timeline> timeline = obj.ref<Timeline>();
    const std::string address = data.is<std::string>() ? data.as<std::string>() : std::string();
    if (!timeline) {
        Log::warning("资源加载失败:{}", address);
        return;
    }
    // The monster went away while the asset was loading, so the timeline goes back to the pool
    // under its address and isn't played.
    if (isDisposed) {
        Pool::recover(address, timeline);
        return;
    }
    PlayTimeLine(timeline);
}

// The end is found by a timer and not reported by the director: a timeline of 3 seconds leads to
// PlayTimeLineded after 3.2.
void MonsterObject::PlayTimeLine(Ref<Timeline> asset) {
    if (!asset || !playableDirector) return;
    playableDirector->setTimeline(asset);
    playableDirector->play();
    SoundManager::play("Car_Coming");
    timers().after(asset->duration() + kTimelineGrace, this, &MonsterObject::PlayTimeLineded);
}

void MonsterObject::PlayTimeLineded(const Value& /*data*/) {
    // The shop car is done once its panel is up; the return keeps it out of the initialisation
    // that other kinds get here.
    if (monsterTYpe == MonsterKind::ShopCar) {
        PanelMgr::ShowPanel("DFightShopPanel", sumParam);
        NotificationIDsMgr::send(NotificationIDs::ID_TopBubbles, true);
        return;
    }
    EmergeComple();
    initanictrcple = true;
    isInitObject = true;
    FightObject::onInitObject();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateArrow);
}

// Ends the dance in two steps. isDanceOverIdle holds for the 2 seconds of idling, until
// endDanceIdle clears it and settles what comes next.
void MonsterObject::DanceOver() {
    isDance = false;
    isDanceOverIdle = true;
    playAnimation(S::Idle, true);
    if (SoundId > 0) {
        NewSoundManager::Instance().stop(SoundId, StopMode::Fade, kDanceFade);
        Log::error("~~~~~~~~~~~~~~~~~~ fade dance music SoundId {}", SoundId);
    }
    if (baseObject) {
        EffectsManager::PlayEff(objectGid, kDanceEndEffect, {},
                                baseObject->position() + Vec3(0, kDanceEndEffectHeight, 0));
    }
    timers().after(kDanceIdleSeconds, this, &MonsterObject::endDanceIdle);
}

void MonsterObject::endDanceIdle() {
    isDanceOverIdle = false;
    // A behaviour with its own step replaces the default completely. The default moves the ragdoll
    // to the puppet layer and calls SyncLayer only if the layer has changed.
    if (const auto step = behaviourOf(aiType).danceIdleEnd) {
        step(*this);
    } else if (hasActiveRagdoll()) {
        Node& ragdoll = puppetComponent->puppetController->node();
        if (ragdoll.layer() != LayerHelper::Idx_Puppet) {
            ragdoll.setLayer(LayerHelper::Idx_Puppet);
            UObjectHelper::SyncLayer(&ragdoll);
        }
    }
}

void MonsterObject::DelayRemove(const Value& /*data*/) {
    if ((monsterTYpe == MonsterKind::TutorialNails || monsterTYpe == MonsterKind::TutorialMine) && MonsterCfg &&
        MonsterCfg->def2 > 0) {
        PlayEff(MonsterCfg->def2, objectGid);
    }
    if (monsterTYpe == MonsterKind::Ordinary && hasActiveRagdoll()) {
        puppetComponent->SetPuppetMode(RagdollMode::Disabled);
        const bool frozen = bufferComponent && bufferComponent->hasValidByMd(kFrozenMd);
        // A frozen or melting body keeps its colliders. For others they go off along with the
        // ragdoll, so that the remains no longer collide with anything.
        if (!frozen && !isMelt) {
            if (collider) collider->setEnabled(false);
            if (headcollider) headcollider->setEnabled(false);
        }
    }
    FightManager::RemoveObject(this);
    recoverMaterial();
}

void MonsterObject::Sink(const Value& /*data*/) {
    FightManager::RemoveObject(this);
}

}  // namespace GameWorld::GameScripts::GameObjects
