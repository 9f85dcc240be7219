#include "monsters/MonsterView.h"

#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Node.h"

namespace GameWorld::GameScripts::GameObjects {

MonsterObject* asMonster(BaseObject* object) {
    return dynamic_cast<MonsterObject*>(object);
}

const MonsterObject* asMonster(const BaseObject* object) {
    return dynamic_cast<const MonsterObject*>(object);
}

Ref<MonsterObject> asMonsterRef(BaseObject* object) {
    return asMonster(object);
}

int combatClassOf(const MonsterObject& monster) {
    return monster.isBoss ? kBossCombatClass : monster.combatType;
}

int kindOf(const MonsterObject& monster) {
    return monster.monsterTYpe;
}

bool hasEmerged(const MonsterObject& monster) {
    return monster.emergeEnd;
}

PickUpObject* carriedPickUp(const MonsterObject& monster) {
    return monster.PickObject.get();
}

bool letsShotsThrough(const MonsterObject& monster) {
    return monster.CanThrough();
}

float moveSpeedOf(const MonsterObject& monster) {
    return monster.GetCurSpeed();
}

std::vector<Handle<BoxCollider>> itemLayerShells() {
    std::vector<Handle<BoxCollider>> shells;
    for (const Ref<MonsterObject>& carrier : FightManager::GetMonterTypes(MonsterKind::ItemLayer)) {
        if (!carrier->loadObject) continue;
        if (const Handle<BoxCollider> shell = carrier->loadObject->findComponentInChildren<BoxCollider>(Search::All)) {
            shells.push_back(shell);
        }
    }
    return shells;
}

}  // namespace GameWorld::GameScripts::GameObjects
