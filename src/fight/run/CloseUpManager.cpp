#include "fight/run/CloseUpManager.h"

namespace GameWorld::GameScripts::Manager {

void CloseUpManager::init() {
    NOT_BUILT();
}
void CloseUpManager::setCmaeraTrans(Handle<Node>, Vec3) {
    NOT_BUILT();
}
void CloseUpManager::Closer(Handle<Node>, int, Value, Action, bool, bool, bool) {
    NOT_BUILT();
}
void CloseUpManager::CloserComplete() {
    NOT_BUILT();
}
void CloseUpManager::Restore(Action) {
    NOT_BUILT();
}
void CloseUpManager::AddRestoreAction(Action) {
    NOT_BUILT();
}
void CloseUpManager::blendComplete() {
    NOT_BUILT();
}
void CloseUpManager::setFollow(Handle<Node>) {
    NOT_BUILT();
}
void CloseUpManager::updateCamera2pos(Vec3) {
    NOT_BUILT();
}
void CloseUpManager::RadialBlur(bool) {
    NOT_BUILT();
}
void CloseUpManager::GaussBlur(bool) {
    NOT_BUILT();
}
void CloseUpManager::RadialBlurValue(const Value&) {
    NOT_BUILT();
}
void CloseUpManager::GaussBlurValue(const Value&) {
    NOT_BUILT();
}
void CloseUpManager::cancel() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
