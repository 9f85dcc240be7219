/*
 * Answers questions about monsters for callers that hold only a general object or actor. The actor
 * queries narrow their argument through `asMonster` and give false, 0 or an empty result when it
 * is no monster, so callers need no type test first. `bossMaxHp` and `combatClassOf` take a
 * monster directly, while `itemLayerShells` gets its monsters from `FightManager`.
 */
#include "monsters/MonsterView.h"

#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {

// A null pointer passes through the cast as null, so callers need only one test.
MonsterObject* asMonster(BaseObject* object) {
    return dynamic_cast<MonsterObject*>(object);
}

const MonsterObject* asMonster(const BaseObject* object) {
    return dynamic_cast<const MonsterObject*>(object);
}

Ref<MonsterObject> asMonsterRef(BaseObject* object) {
    return asMonster(object);
}

// The conversion to the base class needs the full class definition, which the header does not
// include.
FightObject* asFightObject(MonsterObject* monster) {
    return monster;
}

bool hasEmerged(const FightObject& actor) {
    const MonsterObject* monster = asMonster(&actor);
    return monster && monster->emergeEnd;
}

bool isOrdinaryMonster(const FightObject& actor) {
    const MonsterObject* monster = asMonster(&actor);
    return monster && !monster->isDead && monster->monsterTYpe == MonsterKind::Ordinary;
}

std::optional<Vec3> arrowPoint(FightObject& actor) {
    MonsterObject* monster = asMonster(&actor);
    if (!monster || monster->isDead || !monster->isInitedPosition) return std::nullopt;
    // The row can hide the arrow only if there is one; a monster without `MonsterCfg` still gets
    // its arrow.
    if (monster->monsterTYpe != MonsterKind::Ordinary || (monster->MonsterCfg && monster->MonsterCfg->posarrow)) {
        return std::nullopt;
    }
    return monster->getUIShowPosition();
}

std::vector<Vec3> bodyOutline(const FightObject& actor) {
    const MonsterObject* monster = asMonster(&actor);
    if (!monster || !monster->collider) return {};
    const Bounds box = monster->collider->bounds();
    std::vector<Vec3> points{(box.min + box.max) / 2.0f};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the larger or smaller side on x, y and z: corner 5 has
        // bits 1 and 4, so it takes max x, min y and max z. With the middle first, that makes nine
        // points.
        points.emplace_back(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z);
    }
    return points;
}

std::optional<int> bossMaxHp(const MonsterObject* monster) {
    if (!monster || !monster->isBoss) return std::nullopt;
    return monster->maxhp;
}

int monsterRowOf(const FightObject& actor) {
    const MonsterObject* monster = asMonster(&actor);
    return monster ? monster->monsterid : 0;
}

int combatClassOf(const MonsterObject& monster) {
    // The boss flag overrides the table's combat type.
    return monster.isBoss ? kBossCombatClass : monster.combatType;
}

std::vector<Handle<BoxCollider>> itemLayerShells() {
    std::vector<Handle<BoxCollider>> shells;
    for (const Ref<MonsterObject>& carrier : FightManager::GetMonterTypes(MonsterKind::ItemLayer)) {
        if (!carrier->loadObject) continue;
        // At most one collider is taken from each carrier, and carriers with no loaded object or
        // no box add nothing.
        if (const Handle<BoxCollider> shell = carrier->loadObject->findComponentInChildren<BoxCollider>(Search::All)) {
            shells.push_back(shell);
        }
    }
    return shells;
}

}  // namespace GameWorld::GameScripts::GameObjects
