/*
 * Finds, adds, removes and measures the objects of a fight, and passes buffs and summons on to
 * their owners. The lookups go through the current scene and give null or an empty list when there
 * is none, so callers need no scene check of their own. The searches for a kind of monster filter
 * the scene's radius query, and a shared helper picks the nearest where that matters.
 */
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/ObjectByGidComponent.h"
#include "fight/run/FightManager.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Crab.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/Camera.h"

namespace GameWorld::GameScripts::Manager {
namespace {

bool isActorLayer(int layer) {
    return layer == LayerHelper::Idx_Enemy || layer == LayerHelper::Idx_Player || layer == LayerHelper::Idx_Mskill ||
           layer == LayerHelper::Idx_Logic || layer == LayerHelper::Idx_Item || layer == LayerHelper::Idx_Emerge;
}

/// A limb of a ragdoll belongs to the grandparent of its puppet; a part that is no muscle carries its owner's id.
Ref<BaseObject> monsterOfLimb(const SceneBase& scene, Node& limb) {
    // Stays at -1 only until one of the two branches finds an owner; a limb with neither link
    // returns null before the lookup.
    int ownerId = -1;
    const Handle<Muscle> muscle = limb.findComponent<Muscle>();
    const Handle<Node> model = muscle && muscle->ragdoll() ? muscle->ragdoll()->node().parent() : nullptr;
    // Both levels above the puppet must exist. If either is missing, the part is tried by its id
    // tag instead.
    if (model && model->parent()) {
        ownerId = model->parent()->instanceId();
    } else if (const Handle<ObjectByGidComponent> tag = limb.findComponent<ObjectByGidComponent>()) {
        ownerId = tag->baseInstanceid;
    } else {
        return nullptr;
    }
    // The id may belong to an object that is no monster, in which case the cast gives null.
    return dynamic_cast<MonsterObject*>(scene.GetObjectByInstanceID(ownerId).get());
}

/// `isInRange` measures on the ground plane.
constexpr int kOnTheGround = 1;
/// How far the queries around the player and around a point look.
constexpr float kNear = 100;
constexpr float kAroundPlayerHeight = 1;
constexpr int kAnimalCamp = 2;

// The common base of the kind queries below. It gives an empty list until the player is
// initialised, and leaves out dead monsters that are still in the scene.
std::vector<Ref<MonsterObject>> livingAroundPlayer() {
    const Ref<PlayerObject>& player = FightManager::_player;
    if (!player || !player->isInitized) return {};
    std::vector<Ref<MonsterObject>> found =
        FightManager::GetMonstersByRadius(player->feet(), kNear, kAroundPlayerHeight, 0);
    std::erase_if(found, [](const Ref<MonsterObject>& monster) { return monster->isDead; });
    return found;
}

template <class Accept>
Ref<MonsterObject> nearest(const std::vector<Ref<MonsterObject>>& monsters, Vec3 point, Accept accept) {
    Ref<MonsterObject> best;
    // The start value is also the limit: a monster exactly 100 away is not taken. At equal
    // distances the one listed first wins.
    float bestDistance = kNear;
    for (const Ref<MonsterObject>& monster : monsters) {
        if (!accept(*monster)) continue;
        const float away = distance(point, monster->getCurPosition());
        if (away < bestDistance) {
            best = monster;
            bestDistance = away;
        }
    }
    return best;
}

}  // namespace

Ref<BaseObject> FightManager::GetObjectByCollider(Handle<Node> node, bool search) {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    if (!node || !scene) return nullptr;
    // Puppet limbs are resolved first and whatever `search` says, because they belong to their
    // monster through the ragdoll and not simply through the nodes above them.
    if (node->layer() == LayerHelper::Idx_Puppet) return monsterOfLimb(*scene, *node);
    // Unless `search` is set, a node outside the actor layers is turned away without climbing its
    // parents.
    if (!search && !isActorLayer(node->layer())) return nullptr;
    // A hit usually lands on a child node, while the scene knows objects by the id of their own
    // node. The climb stops at the first known ancestor, so a hand below an arm below a monster's
    // node gives the monster.
    for (; node; node = node->parent()) {
        if (Ref<BaseObject> object = scene->GetObjectByInstanceID(node->instanceId())) return object;
    }
    return nullptr;
}

int FightManager::GetGid() {
    // The largest int is never handed out: reaching it wraps to 0, so the next increment cannot
    // overflow. After a wrap, numbers repeat.
    if (++GID == std::numeric_limits<int>::max()) GID = 0;
    return GID;
}

Ref<BaseObject> FightManager::GetObjectByCollider(Handle<Collider> collider, bool search) {
    if (!collider) return nullptr;
    return GetObjectByCollider(Handle<Node>(&collider->node()), search);
}

void FightManager::AddSceneObject(Ref<BaseObject> obj) {
    if (const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene; scene && obj) scene->AddSceneObject(obj);
}

void FightManager::RemoveObject(Ref<BaseObject> obj) {
    // Null and disposed objects are ignored, so callers may pass a reference that has outlived its
    // object.
    if (!obj || obj->isDisposed) return;
    if (const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene) scene->RemoveObject(obj->objectGid);
}

Ref<BaseObject> FightManager::GetObjectByGid(int gid) {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    return scene ? scene->GetObjectByGid(gid) : nullptr;
}

Ref<BaseObject> FightManager::GetObjectByInstanceID(int instanceId) {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    return scene ? scene->GetObjectByInstanceID(instanceId) : nullptr;
}

std::vector<Ref<MonsterObject>> FightManager::GetMonstersByRadius(Vec3 origin, float radius, float height, int camp) {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    return scene ? scene->GetMonstersByRadius(origin, radius, height, camp) : std::vector<Ref<MonsterObject>>{};
}

void FightManager::EachEnemyAround(const FightObject& of, Vec3 origin, float radius, float height, int camp,
                                   const std::function<bool(FightObject&)>& visit) {
    // A visit may kill or convert the next one, so each is asked as its turn comes.
    for (const Ref<MonsterObject>& monster : GetMonstersByRadius(origin, radius, height, camp)) {
        // A visit that returns false ends the walk; targets that are not enemies are passed over
        // without ending it.
        if (of.isEnemy(monster.get()) && !visit(*monster)) return;
    }
}

std::vector<Ref<MonsterObject>> FightManager::GetMonstersByAiType(int aiType, int num) {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    return scene ? scene->GetMonstersByAiType(aiType, num) : std::vector<Ref<MonsterObject>>{};
}

float FightManager::GetObjectDistance(Vec3 a, Vec3 b) {
    return distance(a, b);
}

// The radius itself counts as in range. For points (0, 10, 0) and (3, 0, 4), type 1 drops the
// heights and measures 5, while other types measure about 11.2.
bool FightManager::isInRange(const FightObject& a, const FightObject& b, float radius, int type) {
    Vec3 from = a.getCurPosition();
    Vec3 to = b.getCurPosition();
    if (type == kOnTheGround) from.y = to.y = 0;
    return distance(from, to) <= radius;
}

bool FightManager::HasMonterType(int monstertype) {
    Ref<MonsterObject> monster;
    HasMonterType(monstertype, monster);
    return static_cast<bool>(monster);
}

void FightManager::HasMonterType(int monstertype, Ref<MonsterObject>& monster) {
    // Cleared first, so the caller never keeps an old monster when nothing matches. The first
    // match in the scene's order is taken, which need not be the nearest.
    monster = nullptr;
    for (const Ref<MonsterObject>& near : livingAroundPlayer()) {
        if (near->monsterTYpe == monstertype) {
            monster = near;
            return;
        }
    }
}

void FightManager::HasMonterAiType(int aitype, Ref<MonsterObject>& monster) {
    monster = nullptr;
    for (const Ref<MonsterObject>& near : livingAroundPlayer()) {
        if (near->aiType == aitype) {
            monster = near;
            return;
        }
    }
}

std::vector<Ref<MonsterObject>> FightManager::GetMonterTypes(int monstertype) {
    std::vector<Ref<MonsterObject>> found;
    for (const Ref<MonsterObject>& near : livingAroundPlayer()) {
        if (near->monsterTYpe == monstertype) found.push_back(near);
    }
    return found;
}

Ref<MonsterObject> FightManager::GetNearDairy(Vec3 point) {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    if (!scene) return nullptr;
    return nearest(scene->GetKindByRadius(MonsterKind::Cow, point, kNear, kNear, kAnimalCamp), point,
                   [](const MonsterObject& monster) { return !monster.isDead; });
}

Ref<MonsterObject> FightManager::GetNearMonster(Vec3 point) {
    // The kind is tested first because the later tests read crab(), which is meant for crabs only.
    // Crabs that are thrown out or locked are left out.
    return nearest(GetMonstersByRadius(point, kNear, 1, kAnimalCamp), point, [](const MonsterObject& monster) {
        return monster.aiType == AiType::Crab && !monster.isDead && !monster.isDisposed &&
               !monster.crab().throw_outed && !monster.crab().IsLock;
    });
}

bool FightManager::IsInView(Vec3 point) {
    const Handle<Camera> camera = CameraManager::MainCamera();
    if (!camera) return false;
    const Vec3 viewport = camera->worldToViewport(point);
    const Node& eye = camera->node();
    // Needed because a point behind the camera can also project into the 0 to 1 range. Whether
    // something hides the point is not tested.
    const bool isAhead = dot(point - eye.position(), eye.forward()) > 0;
    return isAhead && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

Vec3 FightManager::GetRandomVelocity() {
    // The directions are drawn once and then reused, so later calls only pick one. Height ranges
    // from 0 to 1 and the sides from -0.2 to 0.2, which makes most of them point upward. The
    // result is normalised and so gives a direction, not a speed.
    if (!dirsMade_) {
        for (Vec3& dir : _Dirs) dir = Vec3(rng().real(-0.2f, 0.2f), rng().real(0, 1), rng().real(-0.2f, 0.2f));
        dirsMade_ = true;
    }
    return normalize(_Dirs[rng().below(0, countOf(_Dirs))]);
}

Vec3 FightManager::GetDirEulerAngle(Vec3 cur, Vec3 target, Vec3 up) {
    return toEuler(lookRotation(target - cur, up));
}

// Folds an angle from 0 to 360 into the range above -180 up to 180, so that a turn takes the short
// way: 350 becomes -10, and 180 stays. Negative angles come back unchanged.
float FightManager::CheckAngle(float angle) {
    return angle > 180 ? angle - 360 : angle;
}

void FightManager::addbuffer(Ref<FightObject> target, int id) {
    // The buff is silently dropped when the target is null, dead, disposed or has no buff
    // component.
    if (!target || target->isDead || target->isDisposed || !target->bufferComponent) return;
    target->bufferComponent->AddBuff(id);
}

void FightManager::addbuffer(int id, Vec3 origin, float radius, float height, int camp) {
    const Ref<SceneBase> scene = GameWorld::Instance().Cur_Scene;
    if (!scene) return;
    // Which objects are reached is decided by the scene query through `camp`; those without a buff
    // component are skipped.
    for (const Ref<FightObject>& target : scene->findFightObject(origin, radius, height, camp)) {
        if (target->bufferComponent) target->bufferComponent->AddBuff(id);
    }
}

Ref<MonsterObject> FightManager::SummonMonster(int id, bool iscount, Value param, Vec3 position) {
    // The position comes before the parameter here, the reverse of this method's own order.
    return MonsterManager::CreateMonsterByid(id, iscount, position, std::move(param));
}

Ref<MonsterObject> FightManager::SummonMonsterWithFd(int id, bool iscount, Value param, Vec3 position,
                                                     const Value& fd) {
    // An fd that is not an integer is passed on as 0.
    return MonsterManager::CreateMonsterByid(id, iscount, position, std::move(param), fd.isInteger() ? fd.toInt() : 0);
}

}  // namespace GameWorld::GameScripts::Manager
