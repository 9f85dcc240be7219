#include "fight/buffs/BufferObject.h"

namespace GameWorld::GameScripts::GameObjects {

void BufferObject::execute() {
    NOT_BUILT();
}

void BufferObject::reset() {
    NOT_BUILT();
}

void BufferObject::update() {
    NOT_BUILT();
}

void BufferObject::handle() {
    NOT_BUILT();
}

void BufferObject::handle(FightObject*) {
    NOT_BUILT();
}

void BufferObject::remove() {
    NOT_BUILT();
}

void BufferObject::onBackEffect(EffectObject&) {
    NOT_BUILT();
}

FightObject* BufferObject::holder() const {
    NOT_BUILT();
    return nullptr;
}

}  // namespace GameWorld::GameScripts::GameObjects
