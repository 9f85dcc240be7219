/*
 * Picks a callback by the event's name and gives it the number read from the argument.
 */
#include "fight/components/AnimatorListenerComponent.h"

#include <charconv>

namespace GameWorld::GameScripts::GameObjects {

void AnimatorListenerComponent::onAnimationEvent(const std::string& name, const std::string& argument) {
    int id = 0;
    // Text that does not start with a number leaves id at 0.
    std::from_chars(argument.data(), argument.data() + argument.size(), id);
    if (name == "onAttackStart") onAttackStartAction(id);
    if (name == "onAnimatorEnd") onAnimatorEndAction(id);
}

}  // namespace GameWorld::GameScripts::GameObjects
