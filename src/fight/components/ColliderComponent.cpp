#include "fight/components/ColliderComponent.h"

namespace GameWorld::GameScripts::GameObjects {

void ColliderComponent::onContactBegan(const Collision&) {
    NOT_BUILT();
}

void ColliderComponent::onContactStayed(const Collision&) {
    NOT_BUILT();
}

void ColliderComponent::onTriggerEntered(Collider&) {
    NOT_BUILT();
}

REGISTER_COMPONENT(ColliderComponent);

}  // namespace GameWorld::GameScripts::GameObjects
