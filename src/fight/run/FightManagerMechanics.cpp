#include "fight/run/FightManager.h"

namespace GameWorld::GameScripts::Manager {

void FightManager::StartArrest() {
    NOT_BUILT();
}

void FightManager::arrestRecoverView(Ref<MonsterObject>) {
    NOT_BUILT();
}

void FightManager::EndArrest(const Value&) {
    NOT_BUILT();
}

void FightManager::ClampPlayer(Ref<MonsterObject>) {
    NOT_BUILT();
}

void FightManager::ClearClamp() {
    NOT_BUILT();
}

void FightManager::UpdateClamp(const Value&) {
    NOT_BUILT();
}

void FightManager::BreakCrab() {
    NOT_BUILT();
}

void FightManager::RebuildFirstFlyMonster() {
    NOT_BUILT();
}

void FightManager::Videos() {
    NOT_BUILT();
}

void FightManager::AircraftHand(Handle<Node>) {
    NOT_BUILT();
}

void FightManager::onLoadAircraft(Handle<Node>, const Value&) {
    NOT_BUILT();
}

void FightManager::onBlack() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
