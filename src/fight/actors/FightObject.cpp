#include "fight/actors/FightObject.h"

#include "fight/components/AnimatorComponent.h"

namespace GameWorld::GameScripts::GameObjects {

Vec3 FightObject::getCurPosition() const {
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        return animatorComponent->targetAnimatorTrans->position();
    }
    return baseObject ? baseObject->position() : kZero;
}

bool FightObject::playAnimation(EAnimatorState, bool, int) {
    NOT_BUILT();
    return false;
}

void FightObject::onAttackRealStart(int, const IntList&) {
    NOT_BUILT();
}

EAnimatorState FightObject::getAnimatorIdByName(std::string_view name) {
    for (int number = 0; number <= static_cast<int>(EAnimatorState::Dodge_Jump_Right); ++number) {
        const auto state = static_cast<EAnimatorState>(number);
        if (nameOfState(state) == name) return state;
    }
    return EAnimatorState::Null;
}

}  // namespace GameWorld::GameScripts::GameObjects
