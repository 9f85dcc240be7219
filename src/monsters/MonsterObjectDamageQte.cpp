#include "fight/components/ObjectByGidComponent.h"
#include "fight/components/PuppetComponent.h"
#include "frame/helpers/LayerHelper.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::GameObjects {

namespace {

constexpr const char* kOverlay = "DFightBossSkill";

}  // namespace

void MonsterObject::onQTESkilltStart(int skillid) {
    FightObject::onQTESkilltStart(skillid);
    setQtePartVisible(true, false);
    PanelMgr::ShowPanel(kOverlay, Value(Ref<MonsterObject>(this)));
}

void MonsterObject::onQTESkilltEnd(int skillid) {
    setQtePartVisible(false, false);
    FightObject::onQTESkilltEnd(skillid);
    // The entry ends with the window, also when the base has not ended it.
    MonsterQteManager::destroy(objectGid);
    PanelMgr::hide(kOverlay);
}

void MonsterObject::setQtePartVisible(bool val, bool) {
    const MonsterQteManager::QteAssist* assist = MonsterQteManager::getQteData(objectGid);
    // A removal without a window leaves the body as its kind made it, or the next life from the pool would fall.
    if (rigidbody && (val || assist)) rigidbody->setKinematic(val);
    if (!assist) return;
    const Handle<Node> root =
        puppetComponent && puppetComponent->puppetController ? &puppetComponent->puppetController->node() : nullptr;
    for (const auto& [key, part] : assist->par) {
        const Handle<Node> mount = GetObjectPendant(key, root);
        if (!mount) continue;
        mount->setLayer(LayerHelper::Idx_Puppet);
        ObjectByGidComponent& link = mount->findOrAddComponent<ObjectByGidComponent>();
        link.baseGid = objectGid;
        link.baseInstanceid = InstanceID();
        mount->setActive(val);
    }
}

}  // namespace GameWorld::GameScripts::GameObjects
