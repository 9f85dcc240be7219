// Level objects built like monsters that hurt other monsters: the nail trap, the mine, the spring trap and the
// falling boomer; and the healer, whose aura buffs its allies.
#include "fight/buffs/BufferComponent.h"
#include "fight/run/FightManager.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/sound/SoundManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Boomer.h"
#include "monsters/kinds/Traps.h"
#include "platform/core/Clocks.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

constexpr float kSpringForce = 5000;
// A spring trap sits this far into the ground.
constexpr float kSpringLowering = 0.2f;
constexpr float kMineHeightBand = 1;
constexpr int kMineVictimCamp = 1;
constexpr const char* kNailSound = "Audio_Nail";
constexpr const char* kSpringSound = "Audio_Spring";

float now() {
    return clocks().time();
}

// A trap senses by its box, the size of its model.
void findTrapBox(MonsterObject& trap) {
    // The nail trap, the spring trap and the boomer do nothing while boxCollider is null, so this
    // step must run before they can act. loadObject has to be set by then.
    trap.boxCollider = trap.loadObject->findComponentInChildren<BoxCollider>(Search::All);
    // Half the scale gives half extents: a trap scaled to 2 reaches 1 to each side of its
    // position.
    trap.halfExtents = trap.loadObject->scale() * 0.5f;
}

// The collider is kept with its monster because the damage call takes it and throwable judges by
// its layer.
struct Victim {
    Ref<MonsterObject> monster;
    Handle<Collider> collider;
};

// The living monsters whose colliders reach into the trap's box, one entry for each collider: at most the first ten.
std::vector<Victim> boxVictims(MonsterObject& trap, LayerMask layers, bool search) {
    std::vector<Victim> victims;
    trap.colliderObj = {};
    const Quat rotation = trap.loadObject ? trap.loadObject->rotation() : kNoRotation;
    const std::vector<Handle<Collider>> found = overlapBox(trap.getCurPosition(), trap.halfExtents, rotation, layers);
    // The scratch array colliderObj has a fixed size, so the overlap's surplus is cut off before
    // the copy.
    const size_t n = std::min(found.size(), trap.colliderObj.size());
    for (size_t i = 0; i < n; ++i) trap.colliderObj[i] = found[i];
    for (size_t i = 0; i < n; ++i) {
        Ref<BaseObject> object = FightManager::GetObjectByCollider(trap.colliderObj[i], search);
        auto* monster = dynamic_cast<MonsterObject*>(object.get());
        // The cast yields null for a collider that belongs to no monster. The trap's own collider
        // can lie in its box too and is passed over.
        if (!monster || monster->isDead || monster == &trap) continue;
        // A monster with several colliders in the box is listed several times, so callers must see
        // to it themselves that it is hurt or thrown once.
        victims.push_back({monster, trap.colliderObj[i]});
    }
    if (n > 0) trap.colliderObj = {};
    return victims;
}

// The damage is worked out with the trap as attacker. The collider may be null, as it is for the
// mine's victims.
void hurtByTrap(MonsterObject& trap, MonsterObject& victim, Handle<Collider> collider) {
    const int damage = FightManager::DamageCalculate(&trap, &victim, nullptr, 0, 0);
    victim.onTakeDamage(&trap, damage, nullptr, collider);
}

// Strikes all monsters in the box at once, then rests. An empty box costs no rest, so the trap
// strikes at the first update that finds somebody.
void updateNailTrap(MonsterObject& trap) {
    // lastAiTriggTime holds the time from which the trap may act again, not the time of its last
    // strike.
    if (now() < trap.lastAiTriggTime || !trap.boxCollider) return;
    const std::vector<Victim> victims = boxVictims(trap, LayerHelper::Puppet | LayerHelper::Pendant, true);
    if (victims.empty()) return;
    // The note of who was struck lasts for one strike only, so a monster that stays on the nails
    // is hurt again after the rest.
    trap.OneMonster.clear();
    bool hit = false;
    for (const Victim& victim : victims) {
        if (trap.OneMonster.contains(victim.monster->objectGid)) continue;
        trap.OneMonster[victim.monster->objectGid] = true;
        hurtByTrap(trap, *victim.monster, victim.collider);
        hit = true;
    }
    if (!hit) return;
    SoundManager::play(kNailSound);
    // With an att_inte of 2, a strike at second 10 keeps the trap quiet until second 12. With 0
    // there is no rest, and it strikes at each update that finds a victim.
    if (trap.MonsterCfg->att_inte > 0) trap.lastAiTriggTime = now() + trap.MonsterCfg->att_inte;
}

// Waits until isDetonate is set, then hurts the living monsters of kMineVictimCamp within
// attackRange and destroys itself in the same update.
void updateMine(MonsterObject& mine) {
    if (!mine.isDetonate) return;
    for (const Ref<MonsterObject>& victim :
         FightManager::GetMonstersByRadius(mine.getCurPosition(), mine.attackRange, kMineHeightBand, kMineVictimCamp)) {
        // The mine can be among the monsters found around its own position.
        if (victim.get() == &mine || victim->isDead) continue;
        hurtByTrap(mine, *victim, nullptr);
    }
    mine.showDamage = false;
    // The mine takes its whole maxhp as damage, with no attacker. showDamage is switched off first
    // so that this call already sees it.
    mine.onTakeDamage(nullptr, mine.maxhp, nullptr, nullptr);
    mine.isDetonate = false;
    mine.isDead = true;
}

// A thicket monster hides in its thicket, whose colliders are on the ragdoll layer; only its own body is thrown.
bool throwable(const MonsterObject& victim, const Handle<Collider>& collider) {
    if (victim.aiType != AiType::Thicket) return true;
    // Without a collider there is no layer to judge by, and the monster counts as throwable.
    return !collider || collider->node().layer() != LayerHelper::Idx_Puppet;
}

// Launches each monster in the box that can be thrown, at most once per pass. The trap rests only
// after a launch; monsters that cannot be thrown do not use it up.
void updateSpringTrap(MonsterObject& trap) {
    if (now() < trap.lastAiTriggTime || !trap.boxCollider) return;
    const std::vector<Victim> victims = boxVictims(trap, LayerHelper::Puppet | LayerHelper::Logic, false);
    bool thrown = false;
    OrderedMap<int, bool> met;
    for (const Victim& victim : victims) {
        MonsterObject& monster = *victim.monster;
        // A ragdoll may be listed once per collider; the gid noted here keeps it from being
        // launched again in the same pass.
        if (met.contains(monster.objectGid)) continue;
        met[monster.objectGid] = true;
        if (!monster.CanSpring() || !throwable(monster, victim.collider)) continue;
        // Two damages travel with the launch: the chapter entry's "spring", 0 without an entry, is
        // for those near the landing place, and the calculated one is for the thrown monster.
        const int spring = trap.chaptercfg ? trap.chaptercfg->spring : 0;
        const int damage = FightManager::DamageCalculate(&trap, &monster, nullptr, 0, 0);
        monster.SpringFly(kUp, kSpringForce, spring, damage);
        thrown = true;
    }
    // The sound, the rest and the Attack_end animation come together, and only when att_inte is
    // above zero.
    if (thrown && trap.MonsterCfg->att_inte > 0) {
        SoundManager::play(kSpringSound);
        trap.lastAiTriggTime = now() + trap.MonsterCfg->att_inte;
        trap.playAnimation(EAnimatorState::Attack_end, true);
        return;
    }
    // Reached once the rest is over and nothing was thrown in this pass.
    if (!thrown) trap.SpringAniCheck(false);
}

// Hurts what its box meets until bCheckGround is set. This runs at each update of the fall, so a
// victim needs a mark that outlasts one pass.
void updateFallingBoomer(MonsterObject& boomer) {
    if (boomer.boomer().bCheckGround || !boomer.boxCollider) return;
    for (const Victim& victim : boxVictims(boomer, LayerHelper::Puppet | LayerHelper::Logic, true)) {
        // The mark sits on the victim, not on the falling boomer. It stops further colliders and
        // later updates from hurting it again, and another boomer too while it stays set.
        if (victim.monster->boomer().bTrigBoomer) continue;
        victim.monster->boomer().bTrigBoomer = true;
        hurtByTrap(boomer, *victim.monster, victim.collider);
    }
}

}  // namespace

void MonsterObject::updateHealAura() {
    // lasthpTime is the time of the next pulse: with an hp_t of 3, a pulse at second 20 allows the
    // next at second 23. With an hp_t of 0 it pulses at each update.
    if (now() < lasthpTime) return;
    if (MonsterCfg->hp_t > 0) lasthpTime = now() + MonsterCfg->hp_t;
    for (const Ref<MonsterObject>& ally :
         FightManager::GetMonstersByRadius(getCurPosition(), attackRange, attackRange, camp)) {
        // The healer does not buff itself, and monsters of a kind other than Ordinary get nothing
        // even when they share its camp.
        if (ally.get() == this || ally->isDead || isEnemy(ally.get()) || ally->monsterTYpe != MonsterKind::Ordinary) {
            continue;
        }
        if (ally->bufferComponent) ally->bufferComponent->AddBuff(MonsterCfg->hp_b);
    }
}

Behaviour healerBehaviour() {
    return {.update = [](MonsterObject& m) { m.updateHealAura(); }};
}

Behaviour nailTrapBehaviour() {
    return {.findParts = findTrapBox, .update = updateNailTrap};
}

Behaviour mineBehaviour() {
    return {
        .setUp = [](MonsterObject& m) { m.isDetonate = false; },
        .findParts = findTrapBox,
        .emerge = [](MonsterObject&) { NotificationIDsMgr::send(NotificationIDs::ID_UpdateBoomBtn); },
        .update = updateMine,
        .blowsFromItsPlace = [](const MonsterObject&) { return true; },
    };
}

Behaviour springTrapBehaviour() {
    return {
        .setUp =
            [](MonsterObject& m) {
                m.ReviseY = false;
                m.position.y -= kSpringLowering;
            },
        .findParts = findTrapBox,
        .update = updateSpringTrap,
        .attackEnd = [](MonsterObject& m) { m.SpringAniCheck(true); },
        .animationEnd =
            [](MonsterObject& m, EAnimatorState state) {
                using S = EAnimatorState;
                // These four animations belong to the entry, so their end must also finish the
                // entry. The end of Attack_start only goes on to SpringAniCheck, and other
                // animations are not handled here.
                const bool entry =
                    state == S::Emerge || state == S::Grass_Emerge || state == S::Emerge2 || state == S::Closeup;
                if (entry) {
                    m.endEntry();
                } else if (state != S::Attack_start) {
                    return false;
                }
                m.SpringAniCheck(true);
                return true;
            },
    };
}

Behaviour boomerBehaviour() {
    return {
        // While it falls, its box, of its own scale, hurts what it meets.
        .findParts =
            [](MonsterObject& m) {
                m.boxCollider = m.loadObject->findComponentInChildren<BoxCollider>(Search::All);
                // The full scale serves as half extent here, unlike in findTrapBox: at scale 1 the
                // box is 2 wide.
                m.halfExtents = {m.scale, m.scale, m.scale};
            },
        .update = updateFallingBoomer,
        .keepsDeathEffect = true,
    };
}

}  // namespace GameWorld::GameScripts::GameObjects
