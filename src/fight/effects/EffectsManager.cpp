#include "fight/effects/EffectsManager.h"

#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::Manager {

void EffectsManager::PlayEff(int, int, Callback<EffectObject&>, Vec3, Handle<Node>) {
    NOT_BUILT();
}

bool EffectsManager::HasEff(const EffectObject&) {
    NOT_BUILT();
    return false;
}

void EffectsManager::Remove(EffectObject&, bool) {
    NOT_BUILT();
}

void EffectsManager::Remove(int, int, int, bool) {
    NOT_BUILT();
}

void EffectsManager::Remove(int) {
    NOT_BUILT();
}

EffectsManager::ById* EffectsManager::GetObjectEffects(int) {
    NOT_BUILT();
    return nullptr;
}

EffectsManager::Instances* EffectsManager::GetObjectEffects(int, int) {
    NOT_BUILT();
    return nullptr;
}

bool EffectsManager::HasIdEff(int, int) {
    NOT_BUILT();
    return false;
}

std::string EffectsManager::GetEffectMountPoint(int) {
    NOT_BUILT();
    return {};
}

std::map<int, EffectsManager::ById>& EffectsManager::EffectList() {
    return lasting<std::map<int, ById>>();
}

}  // namespace GameWorld::GameScripts::Manager
