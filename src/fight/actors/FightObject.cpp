#include "fight/actors/FightObject.h"

#include "fight/components/AnimatorComponent.h"

namespace GameWorld::GameScripts::GameObjects {

Vec3 FightObject::PathHelper::GetPos() const {
    NOT_BUILT();
    return pos;
}

void FightObject::onUpdate() {
    NOT_BUILT();
    BaseObject::onUpdate();
}

void FightObject::onRemove() {
    NOT_BUILT();
    BaseObject::onRemove();
}

bool FightObject::onTakeDamage(Ref<BaseObject>, int, const Collision*, Handle<Collider>) {
    NOT_BUILT();
    return true;
}

void FightObject::onLoadObjectPrefabed(Node&) {
    NOT_BUILT();
}

void FightObject::AnimatorControllerInitComple() {
    NOT_BUILT();
}

void FightObject::onInitObject() {
    NOT_BUILT();
}

void FightObject::ondelaySetPos() {
    NOT_BUILT();
}

void FightObject::onSkillHitObject(const Collision*, Ref<BaseObject>, Ref<BaseObject>, bool, Handle<Collider>) {
    NOT_BUILT();
}

void FightObject::onSkillHitObject(const Collision*, Ref<BaseObject>, Handle<Node>, bool, Handle<Collider>) {
    NOT_BUILT();
}

bool FightObject::playAnimation(EAnimatorState, bool, int) {
    NOT_BUILT();
    return false;
}

void FightObject::UpdateAnimatorSpeed(bool, float) {
    NOT_BUILT();
}

void FightObject::onQTESkilltEnd(int) {
    NOT_BUILT();
}

void FightObject::onAttackRealStart(int, const IntList&) {
    NOT_BUILT();
}

bool FightObject::isEnemy(const FightObject*) const {
    NOT_BUILT();
    return false;
}

bool FightObject::isParalysis() const {
    NOT_BUILT();
    return false;
}

Ref<BufferObject> FightObject::hasShield() const {
    NOT_BUILT();
    return nullptr;
}

Vec3 FightObject::getCurPosition() const {
    if (animatorComponent && animatorComponent->targetAnimatorTrans) {
        return animatorComponent->targetAnimatorTrans->position();
    }
    return baseObject ? baseObject->position() : kZero;
}

Vec3 FightObject::GetForward() const {
    NOT_BUILT();
    return kZero;
}

void FightObject::changeAnimator(int) {
    NOT_BUILT();
}

void FightObject::PauseAnim(bool) {
    NOT_BUILT();
}

EAnimatorState FightObject::getAnimatorIdByName(std::string_view name) {
    for (int number = 0; number <= static_cast<int>(EAnimatorState::Dodge_Jump_Right); ++number) {
        const auto state = static_cast<EAnimatorState>(number);
        if (nameOfState(state) == name) return state;
    }
    return EAnimatorState::Null;
}

void FightObject::PlaySkill(int, bool) {
    NOT_BUILT();
}

void FightObject::InitPathPoint(int) {
    NOT_BUILT();
}

Ref<FightObject::PathHelper> FightObject::GetPath(Vec3) const {
    NOT_BUILT();
    return nullptr;
}

void FightObject::assignController(Ref<AnimatorController>) {
    NOT_BUILT();
}

void FightObject::replayState() {
    NOT_BUILT();
}

void FightObject::onControllerArrived(const Value&, const Value&, const std::string&, int) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
