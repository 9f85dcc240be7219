#include "monsters/MonsterView.h"

#include "monsters/MonsterObject.h"

namespace GameWorld::GameScripts::GameObjects {

FightObject* asFightObject(MonsterObject* monster) {
    return monster;
}

std::optional<Vec3> arrowPoint(FightObject& actor) {
    auto* monster = dynamic_cast<MonsterObject*>(&actor);
    if (!monster || monster->isDead || !monster->isInitedPosition) return std::nullopt;
    if (monster->monsterTYpe != MonsterKind::Ordinary || (monster->MonsterCfg && monster->MonsterCfg->posarrow)) {
        return std::nullopt;
    }
    return monster->getUIShowPosition();
}

bool hasEmerged(const FightObject& actor) {
    const auto* monster = dynamic_cast<const MonsterObject*>(&actor);
    return monster && monster->emergeEnd;
}

std::optional<int> bossMaxHp(const FightObject& actor) {
    const auto* monster = dynamic_cast<const MonsterObject*>(&actor);
    if (!monster || !monster->isBoss) return std::nullopt;
    return monster->maxhp;
}

int monsterRowOf(const FightObject& actor) {
    const auto* monster = dynamic_cast<const MonsterObject*>(&actor);
    return monster ? monster->monsterid : 0;
}

}  // namespace GameWorld::GameScripts::GameObjects
