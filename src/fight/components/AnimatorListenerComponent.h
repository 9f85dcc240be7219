#pragma once

#include "Game.h"
#include "platform/animation/Animator.h"

namespace GameWorld::GameScripts::GameObjects {

/// Hands two clip events of the animator on its node to callbacks, with the event's number, or 0 when it has none.
class AnimatorListenerComponent final : public Component, public AnimationListener {
public:
    Callback<int> onAttackStartAction;
    Callback<int> onAnimatorEndAction;

    void onAnimationEvent(const std::string& name, const std::string& argument) override;
};

}  // namespace GameWorld::GameScripts::GameObjects
