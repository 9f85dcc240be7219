#include "fight/effects/EffectsManager.h"

namespace GameWorld::GameScripts::Manager {

void EffectsManager::PlayEff(int, int, Callback<EffectObject&>, Vec3, Handle<Node>) {
    NOT_BUILT();
}

void EffectsManager::Remove(EffectObject&, bool) {
    NOT_BUILT();
}

}  // namespace GameWorld::GameScripts::Manager
