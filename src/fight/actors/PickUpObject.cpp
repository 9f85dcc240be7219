/*
 * Places the props of a level and hands them out in the order they were made. init drops the old
 * records and calls CreatePick for each listed row, which takes an object from the pool or makes
 * one, fills it in, records it and adds it to the scene. picks holds the objects and pickGid their
 * order, so both must be changed together.
 */
#include "fight/actors/PickUpObject.h"

#include "data/config/GlobalConfigManager.h"
#include "fight/run/FightManager.h"
#include "frame/Pool.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/SceneProxy.h"

namespace GameWorld::GameScripts::GameObjects {

std::string PickUpObject::getResLoadPath() const {
    return resPathCombine(fmt::format("PickUp/{0}/A_P_PickUp_{0}.prefab", objectResid));
}

void PickUpObject::onLoadObjectPrefabed(Node&) {
    baseObject->setActive(true);
    setBaseLayer(LayerHelper::Idx_Pick);
    setLayer(LayerHelper::Idx_Pick);
    baseObject->setLocalScale(Vec3(scale));
    if (!cfg) return;
    // The height comes from the terrain at that spot; the row supplies only x and z.
    position = {cfg->pos.x, SceneProxy::PickTerrainY(cfg->pos), cfg->pos.z};
    loadObject->setPosition(position);
    loadObject->setLocalEulerAngles(cfg->rot);
}

}  // namespace GameWorld::GameScripts::GameObjects

namespace GameWorld::GameScripts::Manager {

void PickUpManager::init(const IntList& list) {
    // Those of an earlier fight went with its scene.
    picks.clear();
    pickGid.clear();
    for (const int index : list.rows()) CreatePick(index);
}

void PickUpManager::CreatePick(int index) {
    const auto& rows = GlobalConfigManager::PickUpCfg()->cfg;
    // Rows count from 1, so index 0, negative ones and those past the end place nothing.
    if (index <= 0 || index >= rows.size()) return;
    const PickUpCfg::C_p_Cfg& row = rows[index];
    const std::string key = fmt::format("Actor/Prefabs/PickUp/{0}/A_P_PickUp_{0}", row.r);

    Ref<PickUpObject> pick = Pool::getItemByClass<PickUpObject>(key);
    if (pick) {
        // A reused object needs a new gid, so that a LifeLink to its earlier life reads as absent.
        pick->objectGid = FightManager::GetGid();
    } else {
        pick = makeRef<PickUpObject>();
    }
    pick->pooltye = key;
    pick->cfg = &row;
    pick->objectResid = row.r;
    pick->scale = row.scale;
    pick->onInitialize(0);
    if (!picks.contains(pick->objectGid)) pickGid.push_back(pick->objectGid);
    picks[pick->objectGid] = pick;
    FightManager::AddSceneObject(pick);
}

Ref<PickUpObject> PickUpManager::getPick() {
    if (pickGid.empty()) return nullptr;
    const int gid = pickGid.front();
    pickGid.erase(pickGid.begin());
    const auto found = picks.find(gid);
    if (found == picks.end()) return nullptr;
    Ref<PickUpObject> pick = found->second;
    picks.erase(found);
    return pick;
}

}  // namespace GameWorld::GameScripts::Manager
