/*
 * Finds the animator in an actor's loaded model, prepares its clips and passes parameter, layer
 * and speed changes on to it. InitAnimatorClips puts timed events on the clips; when they fire,
 * AnimatorEventComonent on the animator's node takes them to the actor. Start and end callbacks go
 * instead through a listener component on that node, made on first use.
 */
#include "fight/components/AnimatorComponent.h"

#include "fight/actors/FightObject.h"
#include "fight/components/AnimatorEventComonent.h"
#include "fight/components/AnimatorListenerComponent.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

/// Seconds before a clip's end at which its end is reported.
constexpr float kEndLead = 0.01f;

}  // namespace

// Without an animator both handles stay empty, and the methods below test for that.
AnimatorComponent::AnimatorComponent(FightObject& actor)
    : TargetAnimator(actor.loadObject->findComponentInChildren<Animator>()), owner(&actor) {
    if (TargetAnimator) targetAnimatorTrans = &TargetAnimator->node();
}

void AnimatorComponent::InitAnimatorClips() {
    if (!TargetAnimator || !TargetAnimator->controller()) return;
    // Filled by the first call that finds a controller, then kept. The clips are walked on every
    // call; a repeated event is dropped in init, whose key joins clip name, time and short name.
    if (!validParameters) {
        validParameters.emplace();
        for (const auto& parameter : TargetAnimator->parameters()) {
            validParameters->insert(Animator::hashOf(parameter.name));
        }
    }
    for (AnimationClip& clip : TargetAnimator->controller()->clips()) {
        // A clip "hero@run" is registered as "run"; one without an '@' gets no events.
        const size_t at = clip.name().find('@');
        if (at != std::string::npos) registerEvents(clip, clip.name().substr(at + 1));
    }
}

void AnimatorComponent::registerEvents(AnimationClip& clip, const std::string& shortName) {
    using Events = AnimatorEventComonent;
    if (!AnimatorEvent) AnimatorEvent = &targetAnimatorTrans->findOrAddComponent<Events>();

    const AnimationCfg::Clips* table = Events::clipsOf(*owner);
    // An actor without a table part, or a clip without rows in it, still gets the end event below.
    if (const auto* events = table ? table->find(shortName) : nullptr) {
        for (const AnimationCfg::C_a& row : events->rows()) {
            // Rows count in frames: frame 15 of a clip at 30 frames a second fires at 0.5 seconds.
            // The short name ends the event's key, where onAnimatorEventBack reads it back.
            Events::init(clip, static_cast<float>(row.f) / clip.frameRate(), row.d, Events::kTableEvent, shortName);
        }
    }
    // A looping clip has no end to report.
    if (clip.loops()) return;
    const EAnimatorState state = FightObject::getAnimatorIdByName(shortName);
    // A clip of 1.2 seconds reports its end at 1.19, with its state as the data that reaches the
    // actor's onAnimatorEnd.
    Events::init(clip, clip.length() - kEndLead, state, Events::kEndEvent, shortName);
}

// The animator may sit on the model's root or deeper. AnimatorEventComonent uses this to ignore
// events from other animators, such as a carried weapon's.
bool AnimatorComponent::belongsTo(const Node& model) const {
    return targetAnimatorTrans && (targetAnimatorTrans.get() == &model || targetAnimatorTrans->isUnder(model));
}

void AnimatorComponent::onRemove() {
    // The event component caches its actor; clearing that makes it look the actor up again at the
    // next event.
    if (AnimatorEvent) AnimatorEvent->onRemove();
}

void AnimatorComponent::SetAnimatorFloat(std::string_view name, float value) {
    // This also covers a missing animator, since the node handle is set only together with the
    // animator.
    if (isActive()) TargetAnimator->setFloat(name, value);
}

void AnimatorComponent::SetAnimatorInt(std::string_view name, int value) {
    if (isActive()) TargetAnimator->setInt(name, value);
}

float AnimatorComponent::GetAnimatorFloat(std::string_view name) const {
    return isActive() ? TargetAnimator->getFloat(name) : 1;
}

void AnimatorComponent::SetAnimatorInt(Handle<Animator> animator, std::string_view name, int value) {
    if (animator) animator->setInt(name, value);
}

void AnimatorComponent::SetAnimatorFlot(Handle<Animator> animator, std::string_view name, float value) {
    if (animator) animator->setFloat(name, value);
}

void AnimatorComponent::SetAnimatorTrigger(std::string_view name) {
    // Unlike the float and int setters, this one and SetAnimatorBool also pass the value on while
    // the node is inactive.
    if (TargetAnimator) TargetAnimator->setTrigger(name);
}

void AnimatorComponent::SetAnimatorBool(std::string_view name, bool value) {
    if (TargetAnimator) TargetAnimator->setBool(name, value);
}

void AnimatorComponent::SetAnimatorLayerWeight(int layer, float weight) {
    if (!TargetAnimator) return;
    TargetAnimator->setLayerWeight(layer, weight);
    // Lowering a layer's weight does not reset curlayer; it changes only when a layer reaches 1.
    if (weight >= 1) curlayer = layer;
}

void AnimatorComponent::BoolPauseAnim(int speed) {
    if (TargetAnimator) TargetAnimator->speed = static_cast<float>(speed);
}

bool AnimatorComponent::GetAnimatorPlaying(std::string_view name, int layer) const {
    return TargetAnimator && TargetAnimator->currentState(layer) == name;
}

bool AnimatorComponent::GetAnimatorPlaying(EAnimatorState state, int layer) const {
    return GetAnimatorPlaying(nameOfState(state), layer);
}

void AnimatorComponent::SetAttackStartAction(Callback<int> action) {
    // Replaces any earlier action; without an animator the action is dropped.
    if (TargetAnimator) listener().onAttackStartAction = std::move(action);
}

void AnimatorComponent::SetAnimatorEndAction(Callback<int> action) {
    if (TargetAnimator) listener().onAnimatorEndAction = std::move(action);
}

AnimatorListenerComponent& AnimatorComponent::listener() {
    // Reuses a listener already on the node. The node handle is not tested here, so callers check
    // TargetAnimator first.
    if (!AniListener) AniListener = &targetAnimatorTrans->findOrAddComponent<AnimatorListenerComponent>();
    return *AniListener;
}

}  // namespace GameWorld::GameScripts::GameObjects
