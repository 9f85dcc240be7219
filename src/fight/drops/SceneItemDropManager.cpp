#include "fight/drops/SceneItemDropManager.h"

#include "fight/drops/ItemObject.h"

namespace GameWorld::GameScripts::Manager {

void SceneItemDropManager::init() {
    NOT_BUILT();
}
void SceneItemDropManager::InitTactical(bool) {
    NOT_BUILT();
}
void SceneItemDropManager::dropOut(const IntList&, Vec3) {
    NOT_BUILT();
}
void SceneItemDropManager::TacticalDrop(int, Vec3) {
    NOT_BUILT();
}
void SceneItemDropManager::TacticalDrop(const IntList&, Vec3) {
    NOT_BUILT();
}
void SceneItemDropManager::refreshDrop(Vec3) {
    NOT_BUILT();
}
void SceneItemDropManager::dropEquipBynum(const C_c_quip_drop_nums&, Vec3) {
    NOT_BUILT();
}
Ref<ItemObject> SceneItemDropManager::dropItem(int, Vec3, int, bool, Value) {
    NOT_BUILT();
    return nullptr;
}
void SceneItemDropManager::save() {
    NOT_BUILT();
}
void SceneItemDropManager::disposed() {
    NOT_BUILT();
}
void SceneItemDropManager::addEquipDropNum() {
    NOT_BUILT();
}
void SceneItemDropManager::saveDropEquipData(bool) {
    NOT_BUILT();
}
void SceneItemDropManager::readDropEquipData() {
    NOT_BUILT();
}
void SceneItemDropManager::clearDropEquipData(bool) {
    NOT_BUILT();
}
void SceneItemDropManager::restoreTally() {
    NOT_BUILT();
}
void SceneItemDropManager::FlyItem(ItemObject&, Vec3, float, Action) {
    NOT_BUILT();
}
void SceneItemDropManager::flySceneItemNew(Action, float) {
    NOT_BUILT();
}
Handle<Tween> SceneItemDropManager::flySceneCurrency(ItemObject&) {
    NOT_BUILT();
    return nullptr;
}
Handle<ui::Image> SceneItemDropManager::flySceneItemIcon(ItemObject&, Action) {
    NOT_BUILT();
    return nullptr;
}
void SceneItemDropManager::FlyItemIcon(int, Vec3, float, Action, Ease) {
    NOT_BUILT();
}
void SceneItemDropManager::release() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
