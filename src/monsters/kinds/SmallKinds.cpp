/*
 * Gathers the steps of a monster that destroys itself by attacking, a few one-line operations, and
 * the helpers that other kinds share. For the self-destroyer, starting an attack marks it as its
 * own killer and makes it die, and its death step then sets off the blast. The shared helpers
 * start a walk, end an elude or strike the living neighbours in range.
 */
#include "monsters/kinds/SmallKinds.h"

#include "fight/effects/EffectObject.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"
#include "monsters/kinds/TreasureBox.h"

// Small operations of kinds that have no other file of their own here: the self-destroyer, the box's reward flag and a
// tap handler.
namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr int kSelfDestroyerEffect = 22;

}  // namespace

void MonsterObject::ClearParad() {
    box().isPop = false;
}

void MonsterObject::Click() {
    playAnimation(EAnimatorState::Emerge);
}

Behaviour selfDestroyerBehaviour() {
    return {
        .setUp =
            [](MonsterObject& m) {
                m.PlayEff(kSelfDestroyerEffect, m.objectGid,
                          {&m, [&m](EffectObject& effect) { m.DeadremoveEff.push_back(effect); }});
            },
        .attackStart =
            [](MonsterObject& m, int, const IntList&) {
                // selfkill is set before setDead, so it is already in place while the death is
                // handled.
                m.selfkill = true;
                m.setDead(nullptr);
                return false;
            },
        .death = [](MonsterObject& m) { m.selfDestroyerBlast(); },
        .clearAtRemoval = [](MonsterObject&) { MonsterObject::nextreset = false; },
        .blowsFromItsPlace = [](const MonsterObject& m) { return m.isDead; },
        .diesByItsOwnClip = true,
        .closesUpAfterRefresh = true,
    };
}

void KindSteps::walkWhile(MonsterObject& monster, bool moving) {
    // This only starts a walk; a false value leaves the animation and isMove as they are and does
    // not halt the monster.
    if (!moving) return;
    monster.playAnimation(EAnimatorState::Walk);
    monster.isMove = true;
}

void KindSteps::endEludeReady(MonsterObject& monster) {
    monster.endEludeEnd();
    monster.isskillcomplete(true);
}

void KindSteps::strikeAround(MonsterObject& monster, const std::vector<Ref<MonsterObject>>& around) {
    const Ref<MonsterObject> self(&monster);
    for (const Ref<MonsterObject>& other : around) {
        // The monster is in its own neighbour list at times, so it is skipped along with the dead.
        if (other.get() == &monster || other->isDead) continue;
        if (glm::distance(other->getCurPosition(), monster.getCurPosition()) > monster.attackRange) continue;
        // The damage is worked out separately for each target, with this monster as the attacker.
        other->onTakeDamage(self, FightManager::DamageCalculate(self, other, nullptr, 0, 0), nullptr, nullptr);
    }
}

}  // namespace GameWorld::GameScripts::GameObjects
