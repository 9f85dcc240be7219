/*
 * Places a loaded effect, starts its particles and sound, and ends it after its play time.
 * onLoadObjectPrefabed does the setup in order: mount point, optional aim at the owner's animation
 * points, scale, offset, then Play; refResh runs the same path again on a model already loaded.
 * Afterwards the follow mode decides the movement: an attached effect goes along as a child node,
 * one kept before its mount is moved in onUpdate, and others are not moved here. Stop drops the
 * cached mount point, so the next start looks it up afresh.
 */
#include "fight/effects/EffectObject.h"

#include "fight/actors/FightObject.h"
#include "fight/actors/PlayerObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/CameraManager.h"
#include "frame/sound/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/render/Particles.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// Follow modes of the effect table.
constexpr int kAttached = 1;
constexpr int kBeforeMount = 2;

constexpr float kAnimationPointReach = 1.2f;
constexpr float kBeforeMountDistance = 1.3f;

}  // namespace

std::string EffectObject::getResLoadPath() const {
    return fmt::format("Effect/{0}/Effect_{0}.prefab", objectResid);
}

void EffectObject::placeAtMountPoint(BaseObject* owner) {
    if (mp.empty()) {
        // A zero position counts as not given, so the effect stays where it is.
        if (position != kZero) baseObject->setPosition(position);
    } else {
        if (!mpTrans) {
            if (effcfg->cma) {
                if (const Handle<Camera> camera = CameraManager::MainCamera()) {
                    mpTrans = UObjectHelper::FindInChildren(&camera->node(), mp);
                }
            } else if (owner) {
                mpTrans = owner->GetObjectPendant(mp);
            }
        }
        if (mpTrans) {
            if (follow == kBeforeMount) {
                const Ref<PlayerObject>& player = FightManager::_player;
                const Vec3 toward = player ? player->getCurPosition() : mpTrans->position();
                // Taken once, at placement: later the effect keeps this direction from the mount
                // even if the player walks away.
                initdir = normalized(toward - mpTrans->position());
                baseObject->setPosition(mpTrans->position());
            } else if (follow == kAttached) {
                if (baseObject->parent() != mpTrans) {
                    baseObject->setParent(mpTrans);
                    baseObject->setLocalPosition(kZero);
                    baseObject->setLocalRotation(kNoRotation);
                }
            } else {
                baseObject->setPosition(mpTrans->position());
            }
        } else {
            baseObject->setPosition(position);
        }
    }
}

void EffectObject::onLoadObjectPrefabed(Node& model) {
    UObjectHelper::Normalize(baseObject);
    // A flag rather than a test for an empty list, so a model without particles is not searched
    // again.
    if (!particlesFound_) {
        particleSystem = model.componentsInChildren<Particles>(Search::All);
        particlesFound_ = true;
    }
    Ref<BaseObject> owner = ownergid != 0 ? FightManager::GetObjectByGid(ownergid) : nullptr;
    // Loading may finish after the owner has gone or the manager has dropped the effect, and then
    // it is removed without playing. An ownergid of 0 means no owner is needed.
    if (ownergid != 0 && (!owner || owner->isDisposed || !EffectsManager::HasEff(*this))) {
        FightManager::RemoveObject(Ref<BaseObject>(this));
        return;
    }

    placeAtMountPoint(owner.get());

    const auto* actor = dynamic_cast<const FightObject*>(owner.get());
    if (actor && effcfg->atrk && actor->aniPoint.size() >= 2 && mpTrans) {
        const Vec3 a = actor->aniPoint.begin()->second;
        const Vec3 b = std::next(actor->aniPoint.begin())->second;
        const float angle = angleBetween(a, b);
        const Vec3 d = normalized(a - mpTrans->position());
        baseObject->setPosition(mpTrans->position() + kAnimationPointReach * d);
        // A random roll from the table replaces the one that follows the angle between the two
        // points; for 30 degrees between them the fixed roll is -30.
        const float roll =
            effcfg->randraotate ? rng().real(effcfg->randraotate.valueOr(1), effcfg->randraotate.valueOr(2)) : -angle;
        baseObject->setLocalRotation(angleAxis(roll, kForward));
    }

    if (effcfg->randscale) {
        baseObject->setLocalScale(Vec3(rng().real(effcfg->randscale.valueOr(1), effcfg->randscale.valueOr(2))));
    } else {
        baseObject->setLocalScale(Vec3(scale));
    }
    // Added after the placement steps, because they overwrite the position.
    baseObject->setLocalPosition(baseObject->localPosition() + effcfg->offset);
    if (!baseObject->isActive()) baseObject->setActive(true);
    Play();
}

void EffectObject::Play() {
    if (!audio.empty()) SoundManager::play(audio);
    isPlaying_ = true;
    for (const Handle<Particles>& particles : particleSystem) {
        if (particles) particles->play();
    }
    if (ptime > 0) {
        // A replay gets its full time; the timer of an earlier start would otherwise cut it short.
        timers().remove(this, &EffectObject::PlayedBack);
        timers().add(ptime, 1, {this, &EffectObject::PlayedBack});
    }
}

void EffectObject::Stop() {
    timers().remove(this, &EffectObject::PlayedBack);
    for (const Handle<Particles>& particles : particleSystem) {
        if (particles) particles->stop();
    }
    mpTrans = nullptr;
    isPlaying_ = false;
    EffectsManager::Remove(*this, false);
}

void EffectObject::PlayedBack(const Value&) {
    Stop();
}

void EffectObject::refResh() {
    if (loadObject) onLoadObjectPrefabed(*loadObject);
}

void EffectObject::onRemove() {
    // A timer left behind would call PlayedBack on a removed effect.
    timers().remove(this, &EffectObject::PlayedBack);
    isPlaying_ = false;
    // Removed with the scene, it must not stay listed as a live instance.
    if (EffectsManager::Instances* live = EffectsManager::GetObjectEffects(ownergid, effid)) {
        std::erase_if(*live, [this](const Ref<EffectObject>& e) { return e == this; });
    }
    BaseObject::onRemove();
}

void EffectObject::onUpdate() {
    BaseObject::onUpdate();
    if (follow == kBeforeMount && mpTrans && baseObject) {
        baseObject->setPosition(mpTrans->position() + kBeforeMountDistance * initdir);
    }
}

}  // namespace GameWorld::GameScripts::GameObjects
