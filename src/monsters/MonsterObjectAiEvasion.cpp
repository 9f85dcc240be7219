/*
 * Runs the ways in which a monster evades damage: a head cover, an unreal state and a dodge.
 * checkElude passes a hit on to the modes named in openelude; waitingstart holds the parts that
 * must be hit to open a mode, waitingend those that must be hit to close it, and eludeNum the uses
 * left. An opening without end parts is closed by a timer, and both routes meet in eludeEnd, which
 * arms the mode again while uses remain. Apart from that, the code moves the burn effect of an
 * unreal monster and applies config levels as time passes.
 */
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/buffs/BufferObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PendantController.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectObject.h"
#include "fight/run/FightManager.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/physics/Ragdoll.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

using S = EAnimatorState;

/// The pendant that only shows while the head elude is open.
constexpr int kEludePendant = 2;
/// The branch, which burns.
constexpr int kBranchPendant = 3;
constexpr int kBurningMd = 2;
constexpr float kUnrealIgnoreDistance = 2;
// How a part's val runs down: by the damage dealt, or by one for a hit of any size. A part with
// another m isn't lowered.
enum PartMeasure { kByDamage = 1, kByHits = 2 };

// Without a player the distance is 0, which makes the unreal and dodge checks treat the hit as too
// near.
float distanceToPlayer(const MonsterObject& monster) {
    const auto& player = FightManager::_player;
    return player ? distance(monster.getCurPosition(), player->getCurPosition()) : 0.0f;
}

// The dodge has no record of this type, so it gets null here and openElude does nothing for it.
const CfgByClass::C_m_cfg_elud_head* recordOf(const CfgRef<CfgByClass::C_m_cfg_elud>& cfg,
                                              MonsterObject::EEludeMode mode) {
    if (!cfg) return nullptr;
    if (mode == MonsterObject::EEludeMode::head) return cfg->head.get();
    if (mode == MonsterObject::EEludeMode::unreal) return cfg->unreal.get();
    return nullptr;
}

}  // namespace

void MonsterObject::checkElude(const std::string& part, int damage) {
    if (!openelude) return;
    const int pendType = MonsterCfg && MonsterCfg->pend ? MonsterCfg->pend->type : 0;
    // With this pendant, hits count only while the monster is in Elude_loop.
    if (pendType == kEludePendant && curState != S::Elude_loop) return;
    for (const CfgText& name : openelude.rows()) {
        if (name == "head") eludeHeadHandle(EEludeMode::head, part, damage);
        if (name == "unreal") eludeHeadHandle(EEludeMode::unreal, part, damage);
        if (name == "dodge") eludeDodge(damage);
    }
}

void MonsterObject::eludeHeadHandle(EEludeMode mode, std::string part, int damage) {
    // A mode without an entry in eludeNum isn't limited here; only a count that has run down to 0
    // turns hits away.
    if (const auto left = eludeNum.find(mode); left != eludeNum.end() && left->second < 1) return;
    if (mode == EEludeMode::unreal) {
        if (distanceToPlayer(*this) < kUnrealIgnoreDistance) return;
        // In the unreal state any hit counts as one on the head, whichever part was struck.
        // damageHnalde turns this skeleton name back into its key.
        if (const auto head = PendantController::tryGetSkeletonName("Head")) part = std::string(*head);
    }
    // An open mode is dealt with first and returns, so a hit that helps to close it can't also
    // count towards opening it.
    if (const auto end = waitingend.find(mode); end != waitingend.end() && end->second) {
        if (damageHnalde(part, damage, end->second->parts)) eludeEnd(mode, true, true);
        return;
    }
    const auto start = waitingstart.find(mode);
    if (start == waitingstart.end() || !start->second) return;
    if (!damageHnalde(part, damage, start->second->parts)) return;
    waitingstart.erase(mode);
    openElude(mode);
}

// An opening ends by parts or by time, not both: as soon as one end part has a val of at least 1,
// t isn't used. The parts are copied because damageHnalde counts them down, which must not reach
// the config, and orig keeps the starting value for its ratio.
void MonsterObject::openElude(EEludeMode mode) {
    const CfgByClass::C_m_cfg_elud_head* record = recordOf(EludeCfg, mode);
    if (!record) return;
    auto ends = makeRef<EludeParts>();
    for (const auto& [key, part] : record->epart) {
        if (part.val < 1) continue;
        EludePart copy = part;
        copy.orig = part.val;
        ends->parts[key] = copy;
    }
    if (!ends->parts.empty()) {
        waitingend[mode] = ends;
        return;
    }
    if (record->t < 1) return;
    eludeTime[mode] = record->t;
    timers().add(static_cast<float>(record->t), 1, {this, &MonsterObject::eludeEndTime},
                 {.param = Value(static_cast<int>(mode)), .rate = &FightManager::Timerate});
}

// True only on the hit that clears the last part. A part of 40 counted by damage and hit for 10
// goes to 30, which sets _Threshold to 0.75; the fourth such hit removes it. A bone that has no
// key, or isn't in the list, changes nothing.
bool MonsterObject::damageHnalde(const std::string& partkey, int damage, OrderedMap<std::string, EludePart>& parts) {
    std::string key;
    if (partkey == "Bone001") {
        key = "Head";
    } else if (const auto found = PendantController::GetSkeletonKeyByValue(partkey)) {
        key = std::string(*found);
    }
    if (key.empty()) return false;
    auto hit = parts.find(key);
    if (hit == parts.end()) return false;
    EludePart& part = hit.value();
    if (part.m == kByDamage) part.val -= damage;
    if (part.m == kByHits) part.val -= 1;
    if (pendanmaterial && pendanmaterial->hasProperty("_Threshold") && part.orig != 0) {
        pendanmaterial->setFloat("_Threshold", static_cast<float>(part.val) / static_cast<float>(part.orig));
    }
    if (part.val <= 0) parts.erase(hit);
    return parts.empty();
}

// Counts hits from farther than dis down to 0, the value that means open. With a val of 3 counted
// by hits, the first stores 2, the second 1 and the third 0. A val below 1 opens the dodge on the
// first such hit.
void MonsterObject::eludeDodge(int damage) {
    if (!EludeCfg || !EludeCfg->dodge) return;
    const auto& dodge = *EludeCfg->dodge;
    if (distanceToPlayer(*this) <= dodge.dis) return;
    const auto left = eludeNum.find(EEludeMode::dodge);
    if (left == eludeNum.end()) {
        eludeNum[EEludeMode::dodge] = dodge.num;
    } else if (left->second < 1) {
        return;
    }
    if (dodge.val < 1) {
        dodgeData[EEludeMode::dodge] = 0;
        return;
    }
    const auto counter = dodgeData.find(EEludeMode::dodge);
    int value = counter != dodgeData.end() ? counter->second : dodge.val;
    if (dodge.m == kByDamage) value -= damage;
    if (dodge.m == kByHits) value -= 1;
    dodgeData[EEludeMode::dodge] = value;
}

void MonsterObject::eludeEnd(EEludeMode mode, bool effect, bool recove) {
    if (auto time = eludeTime.find(mode); time != eludeTime.end()) time.value() = -1;
    waitingend.erase(mode);
    if (auto left = eludeNum.find(mode); left != eludeNum.end()) {
        // With 2 uses, the first end leaves 1 and arms the mode again; the second leaves 0 and it
        // stays closed.
        left.value() -= 1;
        if (left->second > 0) initElude();
    }
    switch (mode) {
        case EEludeMode::head:
            RemovePendEffect();
            canAttack(false);
            // recove is true when hits or fire broke the cover: the monster goes to Idle and may
            // attack at once. It is false when time ran out, and then the closing animation plays
            // on body and pendant.
            if (recove) {
                canAttack(true);
                recoverBallute(true, kZero, false);
                playAnimation(S::Idle);
            } else {
                playAnimation(S::Elude_end);
                pendPlayAnimation(S::Elude_end);
                if (effect) PlayPendBrokenEff(getCurPosition());
            }
            break;
        case EEludeMode::unreal:
            playAnimation(S::GetUpProne, true);
            UpdateUnrealEffect();
            break;
        case EEludeMode::dodge:
            // A counter of 0 would mean open, so the entry goes.
            dodgeData.erase(EEludeMode::dodge);
            break;
    }
    if (puppetComponent && puppetComponent->puppetController && puppetComponent->puppetController->mappingWeight != 1) {
        puppetComponent->puppetController->mappingWeight = 1;
    }
}

void MonsterObject::eludeEndTime(const Value& mode) {
    const auto which = static_cast<EEludeMode>(mode.as<int>());
    // Hits may have closed the mode before the timer ran out, so it is ended only if still open.
    if (isOpenElude(which)) eludeEnd(which, true, false);
}

void MonsterObject::RemoveBranch() {
    if (!pendantObject || !MonsterCfg || !MonsterCfg->pend || MonsterCfg->pend->id != kBranchPendant) return;
    if (isOpenElude(EEludeMode::head)) eludeEnd(EEludeMode::head, true, true);
}

bool MonsterObject::CanUnrealWalk() {
    const float wal = EludeCfg && EludeCfg->unreal ? EludeCfg->unreal->wal : 0;
    return clocks().time() - walktime > wal && curState != S::Emerge && curState != S::Walk;
}

// Hangs the burn effect on another mount while the monster is in an unreal state, and on the
// effect's own mount otherwise. It has to be called again when either changes, as happens when an
// effect loads and when the unreal mode ends.
void MonsterObject::UpdateUnrealEffect() {
    if (isDead || !bufferComponent) return;
    BufferObject* burn = bufferComponent->GetBufferByMd(kBurningMd);
    if (!burn || !burn->isvalid || !burn->effect) return;
    EffectObject& effect = *burn->effect;
    const bool unreal = curState == S::Unreal_loop || curState == S::Unreal_walk || curState == S::Unreal_loopshow;
    effect.mpTrans = unreal ? GetObjectPendant(BodyPoint::Effect2) : GetObjectPendant(effect.mp);
    effect.refResh();
}

void MonsterObject::aiLevelCheck() {
    aitime += clocks().delta();
    if (!aileveljson || !aiLeveled || aileveljson.size() < 2) return;
    for (int i = aileveljson.size() - 1; i >= 1; --i) {
        if (!aileveljson.has(i)) continue;
        const auto& level = aileveljson[i];
        // A level fires once, when aitime has passed its t. aiLeveled is keyed by t, so two levels
        // with the same t count as one.
        if (level.t >= aitime || aiLeveled->contains(level.t)) continue;
        if (level.attr) addAtt(level.attr.entries(), 1);
        // The level's list is copied, so that this life's phases never write into the table.
        if (level.sk) skills = level.sk;
        if (level.ats > 0 && animatorComponent) animatorComponent->SetAnimatorFloat("AttSpeed", level.ats);
        (*aiLeveled)[level.t] = true;
    }
}

}  // namespace GameWorld::GameScripts::GameObjects
