#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "platform/core/Preferences.h"

namespace GameWorld::GameScripts::Manager {

void FightManager::setCurMaxWave(int maxWave) {
    _CurMaxWave = maxWave;
    if (DataManager::fight) DataManager::fight->CurMaxWave = maxWave;
}

int FightManager::FightState() {
    NOT_BUILT();
    return 0;
}

void FightManager::setFightState(int) {
    NOT_BUILT();
}

bool FightManager::isShock() {
    return preferences().getInt("fight_shock", 1) == 1;
}

void FightManager::setShock(bool) {
    NOT_BUILT();
}

int FightManager::show_yaogan() {
    NOT_BUILT();
    return 0;
}

void FightManager::setShow_yaogan(int) {
    NOT_BUILT();
}

int FightManager::close_yaogan() {
    NOT_BUILT();
    return 0;
}

void FightManager::setClose_yaogan(int) {
    NOT_BUILT();
}

void FightManager::OnYaoGanChangeHandler() {
    NOT_BUILT();
}

void FightManager::enter(int, int, int) {
    NOT_BUILT();
}

bool FightManager::EnterChapter(int, int, int) {
    NOT_BUILT();
    return false;
}

void FightManager::InitFightMap() {
    NOT_BUILT();
}

void FightManager::CreatePlayer() {
    NOT_BUILT();
}

void FightManager::LoadingComplete() {
    NOT_BUILT();
}

void FightManager::PlayerMove(Action) {
    NOT_BUILT();
}

void FightManager::ScaleCamera() {
    NOT_BUILT();
}

void FightManager::exit() {
    NOT_BUILT();
}

void FightManager::againFught() {
    NOT_BUILT();
}

int FightManager::GetShowCar() {
    NOT_BUILT();
    return 0;
}

void FightManager::CreateCarMonster() {
    NOT_BUILT();
}

void FightManager::ShowTanlentPanel() {
    NOT_BUILT();
}

void FightManager::onTalk() {
    NOT_BUILT();
}

void FightManager::StopDanceFunc() {
    NOT_BUILT();
}

void FightManager::onStopDance() {
    NOT_BUILT();
}

void FightManager::clearPool() {
    NOT_BUILT();
}

void FightManager::levelorevent() {
    NOT_BUILT();
}

void FightManager::showRndEvent() {
    NOT_BUILT();
}

void FightManager::enterNextLevel() {
    NOT_BUILT();
}

void FightManager::createNpc() {}

void FightManager::startOfWaves() {
    NOT_BUILT();
}

void FightManager::firstFightDone() {
    NOT_BUILT();
}

void FightManager::releaseScene() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
