/*
 * Passes physics contacts straight on to three callbacks, keeping no state and filtering nothing.
 */
#include "fight/components/ColliderComponent.h"

namespace GameWorld::GameScripts::GameObjects {

void ColliderComponent::onContactBegan(const Collision& collision) {
    OnCollisionEnterAct(collision);
}

void ColliderComponent::onContactStayed(const Collision& collision) {
    OnCollisionStayAct(collision);
}

void ColliderComponent::onTriggerEntered(Collider& other) {
    // The flag is always true here, as only entering is reported.
    OnTriggeEnterAct(other, true);
}

REGISTER_COMPONENT(ColliderComponent);

}  // namespace GameWorld::GameScripts::GameObjects
