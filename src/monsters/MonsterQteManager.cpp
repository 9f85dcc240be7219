#include "monsters/MonsterQteManager.h"

namespace GameWorld::GameScripts::Manager {

void MonsterQteManager::initQte(int, int) {
    NOT_BUILT();
}

void MonsterQteManager::clearQte(int) {
    NOT_BUILT();
}

MonsterQteManager::QteAssist* MonsterQteManager::getQteData(int) {
    NOT_BUILT();
    return nullptr;
}

bool MonsterQteManager::valid(int) {
    NOT_BUILT();
    return false;
}

float MonsterQteManager::getQTETime(int) {
    NOT_BUILT();
    return 0;
}

bool MonsterQteManager::hasQte(int) {
    NOT_BUILT();
    return false;
}

bool MonsterQteManager::canDamageOne(int, const std::string&) {
    NOT_BUILT();
    return true;
}

bool MonsterQteManager::UpdateDamage(int, const std::string&, int, int& curval) {
    NOT_BUILT();
    curval = 0;
    return false;
}

bool MonsterQteManager::isPartAllDestory(int) {
    NOT_BUILT();
    return false;
}

void MonsterQteManager::destroy(int) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
