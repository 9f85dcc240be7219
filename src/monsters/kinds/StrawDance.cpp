// The summoning dance: a boss dances and brings in the sub-waves of a wave library one after another. A sub-wave comes
// when its delay runs out, or as soon as the field is empty.
#include "monsters/kinds/StrawDance.h"

#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/KindSteps.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kEmptyFieldCheck = 0.2f;

}  // namespace

void MonsterObject::StartSummonMonster(const Value& /*obj*/) {
    if (isDead || isDisposed || !FightManager::isFighting || !dance().DanceIng || !dance().CurLibCfg) return;
    if (dance().List_cfg) MonsterManager::CreateChapterMonsters(dance().List_cfg);
    ++dance().List_CurIndex;
    const auto& waves = dance().CurLibCfg->list;
    if (dance().List_CurIndex >= waves.size()) {
        isskillcomplete(true);
        dance().DanceIng = false;
        canAttack(true);
        playAnimation(EAnimatorState::Idle);
        ClearnStraw();
        timers().remove(this, &MonsterObject::checkMOnsterZero);
        return;
    }
    dance().List_cfg = &waves[dance().List_CurIndex];
    if (dance().List_cfg->ret > 0) {
        // A sub-wave that the empty field brought early leaves the pending delay as it runs: it brings the next.
        if (!timers().isPending(this, &MonsterObject::StartSummonMonster)) {
            timers().add(dance().List_cfg->ret, 1, {this, &MonsterObject::StartSummonMonster}, KindSteps::fightRate());
        }
    } else {
        StartSummonMonster({});
        return;
    }
    if (!timers().isPending(this, &MonsterObject::checkMOnsterZero)) {
        timers().add(kEmptyFieldCheck, Timers::kEndless, {this, &MonsterObject::checkMOnsterZero},
                     KindSteps::fightRate());
    }
}

void MonsterObject::checkMOnsterZero(const Value& /*obj*/) {
    if (FightManager::CurMonsterNum() < 1) StartSummonMonster({});
}

void MonsterObject::ClearnStraw() {
    dance().CurLibCfg = nullptr;
    dance().List_cfg = nullptr;
    dance().List_CurIndex = 0;
    dance().DanceIng = false;
    if (EffectObject* effect = dance().effectDance.get()) EffectsManager::Remove(*effect, false);
    dance().effectDance = {};
    timers().remove(this, &MonsterObject::checkMOnsterZero);
    timers().remove(this, &MonsterObject::StartSummonMonster);
}

namespace {

// An attack event of three entries is the spawn of hand parm[2] instead of a blow.
bool spawnByHand(MonsterObject& m, int, const IntList& parm) {
    if (!parm || parm.size() < 3) return true;
    m.SpawnMonster(parm[2]);
    return false;
}

}  // namespace

Behaviour spawnerBehaviour() {
    return {.attackStart = spawnByHand};
}

Behaviour dancingSpawnerBehaviour() {
    return {
        .attackStart = spawnByHand,
        .hpSkill = [](MonsterObject& m, int row) { m.StrawDanceBoss(row); },
        .clearAtDeath = [](MonsterObject& m) { m.ClearnStraw(); },
        .clearAtRemoval = [](MonsterObject& m) { m.ClearnStraw(); },
    };
}

StrawDance& MonsterObject::dance() {
    return state<StrawDance>();
}

const StrawDance& MonsterObject::dance() const {
    return state<StrawDance>();
}

}  // namespace GameWorld::GameScripts::GameObjects
