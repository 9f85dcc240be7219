// The scene's queries over its monsters. They are the scene's, but read what only a monster has, so they are built
// with the monsters and the frame never includes the monster.

#include "frame/scenes/SceneBase.h"
#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::Scenes {
namespace {

/// The monsters that pass a test: the first `most` of them, or all when that is not above 0.
template <class Test>
std::vector<Ref<MonsterObject>> select(const std::vector<Ref<MonsterObject>>& monsters, int most, Test passes) {
    // Results keep the order of the input list, so a limit picks the first matches and not the
    // nearest ones.
    std::vector<Ref<MonsterObject>> found;
    for (const Ref<MonsterObject>& monster : monsters) {
        if (!passes(*monster)) continue;
        found.push_back(monster);
        // The size is compared after the push and is therefore at least 1: a `most` of 2 stops at
        // the second match, while 0 or a negative number never matches and the whole list is
        // searched.
        if (countOf(found) == most) break;
    }
    return found;
}

}  // namespace

const std::vector<Ref<MonsterObject>>& SceneBase::monsters() const {
    // `exchange` returns the old flag, so the objects are walked only on the first call. Later
    // calls return the stored list as it is; whoever changes `m_ObjList` after that must keep
    // `monsters_` in step or reset the flag.
    if (!std::exchange(knowsMonsters_, true)) {
        for (const auto& [gid, object] : m_ObjList) {
            if (const Ref<MonsterObject> monster = object.as<MonsterObject>()) monsters_.push_back(monster);
        }
    }
    return monsters_;
}

std::vector<Ref<MonsterObject>> SceneBase::GetMonstersByRadius(Vec3 origin, float radius, float height, int camp,
                                                               int num, const GidSet& exclude, bool noLight) const {
    return select(monsters(), num, [&](MonsterObject& monster) {
        // The exclusions come before the area test, and monsters that fail either do not use up
        // `num`.
        if (exclude.contains(monster.objectGid) || (noLight && !monster.CanLightning())) return false;
        return isInArea(monster, origin, radius, height, camp);
    });
}

std::vector<Ref<MonsterObject>> SceneBase::GetKindByRadius(int kind, Vec3 origin, float radius, float height,
                                                           int camp) const {
    // The monsters of a kind are gathered on the first request and kept, even when there are none.
    // Only the area is tested on each call, so a monster whose `monsterTYpe` changed later would
    // still be listed under its old kind.
    auto [known, isNew] = kinds_.try_emplace(kind);
    if (isNew) {
        known->second = select(monsters(), 0, [&](MonsterObject& monster) { return monster.monsterTYpe == kind; });
    }
    return select(known->second, 0,
                  [&](MonsterObject& monster) { return isInArea(monster, origin, radius, height, camp); });
}

std::vector<Ref<MonsterObject>> SceneBase::GetMonstersByAiType(int aiType, int num) const {
    // Unlike the kinds, AI types are not cached, so each call goes through the monsters afresh.
    return select(monsters(), num, [&](MonsterObject& monster) { return monster.aiType == aiType; });
}

Ref<MonsterObject> SceneBase::findNearObject(Vec3 center, int rang, int lay, const GidSet& exclude) const {
    const auto distanceTo = [&](MonsterObject& monster) { return glm::distance(monster.getCurPosition(), center); };
    const auto inRange = select(monsters(), 0, [&](MonsterObject& monster) {
        // The layer is read from the loaded object, so a monster without one cannot be found. The
        // range is inclusive: with `rang` 10, a monster at exactly 10 counts.
        if (!monster.loadObject || monster.loadObject->layer() != lay) return false;
        return !exclude.contains(monster.objectGid) && distanceTo(monster) <= static_cast<float>(rang);
    });
    // `std::ranges::min` must not be given an empty range. Among equal distances it returns the
    // first, so 4, 2, 2 gives the second monster.
    if (inRange.empty()) return nullptr;
    return std::ranges::min(inRange, {}, [&](const Ref<MonsterObject>& monster) { return distanceTo(*monster); });
}

}  // namespace GameWorld::GameScripts::Scenes
