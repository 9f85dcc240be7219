// The half of `ChapterManager` that drives the 3D chapter map.

#include "meta/ChapterManager.h"

namespace GameWorld::GameScripts::Manager {

bool ChapterManager::LoadScene(int /*id*/) {
    NOT_BUILT();
    return false;
}

void ChapterManager::UnloadScene() {
    NOT_BUILT();
}

std::string ChapterManager::ScenePath(int /*id*/) {
    NOT_BUILT();
    return {};
}

void ChapterManager::playTime(float /*pre*/) {
    NOT_BUILT();
}

void ChapterManager::change(int /*num*/) {
    NOT_BUILT();
}

Handle<Node> ChapterManager::GetLevelObj(int /*idx*/) {
    NOT_BUILT();
    return nullptr;
}

void ChapterManager::PlayAudUI(bool /*on*/) {
    NOT_BUILT();
}

void ChapterManager::onEffect(Handle<Node> /*effect*/) {
    NOT_BUILT();
}

void ChapterManager::OnSceneLoaded() {
    NOT_BUILT();
}

void ChapterManager::updateState(bool /*load*/) {
    NOT_BUILT();
}

void ChapterManager::updateEffectPos() {
    NOT_BUILT();
}

void ChapterManager::onNext() {
    NOT_BUILT();
}

void ChapterManager::onPlane2() {
    NOT_BUILT();
}

void ChapterManager::onPlane3() {
    NOT_BUILT();
}

void ChapterManager::onPlane4() {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
