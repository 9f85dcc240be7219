/*
 * Plays effects from the table and keeps the per-owner lists through which they are found again
 * and removed. PlayEff looks up the row, replays an idle instance or takes a pooled or new one,
 * fills it in, and hands it to the scene before setting it up. Removal takes an instance out of
 * its list first and out of the scene second. The shared state is the one map behind EffectList,
 * whose entries stay when their lists run empty and go when the owner is cleared as a whole.
 */
#include "fight/effects/EffectsManager.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::Manager {
namespace {

std::string poolKey(int effid) {
    return fmt::format("Effect_{}", effid);
}

}  // namespace

std::map<int, EffectsManager::ById>& EffectsManager::EffectList() {
    return lasting<std::map<int, ById>>();
}

void EffectsManager::PlayEff(int gid, int eff_id, const Callback<EffectObject&>& onCreate, Vec3 pos,
                             Handle<Node> mpTrans) {
    const EffectCfg::C_e_cfg* row = GlobalConfigManager::EffectCfg2()->cfg.find(eff_id);
    if (!row) {
        Log::warning("not find 【{}】 id in EffectCfg", eff_id);
        return;
    }
    // Indexing creates the owner and id entries if they are absent, which is what HasIdEff later
    // detects.
    Instances& live = EffectList()[gid][eff_id];
    // `val` is the count from which reuse is tried, not a hard cap. With `val` 2, the first two
    // calls add instances; the third replays the front one if it is idle, and otherwise adds a
    // third. The empty test keeps front() valid when `val` is 0.
    if (!live.empty() && countOf(live) >= row->val) {
        EffectObject& candidate = *live.front();
        const bool loading = candidate.isIniting && !candidate.isInitized;
        if (!candidate.isDisposed && !candidate.isPlaying() && !loading) {
            if (pos != kZero && pos != candidate.position) candidate.position = pos;
            candidate.Play();
            onCreate(candidate);
            return;
        }
    }

    const std::string key = poolKey(eff_id);
    Ref<EffectObject> effect = Pool::getItemByClass<EffectObject>(key);
    if (effect) {
        // A pooled effect gets a new gid for its new life, so a removal that still holds the old
        // gid does not match it.
        effect->objectGid = FightManager::GetGid();
    } else {
        effect = makeRef<EffectObject>();
    }
    if (std::find(live.begin(), live.end(), effect) == live.end()) live.push_back(effect);
    effect->ownergid = gid;
    effect->effcfg = row;
    effect->effid = eff_id;
    effect->ptime = row->pt;
    effect->follow = row->fol;
    effect->mpTrans = mpTrans;
    effect->position = pos != kZero ? pos : row->p;
    effect->mp = row->mp;
    effect->objectResid = row->r;
    effect->audio = row->au;
    effect->pooltye = key;
    // A zero scale in the row leaves the object's scale as it is.
    if (row->scale != 0) effect->scale = row->scale;
    if (onCreate) {
        // The callback is captured by copy, because set-up may finish after this call and its
        // arguments are gone.
        effect->onInitedActionParam = {
            forever, [onCreate](BaseObject& played) { onCreate(static_cast<EffectObject&>(played)); }};
    } else {
        effect->onInitedActionParam = {};
    }
    // Registered first: a reused model sets up at once, and may ask for its own removal.
    FightManager::AddSceneObject(effect);
    effect->onInitialize();
}

bool EffectsManager::HasEff(const EffectObject& effect) {
    if (effect.isDisposed) return false;
    const Instances* live = GetObjectEffects(effect.ownergid, effect.effid);
    return live && std::any_of(live->begin(), live->end(), [&](const Ref<EffectObject>& e) { return e == &effect; });
}

void EffectsManager::Remove(EffectObject& effect, bool all) {
    Remove(effect.ownergid, effect.effid, effect.objectGid, all);
}

void EffectsManager::Remove(int ownergid, int effid, int effgid, bool all) {
    Instances* live = GetObjectEffects(ownergid, effid);
    if (!live) return;
    if (all) {
        // The list is emptied before the first removal, so a nested Remove for the same id finds
        // nothing and cannot disturb this loop.
        for (const Ref<EffectObject>& effect : std::exchange(*live, {})) FightManager::RemoveObject(effect);
        return;
    }
    const auto found =
        std::find_if(live->begin(), live->end(), [&](const Ref<EffectObject>& e) { return e->objectGid == effgid; });
    if (found == live->end()) return;
    // Holds its own reference: the erase destroys the list's one, and the effect must live through
    // RemoveObject.
    const Ref<EffectObject> effect = *found;
    live->erase(found);
    FightManager::RemoveObject(effect);
}

void EffectsManager::Remove(int ownergid) {
    ById* effects = GetObjectEffects(ownergid);
    if (!effects) return;
    // The ids are copied so that the map is not being walked while removals run.
    std::vector<int> ids;
    for (const auto& [id, live] : *effects) {
        if (!live.empty()) ids.push_back(id);
    }
    for (const int id : ids) Remove(ownergid, id, 0, true);
    // Drops the emptied entries too, so HasIdEff is false again for this owner.
    EffectList().erase(ownergid);
}

EffectsManager::ById* EffectsManager::GetObjectEffects(int ownergid) {
    return findValue(EffectList(), ownergid);
}

EffectsManager::Instances* EffectsManager::GetObjectEffects(int ownergid, int effid) {
    ById* effects = GetObjectEffects(ownergid);
    return effects ? findValue(*effects, effid) : nullptr;
}

bool EffectsManager::HasIdEff(int ownergid, int effid) {
    return GetObjectEffects(ownergid, effid) != nullptr;
}

std::string EffectsManager::GetEffectMountPoint(int effid) {
    if (effid < 1) return "";
    const EffectCfg::C_e_cfg* row = GlobalConfigManager::EffectCfg2()->cfg.find(effid);
    return row ? std::string(row->mp) : "";
}

}  // namespace GameWorld::GameScripts::Manager
