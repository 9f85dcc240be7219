#include "fight/drops/ItemObject.h"

namespace GameWorld::GameScripts::GameObjects {

std::string ItemObject::getResLoadPath() const {
    NOT_BUILT();
    return {};
}
void ItemObject::onLoadObjectPrefabed(Node&) {
    NOT_BUILT();
}
void ItemObject::onUpdate() {
    NOT_BUILT();
    BaseObject::onUpdate();
}
Handle<Node> ItemObject::GetObjectPendant(const std::string& point, Handle<Node> target) {
    NOT_BUILT();
    return BaseObject::GetObjectPendant(point, target);
}
void ItemObject::refReshObject() {
    NOT_BUILT();
}
void ItemObject::onRemove() {
    NOT_BUILT();
    BaseObject::onRemove();
}
Vec3 ItemObject::getCurPosition() const {
    NOT_BUILT();
    return kZero;
}
void ItemObject::OnCollisionEnterAct(const Collision&) {
    NOT_BUILT();
}
void ItemObject::onDropEffect(EffectObject&) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::GameObjects
