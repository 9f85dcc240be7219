#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

void MonsterObject::onBufferExuct(int /*buffid*/, int /*md*/) {
    NOT_BUILT();
}

void MonsterObject::onBufferHandle(int /*buffid*/) {
    NOT_BUILT();
}

void MonsterObject::onBufferRemove(int /*buffid*/, int /*md*/) {
    NOT_BUILT();
}

void MonsterObject::onBufferEffectLoad(Handle<Node> /*effect*/) {
    NOT_BUILT();
}

void MonsterObject::FlashWhite() {
    NOT_BUILT();
}

void MonsterObject::WhiteUpdate() {
    NOT_BUILT();
}

void MonsterObject::SetFlame(float /*val*/) {
    NOT_BUILT();
}

void MonsterObject::DestroyThick() {
    NOT_BUILT();
}

void MonsterObject::changeMaterial(const std::string& /*name*/, int /*bufferid*/, bool /*changetex*/) {
    NOT_BUILT();
}

void MonsterObject::setMaterial(Handle<Material> /*material*/, int /*bufferid*/, bool /*changetex*/) {
    NOT_BUILT();
}

void MonsterObject::LoadMaterialComplete(Handle<Material> /*obj*/, const Value& /*data*/) {
    NOT_BUILT();
}

void MonsterObject::onMuscleRemoved(Muscle& /*muscle*/) {
    NOT_BUILT();
}

void MonsterObject::showBloodText(const std::string& /*text*/, float /*x*/, float /*y*/, float /*z*/, int /*type*/) {
    NOT_BUILT();
}

void MonsterObject::showCirclePro(bool /*blood*/, bool /*bloodUI*/) {
    NOT_BUILT();
}

void MonsterObject::refReshObject() {
    NOT_BUILT();
}

Vec3 MonsterObject::getBindPos(int /*kind*/) {
    NOT_BUILT();
    return kZero;
}

Vec3 MonsterObject::getUIShowPosition() {
    NOT_BUILT();
    return kZero;
}

Vec3 MonsterObject::GetDropItemPos() {
    NOT_BUILT();
    return kZero;
}

int MonsterObject::getPlayerDamage() {
    NOT_BUILT();
    return 0;
}

bool MonsterObject::isCaomei() {
    NOT_BUILT();
    return false;
}

void MonsterObject::UpdateTkData(int /*damage*/) {
    NOT_BUILT();
}

void MonsterObject::ClearTotalHP() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
