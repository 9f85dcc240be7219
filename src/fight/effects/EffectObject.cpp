#include "fight/effects/EffectObject.h"

namespace GameWorld::GameScripts::GameObjects {

void EffectObject::onLoadObjectPrefabed(Node&) {
    NOT_BUILT();
}

void EffectObject::onUpdate() {
    NOT_BUILT();
}

std::string EffectObject::getResLoadPath() const {
    NOT_BUILT();
    return {};
}

void EffectObject::Play() {
    NOT_BUILT();
}

void EffectObject::Stop() {
    NOT_BUILT();
}

void EffectObject::PlayedBack(const Value&) {
    NOT_BUILT();
}

void EffectObject::refResh() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
