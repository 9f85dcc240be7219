#include "fight/components/IKComponent.h"

namespace GameWorld::GameScripts::GameObjects {

void IKComponent::configure(const Element&) {
    NOT_BUILT();
}

void IKComponent::onInverseKinematics() {
    NOT_BUILT();
}

REGISTER_COMPONENT(IKComponent);

}  // namespace GameWorld::GameScripts::GameObjects
