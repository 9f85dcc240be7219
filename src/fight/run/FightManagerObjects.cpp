#include "fight/run/FightManager.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "monsters/MonsterObject.h"
#include "platform/physics/Ragdoll.h"

namespace GameWorld::GameScripts::Manager {
namespace {

bool isActorLayer(int layer) {
    return layer == LayerHelper::Idx_Enemy || layer == LayerHelper::Idx_Player || layer == LayerHelper::Idx_Mskill ||
           layer == LayerHelper::Idx_Logic || layer == LayerHelper::Idx_Item || layer == LayerHelper::Idx_Emerge;
}

/// For a part on the ragdoll layer that is no muscle, and carries its owner's id instead.
Ref<BaseObject> monsterOfTaggedPart(Node&) {
    NOT_BUILT();
    return nullptr;
}

Ref<BaseObject> monsterOfLimb(const SceneBase& scene, Node& limb) {
    const Handle<Muscle> muscle = limb.findComponent<Muscle>();
    const Handle<Node> model = muscle && muscle->ragdoll() ? muscle->ragdoll()->node().parent() : nullptr;
    if (!model || !model->parent()) return monsterOfTaggedPart(limb);
    return dynamic_cast<MonsterObject*>(scene.GetObjectByInstanceID(model->parent()->instanceId()).get());
}

}  // namespace

Ref<BaseObject> FightManager::GetObjectByCollider(Handle<Node> node, bool search) {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    if (!node || !scene) return nullptr;
    if (node->layer() == LayerHelper::Idx_Puppet) return monsterOfLimb(*scene, *node);
    if (!search && !isActorLayer(node->layer())) return nullptr;
    for (; node; node = node->parent()) {
        if (Ref<BaseObject> object = scene->GetObjectByInstanceID(node->instanceId())) return object;
    }
    return nullptr;
}

}  // namespace GameWorld::GameScripts::Manager
