#include "fight/components/CarbComponent.h"

namespace GameWorld::GameScripts::GameObjects {

void CarbComponent::configure(const Element&) {
    NOT_BUILT();
}

void CarbComponent::onStarted() {
    NOT_BUILT();
}

void CarbComponent::onUpdate() {
    NOT_BUILT();
}

void CarbComponent::pickWalk() {
    NOT_BUILT();
}

void CarbComponent::stepWalk() {
    NOT_BUILT();
}

void CarbComponent::setState(EAnimatorState) {
    NOT_BUILT();
}

REGISTER_COMPONENT(CarbComponent);

}  // namespace GameWorld::GameScripts::GameObjects
