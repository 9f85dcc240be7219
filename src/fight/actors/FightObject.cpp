#include "fight/actors/FightObject.h"

#include "fight/actors/AnimatorComponent.h"

namespace GameWorld::GameScripts::GameObjects {

Vec3 FightObject::getCurPosition() const {
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        return animatorComponent->targetAnimatorTrans->position();
    }
    return baseObject ? baseObject->position() : kZero;
}

}  // namespace GameWorld::GameScripts::GameObjects
