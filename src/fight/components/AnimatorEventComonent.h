#pragma once

#include "Game.h"
#include "data/config/AnimationCfg.h"
#include "platform/animation/Animator.h"

namespace GameWorld::GameScripts::GameObjects {

class FightObject;

/// Sits beside an animator and takes its clips' events to the actor that the model belongs to.
class AnimatorEventComonent final : public Component, public AnimationListener {
public:
    /// Its data is the `d` of a row of the animation table.
    static constexpr const char* kTableEvent = "onAnimatorEventBack";
    /// Its data is the clip's `EAnimatorState`.
    static constexpr const char* kEndEvent = "onAnimatorEnd";

    /// Puts an event on a clip. Clips are shared, so one that is already there at that time is left as it is.
    static void init(AnimationClip& clip, float time, const Value& data, const char* receiver,
                     const std::string& shortName);
    /// The actor's part of the animation table, or null.
    static const AnimationCfg::Clips* clipsOf(const FightObject& actor);

    void onAnimationEvent(const std::string& name, const std::string& argument) override;
    /// Forgets its actor.
    void onRemove();

private:
    void onAnimatorEventBack(const std::string& key);
    void onAnimatorEnd(const std::string& key);
    Ref<FightObject> findActor();

    Handle<FightObject> fightObject;
    /// The data of the event being delivered.
    Value outEventObject;
    /// The resource id of the last monster whose events were looked up.
    static inline int resID = 0;
};

}  // namespace GameWorld::GameScripts::GameObjects
