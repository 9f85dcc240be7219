#pragma once

#include <optional>
#include <string_view>
#include <unordered_set>

#include "Game.h"
#include "fight/actors/EAnimatorState.h"
#include "platform/scene/Node.h"

namespace platform {
class AnimationClip;
class Animator;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {

class AnimatorEventComonent;
class AnimatorListenerComponent;
class FightObject;

/// Drives the animator of one actor's model, and puts the animation table's events on its clips.
/// On a model without an animator the setters do nothing.
class AnimatorComponent final : public Shared {
public:
    /// The actor's model must be loaded.
    explicit AnimatorComponent(FightObject& actor);

    /// Call it whenever the animator has been given a controller.
    void InitAnimatorClips();
    /// Lets a pooled model find its next actor.
    void onRemove();

    /// Whether it works the animator of this model; false for a model without one.
    bool belongsTo(const Node& model) const;

    /// Takes an `Animator::hashOf`. False before `InitAnimatorClips`.
    bool paramContainsValue(int hash) const { return validParameters && validParameters->contains(hash); }
    Handle<Node> TargetAnimatorObject() const { return targetAnimatorTrans; }
    Vec3 targetAnimatorPos() const { return targetAnimatorTrans->position(); }

    /// While the animator's node is inactive these set nothing, and the getter answers 1.
    void SetAnimatorFloat(std::string_view name, float value);
    void SetAnimatorInt(std::string_view name, int value);
    float GetAnimatorFloat(std::string_view name) const;

    /// For another animator, such as that of something the actor carries.
    static void SetAnimatorInt(Handle<Animator> animator, std::string_view name, int value);
    static void SetAnimatorFlot(Handle<Animator> animator, std::string_view name, float value);

    void SetAnimatorTrigger(std::string_view name);
    void SetAnimatorBool(std::string_view name, bool value);
    /// A layer at full weight becomes `curlayer`.
    void SetAnimatorLayerWeight(int layer, float weight);
    /// 0 holds the pose, 1 plays.
    void BoolPauseAnim(int speed);

    bool GetAnimatorPlaying(std::string_view name, int layer) const;
    bool GetAnimatorPlaying(EAnimatorState state, int layer) const;

    /// For the clip events "onAttackStart" and "onAnimatorEnd".
    void SetAttackStartAction(Callback<int> action);
    void SetAnimatorEndAction(Callback<int> action);

    int baselayer = 0;
    int bosslayer = 0;
    int curlayer = 0;
    Handle<Animator> TargetAnimator;
    /// The node that carries the animator.
    Handle<Node> targetAnimatorTrans;

private:
    bool isActive() const { return targetAnimatorTrans && targetAnimatorTrans->isActive(); }
    void registerEvents(AnimationClip& clip, const std::string& shortName);
    AnimatorListenerComponent& listener();

    std::optional<std::unordered_set<int>> validParameters;
    Handle<FightObject> owner;
    Handle<AnimatorEventComonent> AnimatorEvent;
    Handle<AnimatorListenerComponent> AniListener;
};

}  // namespace GameWorld::GameScripts::GameObjects
