#include "fight/weapons/ReboundBullectMoveComponent.h"

namespace GameWorld::GameScripts::GameObjects {

void ReboundBullectMoveComponent::onEnabled() {
    NOT_BUILT();
}

void ReboundBullectMoveComponent::onUpdate() {
    NOT_BUILT();
}

void ReboundBullectMoveComponent::complete() {
    NOT_BUILT();
}

void ReboindTestRay::onStarted() {
    NOT_BUILT();
}

void ReboindTestRay::onUpdate() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
