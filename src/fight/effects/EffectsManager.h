#pragma once

#include "fight/effects/EffectObject.h"

namespace GameWorld::GameScripts::Manager {

/// Plays the effects of the effect table, and keeps track of them by owner.
class EffectsManager {
public:
    /// `gid` is the owner, 0 for none. A zero `pos` stands for the row's own. `onCreate` may run before it returns.
    static void PlayEff(int gid, int eff_id, Callback<EffectObject&> onCreate = {}, Vec3 pos = kZero,
                        Handle<Node> mpTrans = nullptr);
    /// With `all`, also its owner's other effects of that id.
    static void Remove(EffectObject& effect, bool all);
};

}  // namespace GameWorld::GameScripts::Manager
