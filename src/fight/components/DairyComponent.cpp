/*
 * Chooses between idling, grazing and a hit by comparing game time with three deadlines: hittime,
 * _lastTime and eating. A tap is looked at first in each frame, and until hittime has passed
 * nothing else may change the state.
 */
#include "fight/components/DairyComponent.h"

#include "fight/components/CarbComponent.h"
#include "frame/sound/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"

namespace GameWorld::GameScripts::GameObjects {

namespace {

constexpr float kFirstTapAfter = 0.14f;
constexpr float kTapPause = 0.5f;
constexpr float kGrazing = 5;
/// Grazing lasts this long before the next one may be drawn.
constexpr float kGrazingClip = 5.3f;

}  // namespace

void DairyComponent::configure(const Element& description) {
    eatRandTime = description.number("eatRandTime", eatRandTime);
}

void DairyComponent::onStarted() {
    _lastState = EAnimatorState::Null;
    _animator = node().findComponentInChildren<Animator>(Search::All);
    setState(EAnimatorState::Idle);
    hittime = kFirstTapAfter;
    _lastTime = clocks().time() + rng().real(1, eatRandTime);
}

void DairyComponent::onUpdate() {
    const float now = clocks().time();
    if (now > hittime && tappedOnChapterMap(node())) {
        setState(EAnimatorState::Hit2);
        SoundManager::play("Monster_Milk");
        // Zero counts as long past, so idling resumes after the pause unless a grazing is due.
        eating = 0;
        hittime = now + kTapPause;
    }
    if (now < hittime) return;
    if (now > _lastTime) {
        setState(EAnimatorState::Idle2);
        // With eatRandTime 3 the next grazing falls 6.3 to 8.3 seconds from now, after this one
        // has ended at 5.
        _lastTime = now + rng().real(1, eatRandTime) + kGrazingClip;
        eating = now + kGrazing;
    } else if (now > eating) {
        setState(EAnimatorState::Idle);
    }
}

void DairyComponent::setState(EAnimatorState state) {
    // onUpdate asks for the same state frame after frame; only a change reaches the animator.
    if (state == _lastState) return;
    _lastState = state;
    if (_animator) _animator->setInt("State", static_cast<int>(state));
}

REGISTER_COMPONENT(DairyComponent);

}  // namespace GameWorld::GameScripts::GameObjects
