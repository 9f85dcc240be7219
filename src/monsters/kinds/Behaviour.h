#pragma once

// The steps by which each behaviour ("aitype") and each monster kind ("mt") differs from a plain monster. The common
// code asks the table at each step; an empty step leaves the plain path.
#include <optional>
#include <vector>

#include "Game.h"
#include "data/config/CfgTypes.h"
#include "fight/actors/EAnimatorState.h"

namespace GameWorld::GameScripts::GameObjects {

class MonsterObject;

/// One behaviour's steps, in the order of a life.
struct Behaviour {
    /// Its part of the set-up, after the model is placed.
    void (*setUp)(MonsterObject&) = nullptr;
    /// Finds its own parts on its loaded model, with the common ones and before the set-up.
    void (*findParts)(MonsterObject&) = nullptr;
    /// Its part of the emergence; empty: the hit-point phase test.
    void (*emerge)(MonsterObject&) = nullptr;
    /// Its AI step in place of the plain one, once it is not dancing; it runs for a dead one too.
    void (*aiStep)(MonsterObject&) = nullptr;
    /// Its step at the end of every AI step.
    void (*update)(MonsterObject&) = nullptr;
    /// Its own move, in place of the walk, while nothing is in reach.
    void (*ownMove)(MonsterObject&) = nullptr;
    /// Its walk toward the target: true walks on, false ends the AI step, empty takes the plain walk.
    std::optional<bool> (*walkToTarget)(MonsterObject&) = nullptr;
    /// Its walk along the way to the target; answers true when that took the place of the plain walk.
    bool (*walk)(MonsterObject&) = nullptr;
    /// A point that the walk heads for in place of its plain target (a pick-up being fetched, else the attack
    /// target); repelling, dodging, a way, running away and the scripted move from a summon point still come first.
    /// Empty: the plain target.
    std::optional<Vec3> (*moveTarget)(const MonsterObject&) = nullptr;
    /// The end of a walk that was nothing else's; empty: a pick-up being fetched is now carried.
    void (*arrive)(MonsterObject&) = nullptr;
    /// The blow of an attack lands; answers whether the plain blow follows. `parm` is the animation event's.
    bool (*attackStart)(MonsterObject&, int state, const IntList& parm) = nullptr;
    /// The cast of a skill that it walks into ("forw") once the skill is chosen.
    void (*castForward)(MonsterObject&) = nullptr;
    /// The cast of a skill without "forw"; empty: the cast by camp.
    void (*castInPlace)(MonsterObject&) = nullptr;
    /// The attack's last clip ends; empty: the plain end of an attack.
    void (*attackEnd)(MonsterObject&) = nullptr;
    /// Its answer when the hit-point skill of row `row` of its table comes due; empty: the row's skill plays.
    void (*hpSkill)(MonsterObject&, int row) = nullptr;
    /// An animation of its own ends; answers true when that took the place of the plain handling.
    bool (*animationEnd)(MonsterObject&, EAnimatorState state) = nullptr;
    /// Its part of a hit's reaction, after the plain one.
    void (*hit)(MonsterObject&) = nullptr;
    /// Its part of being thrown up, after the ragdoll's.
    void (*blownUp)(MonsterObject&) = nullptr;
    /// The idle after a dance ends; empty: its ragdoll goes back to the ragdoll layer.
    void (*danceIdleEnd)(MonsterObject&) = nullptr;
    /// Its blast at its death over the monsters around it, which are gathered for it; the death counts as an
    /// explosion.
    void (*deathBlast)(MonsterObject&, const std::vector<Ref<MonsterObject>>& around) = nullptr;
    /// Its part of the death, after the kind's.
    void (*death)(MonsterObject&) = nullptr;
    /// Its state let go at its death.
    void (*clearAtDeath)(MonsterObject&) = nullptr;
    /// Its state let go when it goes back to its pool.
    void (*clearAtRemoval)(MonsterObject&) = nullptr;
    /// Whether the blow that it deals now comes from where it stands, as a blast's does; empty: never.
    bool (*blowsFromItsPlace)(const MonsterObject&) = nullptr;
    /// After an explosion its own death effect plays, not the common blast's.
    bool keepsDeathEffect = false;
    /// It leaves the fight in the call of its death, taking its effects, so its death effect is left with no owner.
    bool leavesAtDeath = false;
    /// It dies by its own death clip, not as a ragdoll: its body is neither thrown nor burst, and the clip's event
    /// ends its life.
    bool diesByItsOwnClip = false;
    /// A refresh's close-up waits for the next one of it to be set up, and shows that one's aim.
    bool closesUpAfterRefresh = false;
    /// It turns to its target only as it is placed, never as it goes.
    bool turnsOnlyAtSetUp = false;
};

/// The behaviour of `aiType`; a number without one behaves as a plain monster.
const Behaviour& behaviourOf(int aiType);
/// Adds or replaces the behaviour of `aiType`, before the monsters that use it are set up. Answers true, so that a
/// file can register its own behaviour in a static's initialiser.
bool registerBehaviour(int aiType, const Behaviour& behaviour);

/// The steps by which one monster kind differs from an ordinary one.
struct KindRules {
    /// Its part of the set-up, unless the table gives it a timeline.
    void (*setUp)(MonsterObject&) = nullptr;
    /// The layer it stands on once set up; empty: the player's layer for a monster of the player's side.
    void (*layer)(MonsterObject&) = nullptr;
    /// Its part of the emergence; empty: its "spec" line is shown.
    void (*emerge)(MonsterObject&) = nullptr;
    /// Where it always heads, whatever else it does.
    Vec3 (*targetPos)(MonsterObject&) = nullptr;
    /// The end of any walk: nothing else follows.
    void (*arrive)(MonsterObject&) = nullptr;
    /// Its move of each AI step when it glides toward its target instead of walking.
    void (*translate)(MonsterObject&) = nullptr;
    /// Its part of the death, with the monsters around it.
    void (*death)(MonsterObject&, const std::vector<Ref<MonsterObject>>& around) = nullptr;
    /// Whether it bursts into a splash when a head shot kills it.
    bool splashesAtHeadShot = false;
    /// Whether the blow that it deals comes from where it stands, as a blast's does.
    bool blowsFromItsPlace = false;
    /// Whether it faces the point it heads for once its model is set up.
    bool facesTargetAtSetUp = false;
    /// Whether it turns to its target as it is placed and as it stops to cast.
    bool turnsToCast = false;
    /// Whether it turns toward its target at each AI step.
    bool turnsAsItGoes = false;
    /// Whether it is a target of the aiming lesson: its kill is not counted, and a hit on it moves the lesson on.
    bool tutorialTarget = false;
    /// Whether the thunder chain passes it by.
    bool thunderProof = false;
    /// Whether its walk heads for its target's height too, not only across the ground.
    bool movesInHeight = false;
    /// Whether it never turns to a target.
    bool neverTurns = false;
};

/// The rules of monster kind `kind`; a number without rules of its own gets empty rules, which are not those of the
/// ordinary kind (0): no splash at a head shot among them.
const KindRules& kindRulesOf(int kind);

}  // namespace GameWorld::GameScripts::GameObjects
