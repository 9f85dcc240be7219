#pragma once

#include <map>
#include <string>
#include <vector>

#include "fight/effects/EffectObject.h"

namespace GameWorld::GameScripts::Manager {

/// Plays the effects of the effect table, and keeps every live one by owner gid and effect id.
class EffectsManager {
public:
    using Instances = std::vector<Ref<EffectObject>>;
    using ById = std::map<int, Instances>;

    /// `gid` is the owner, 0 for none. A zero `pos` stands for the row's own. `onCreate` may run before it returns.
    static void PlayEff(int gid, int eff_id, const Callback<EffectObject&>& onCreate = {}, Vec3 pos = kZero,
                        Handle<Node> mpTrans = nullptr);
    /// The instance is live and registered under its owner and id.
    static bool HasEff(const EffectObject& effect);
    /// With `all`, also its owner's other effects of that id.
    static void Remove(EffectObject& effect, bool all);
    static void Remove(int ownergid, int effid, int effgid, bool all);
    /// Every effect of an owner.
    static void Remove(int ownergid);
    static ById* GetObjectEffects(int ownergid);
    static Instances* GetObjectEffects(int ownergid, int effid);
    /// True once the owner has had the id, even when all its instances have stopped.
    static bool HasIdEff(int ownergid, int effid);
    /// "" for an id that the table lacks.
    static std::string GetEffectMountPoint(int effid);

    /// Owner gid to effect id to live instances.
    static std::map<int, ById>& EffectList();
};

}  // namespace GameWorld::GameScripts::Manager
