#include "frame/scenes/SceneBase.h"

#include "fight/actors/FightObject.h"
#include "frame/Pool.h"
#include "frame/assets/AssetProxy.h"

namespace GameWorld::GameScripts::Scenes {
namespace {

/// The registered objects of class `T` that pass a test: the first `most` of them, or all when that is not above 0.
template <class T, class Test>
std::vector<Ref<T>> select(const SceneBase::Registry& registry, int most, Test passes) {
    std::vector<Ref<T>> found;
    for (const auto& [gid, object] : registry) {
        const Ref<T> candidate = object.template as<T>();
        if (!candidate || !passes(*candidate)) continue;
        found.push_back(candidate);
        if (countOf(found) == most) break;
    }
    return found;
}

void giveBack(BaseObject& object) {
    if (object.isPooled()) {
        Pool::recover(*object.pooltye, &object);
        return;
    }
    if (object.LocalLoadTransform) object.LocalLoadTransform->setParent(nullptr);
    AssetProxy::Destroy(object.loadObject);
    if (object.baseObject) Pool::recover(BaseObject::kShellSign, object.baseObject);
}

}  // namespace

void SceneBase::AddSceneObject(Ref<BaseObject> obj) {
    if (!obj) return;
    if (valueOr(m_ObjList, obj->objectGid) == obj) {
        Log::error("该对象已存在:{}", obj->objectGid);
        return;
    }
    m_AddList.push_back(std::move(obj));
}

void SceneBase::RemoveObject(int gid) {
    if (const Ref<BaseObject> registered = valueOr(m_ObjList, gid)) {
        mark(registered);
    } else if (const Ref<BaseObject> waiting = GetPrePareObject(gid)) {
        std::erase(m_AddList, waiting);
        mark(waiting);
    }
}

void SceneBase::DeleteAllObjExceptMainPlayer() {
    for (const auto& [gid, object] : m_ObjList) mark(object);
    markWaiting();
    isEmptying_ = true;
}

void SceneBase::mark(const Ref<BaseObject>& object) {
    if (std::ranges::find(m_RemoveList, object) == m_RemoveList.end()) m_RemoveList.push_back(object);
}

void SceneBase::markWaiting() {
    for (const Ref<BaseObject>& object : std::exchange(m_AddList, {})) mark(object);
}

Ref<BaseObject> SceneBase::GetObjectByGid(int gid) const {
    if (gid <= 0) return nullptr;
    const Ref<BaseObject> waiting = GetPrePareObject(gid);
    return waiting ? waiting : valueOr(m_ObjList, gid);
}

Ref<BaseObject> SceneBase::GetPrePareObject(int gid) const {
    const auto found = std::ranges::find(m_AddList, gid, &BaseObject::objectGid);
    return found != m_AddList.end() ? *found : nullptr;
}

Ref<BaseObject> SceneBase::GetObjectByInstanceID(int instanceid) const {
    return valueOr(m_InstanceaObject, instanceid);
}

// Each hook is a callback of its own: one faulty object must not freeze the others, or have them released twice.
// The two lists are walked by index because the hooks add to them.
void SceneBase::Update() {
    admitWaiting();
    updateLive();
    releaseMarked();

    // The last steps of the doomed may have spawned shots and effects, and there will be no next update for those.
    while (isEmptying_ && !m_AddList.empty()) {
        markWaiting();
        releaseMarked();
    }
    isEmptying_ = false;
}

void SceneBase::admitWaiting() {
    for (size_t i = 0; i < m_AddList.size(); ++i) {
        const Ref<BaseObject> object = m_AddList[i];
        m_ObjList[object->objectGid] = object;
        forgetMonsters();
        if (object->baseObject) m_InstanceaObject[object->InstanceID()] = object;
        guarded([&] { object->refReshObject(); });
    }
    m_AddList.clear();
}

void SceneBase::updateLive() {
    // A copy, since an object may end the fight, which empties the scene on the spot.
    for (const auto& entry : Registry::values_container_type(m_ObjList.values_container())) {
        BaseObject& object = *entry.second;
        if (object.isInitized && !object.isDisposed) guarded([&] { object.onUpdate(); });
    }
}

void SceneBase::releaseMarked() {
    for (size_t i = 0; i < m_RemoveList.size(); ++i) release(*m_RemoveList[i]);
    m_RemoveList.clear();
}

void SceneBase::release(BaseObject& object) {
    guarded([&] { object.onRemove(); });
    m_ObjList.erase(object.objectGid);
    forgetMonsters();
    m_InstanceaObject.erase(object.InstanceID());
    giveBack(object);
}

void SceneBase::forgetMonsters() {
    monsters_.clear();
    kinds_.clear();
    knowsMonsters_ = false;
}

std::vector<Ref<FightObject>> SceneBase::findFightObject(Vec3 origin, float radius, float height, int camp) const {
    return select<FightObject>(m_ObjList, 0, [&](FightObject& actor) {
        return !actor.isDisposed && isInArea(actor, origin, radius, height, camp);
    });
}

bool SceneBase::isInArea(const FightObject& actor, Vec3 origin, float radius, float height, int camp) {
    if (camp != kAnyCamp && camp != actor.camp) return false;
    const Vec3 place = actor.getCurPosition();
    return std::abs(place.y - origin.y) <= height && glm::distance(place, origin) <= radius;
}

}  // namespace GameWorld::GameScripts::Scenes
