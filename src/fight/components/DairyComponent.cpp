#include "fight/components/DairyComponent.h"

namespace GameWorld::GameScripts::GameObjects {

void DairyComponent::configure(const Element&) {
    NOT_BUILT();
}

void DairyComponent::onStarted() {
    NOT_BUILT();
}

void DairyComponent::onUpdate() {
    NOT_BUILT();
}

void DairyComponent::setState(EAnimatorState) {
    NOT_BUILT();
}

REGISTER_COMPONENT(DairyComponent);

}  // namespace GameWorld::GameScripts::GameObjects
