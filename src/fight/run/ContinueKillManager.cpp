#include "fight/run/ContinueKillManager.h"

#include "monsters/MonsterObject.h"
#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::Manager {

ContinueKillManager& ContinueKillManager::Instance() {
    return lasting<ContinueKillManager>();
}

void ContinueKillManager::start() {
    NOT_BUILT();
}
void ContinueKillManager::addKill(MonsterObject&) {
    NOT_BUILT();
}
void ContinueKillManager::resetCD() {
    NOT_BUILT();
}
bool ContinueKillManager::canSendAwd(int) const {
    NOT_BUILT();
    return false;
}
void ContinueKillManager::onSendAwd(int) {
    NOT_BUILT();
}
const CfgMap<int, IntList>* ContinueKillManager::getDropList() const {
    NOT_BUILT();
    return nullptr;
}
void ContinueKillManager::resetData() {
    NOT_BUILT();
}
void ContinueKillManager::init() {
    NOT_BUILT();
}
void ContinueKillManager::save() {
    NOT_BUILT();
}
void ContinueKillManager::disposed() {
    NOT_BUILT();
}
void ContinueKillManager::onFrame() {
    NOT_BUILT();
}
float ContinueKillManager::windowLength() {
    NOT_BUILT();
    return 0;
}

}  // namespace GameWorld::GameScripts::Manager
