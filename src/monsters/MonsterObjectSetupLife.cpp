// The data of one life: what a new object starts with, and the reset that makes a pooled one start the same.
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Boomer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"

namespace GameWorld::GameScripts::GameObjects {

MonsterObject::MonsterObject() {
    WalkSpeedHash = Animator::hashOf("WalkSpeed");
}

void MonsterObject::resetLife() {
    // Timers and tweens of the last life must not reach this one.
    timers().removeAll(this);
    tweens().kill(this);

    releaseStandPoint();
    resetTopic<MonsterLifeRecord>();
    resetTopic<MonsterLifeEntry>();
    resetTopic<MonsterLifeEmergence>();
    resetTopic<MonsterLifePendant>();
    resetTopic<MonsterLifeHitPoints>();
    resetTopic<MonsterLifeMoving>();
    resetTopic<MonsterLifeAi>();
    resetTopic<MonsterLifePhases>();
    resetTopic<MonsterLifeElude>();
    resetTopic<MonsterLifeDefence>();
    // The actor's own flags of a death.
    strds = 0;
    isDead = false;
    isDeathing = false;
    resetKindFields();
}

void MonsterObject::releaseStandPoint() {
    // A stand point held in the last life is given back, or no one could take it again.
    if (PathPoint && PathPoint->occOwner.get() == this) {
        PathPoint->occ = false;
        PathPoint->occOwner = nullptr;
    }
}

void MonsterObject::resetKindFields() {
    // The special kinds start each life with new state, but a boomer that once landed tilted keeps its longer ground
    // ray for the rest of the object's lives.
    const BoomerState* boomer = kindStates_.find<BoomerState>();
    const std::optional<float> groundRay = boomer ? std::optional(boomer->fScale) : std::nullopt;
    kindStates_.clear();
    if (groundRay) kindStates_.get<BoomerState>().fScale = *groundRay;
}

}  // namespace GameWorld::GameScripts::GameObjects
