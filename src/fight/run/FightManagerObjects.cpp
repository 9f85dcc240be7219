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

int FightManager::GetGid() {
    if (++GID == std::numeric_limits<int>::max()) GID = 0;
    return GID;
}

Ref<BaseObject> FightManager::GetObjectByCollider(Handle<Collider>, bool) {
    NOT_BUILT();
    return nullptr;
}

void FightManager::AddSceneObject(Ref<BaseObject>) {
    NOT_BUILT();
}

void FightManager::RemoveObject(Ref<BaseObject>) {
    NOT_BUILT();
}

Ref<BaseObject> FightManager::GetObjectByGid(int) {
    NOT_BUILT();
    return nullptr;
}

Ref<BaseObject> FightManager::GetObjectByInstanceID(int) {
    NOT_BUILT();
    return nullptr;
}

std::vector<Ref<MonsterObject>> FightManager::GetMonstersByRadius(Vec3, float, float, int) {
    NOT_BUILT();
    return {};
}

std::vector<Ref<MonsterObject>> FightManager::GetMonstersByAiType(int, int) {
    NOT_BUILT();
    return {};
}

float FightManager::GetObjectDistance(Vec3, Vec3) {
    NOT_BUILT();
    return 0;
}

bool FightManager::isInRange(const FightObject&, const FightObject&, float, int) {
    NOT_BUILT();
    return false;
}

bool FightManager::HasMonterType(int) {
    NOT_BUILT();
    return false;
}

void FightManager::HasMonterType(int, Ref<MonsterObject>&) {
    NOT_BUILT();
}

void FightManager::HasMonterAiType(int, Ref<MonsterObject>&) {
    NOT_BUILT();
}

std::vector<Ref<MonsterObject>> FightManager::GetMonterTypes(int) {
    NOT_BUILT();
    return {};
}

Ref<MonsterObject> FightManager::GetNearDairy(Vec3) {
    NOT_BUILT();
    return nullptr;
}

Ref<MonsterObject> FightManager::GetNearMonster(Vec3) {
    NOT_BUILT();
    return nullptr;
}

bool FightManager::IsInView(Vec3) {
    NOT_BUILT();
    return false;
}

Vec3 FightManager::GetRandomVelocity() {
    NOT_BUILT();
    return kZero;
}

Vec3 FightManager::GetDirEulerAngle(Vec3, Vec3, Vec3) {
    NOT_BUILT();
    return kZero;
}

float FightManager::CheckAngle(float angle) {
    return angle > 180 ? angle - 360 : angle;
}

void FightManager::addbuffer(Ref<FightObject>, int) {
    NOT_BUILT();
}

void FightManager::addbuffer(int, Vec3, float, float, int) {
    NOT_BUILT();
}

Ref<MonsterObject> FightManager::SummonMonster(int, bool, Value, Vec3) {
    NOT_BUILT();
    return nullptr;
}

Ref<MonsterObject> FightManager::SummonMonsterWithFd(int, bool, Value, Vec3, Value) {
    NOT_BUILT();
    return nullptr;
}

}  // namespace GameWorld::GameScripts::Manager
