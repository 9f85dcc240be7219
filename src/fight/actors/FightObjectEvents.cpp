/*
 * Turns the integer lists carried by animation events into fight actions: index 1 holds the kind,
 * and the values after it are the arguments. dispatchAnimatorEvent handles attacks, reloads and
 * mount points, and passes other kinds to onAnimatorEventBack, which plays sounds. For a blow,
 * attIndex is set before the attack handler runs.
 */
#include "data/config/AnimationCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "fight/actors/FightObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/weapons/GunManager.h"
#include "frame/sound/NewSoundManager.h"
#include "monsters/MonsterQteManager.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

enum EventKind {
    kAttackStart = 4,
    kReload = 8,
    kBlow = 16,
    kSecondBlow = 23,
    kWeakPointSpeed = 100,
    kRememberPoint = 101,
    kSound = 103,
};

enum ReloadStep { kReloadBegins = 1, kMagazineIn = 2 };

}  // namespace

void FightObject::dispatchAnimatorEvent(const IntList& param) {
    if (!param) return;
    switch (param[1]) {
        case kAttackStart: return onAttackStatr();
        case kReload:
            if (param.valueOr(2) == kReloadBegins) onReloadStart();
            // Bullets come at this later step, so an animation broken off before it adds none
            // here.
            if (param.valueOr(2) == kMagazineIn) GunManager::Instance().addBullet();
            return;
        case kBlow:
        case kSecondBlow: attIndex = param.valueOr(2); return onAttackRealStart(param[1], param);
        case kWeakPointSpeed: return useWeakPointAttackSpeed();
        case kRememberPoint:
            if (const Handle<Node> point = GetObjectPendant(static_cast<BodyPoint>(param[3]))) {
                // Stores where the mount point is at this moment. If the model lacks the point,
                // the slot keeps its earlier content.
                aniPoint[param[2]] = point->position();
            }
            return;
        default: return onAnimatorEventBack(param);
    }
}

void FightObject::onAnimatorEventBack(const IntList& param) {
    if (param[1] != kSound) return;
    const std::string& sound = GlobalConfigManager::AnimationCfg2()->auds[param[2]];
    if (!sound.empty()) SoundId = NewSoundManager::Instance().playSound(sound);
}

void FightObject::useWeakPointAttackSpeed() {
    const MonsterQteManager::QteAssist* qte = MonsterQteManager::getQteData(objectGid);
    // A speed of 0 or less is not applied, and the animator keeps the one it has.
    if (qte && qte->ap > 0 && animatorComponent) animatorComponent->SetAnimatorFloat("AttSpeed", qte->ap);
}

}  // namespace GameWorld::GameScripts::GameObjects
