/*
 * Turns contacts, path ends and pierce timings into damage, effects and callbacks, and keeps count
 * of the monsters that skills summon. A physical contact enters through OnCollisionEnterAct and
 * the end of a path through TargetHandle, while a piercing shot compares its flight time with a
 * list drawn up at launch. Single strikes are passed to the hit callbacks, whereas a positive
 * dtype damages the enemies around the object. Skills without a flight go through DirectPlayskill,
 * which strikes the current target or summons. Summon counts and taken places lie in two static
 * maps, keyed by caster gid and then skill id, so they are shared by all skill objects.
 */
#include <algorithm>

#include "fight/actors/FightObject.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/helpers/LayerHelper.h"
#include "meta/ChapterTaskManager.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterView.h"
#include "platform/animation/WaypointPath.h"
#include "platform/core/Clocks.h"
#include "platform/core/Lasting.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Haptics.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// These two values are repeated in the flight code and have to be changed in both places.
constexpr int kRollsAndExplodes = 3;
constexpr int kSplit = 4;
// Skills whose hits on scenery do nothing more.
constexpr int kQuietOnScenery[] = {11, 12};
constexpr int kLowAreaSkill = 143;
constexpr float kTallBand = 5;
constexpr float kFlatBand = 1;
constexpr float kPierceScanLength = 100;
// Added to the due time of a monster already struck, which puts it beyond the 10 seconds that a
// normal shot lives.
constexpr float kPassedForGood = 20;

bool quietOnScenery(int skillId) {
    return std::find(std::begin(kQuietOnScenery), std::end(kQuietOnScenery), skillId) != std::end(kQuietOnScenery);
}

}  // namespace

void SkillObject::OnCollisionEnterAct(const Collision& collision) {
    // Only the first contact counts, unless the projectile still has hits left in beAttackdTime.
    if (isCollised && beAttackdTime < 1) return;
    isCollised = true;
    rospeed = 0;
    // A splitting shot does its harm through the ray between its halves, so contacts on the way do
    // nothing more.
    if (SkillCfg->dtype == kSplit) return;
    // Hides the shot at once. One that rolls on or flies back has to stay visible.
    if (type != kRollsAndExplodes && !SkillCfg->goback && baseObject) baseObject->setActive(false);
    if (!onHitBaseObjectAction || !onHitGameObjectAction) {
        FightManager::RemoveObject(Ref<BaseObject>(this));
        return;
    }
    const Ref<BaseObject> hit = FightManager::GetObjectByCollider(collision.collider, false);
    if (hit.as<FightObject>()) {
        if (SkillCfg->dtype > 0) {
            TargetHandle(&collision);
        } else {
            // A returning projectile that strikes an actor starts its way back, as one that arrives at its target
            // does; otherwise it would fly on and its thrower would wait for it for ever.
            if (SkillCfg->goback) startWayBack();
            // The fourth argument tells the callback whether to remove the projectile, so it is
            // false for one that still has to return.
            onHitBaseObjectAction(&collision, Ref<BaseObject>(this), hit, !SkillCfg->goback, nullptr);
        }
        return;
    }
    if (const Ref<SkillObject> other = hit.as<SkillObject>()) {
        if (SkillCfg->dtype <= 0) {
            // Two projectiles that meet affect each other only if the other one has isCrush set or
            // this one has a limited number of hits.
            if (other->isCrush || SkillCfg->atktime > 0)
                onHitBaseObjectAction(&collision, Ref<BaseObject>(this), hit, true, nullptr);
        } else {
            TargetHandle(&collision);
        }
        return;
    }
    // A rolling shot explodes later, when onUpdate finds it lying still.
    if (type == kRollsAndExplodes || quietOnScenery(skillId)) return;
    if (SkillCfg->hef && collision.node) {
        const Node& struck = *collision.node;
        std::string key;
        if (struck.layer() == LayerHelper::Idx_Default) {
            key = "default";
        } else if (struck.layer() == LayerHelper::Idx_Ground) {
            key = "Ground";
        } else if (struck.layer() == LayerHelper::Idx_Water) {
            key = struck.tag();
        } else {
            // Uses the object's own name only if the config has an effect for it. A crate without
            // an entry falls back to "default", and an effect of 0 or less shows nothing.
            key = SkillCfg->hef.valueOr(struck.name(), 0) > 0 ? struck.name() : "default";
        }
        if (const int effect = SkillCfg->hef.valueOr(key, 0); effect > 0) {
            EffectsManager::PlayEff(0, effect, {}, collision.point);
        }
    }
    if (SkillCfg->dtype > 0) TargetHandle(&collision);
    onHitGameObjectAction(&collision, Ref<BaseObject>(this), collision.node, true, nullptr);
}

// Only stamps the start; UpdateSkillBackState waits from this time before the object moves.
void SkillObject::startWayBack() {
    skillBackTime = clocks().time();
    setLayer(LayerHelper::Idx_Logic);
    // A body still flying on would carry it away faster than it can come back.
    if (rigidbody && !rigidbody->isKinematic()) rigidbody->setKinematic(true);
}

void SkillObject::TargetHandle(const Collision* collision) {
    if (SkillCfg->dtype > 0) {
        if (!isPlayerSkill()) return;
        FightObject* caster = liveOwner();
        // For dtype 1 the band is 5, except for skill 143, where it is 1. Every other positive
        // dtype also gets 1.
        const float band = SkillCfg->dtype == 1 ? (skillId == kLowAreaSkill ? kFlatBand : kTallBand) : kFlatBand;
        FightManager::EachEnemyAround(
            *caster, loadObject->position(), attRange, band, kAnyCamp, [&](FightObject& monster) {
                const int damage = FightManager::DamageCalculate(Ref<BaseObject>(this), &monster, nullptr, 0, 0);
                monster.onTakeDamage(Ref<BaseObject>(this), damage, collision, nullptr);
                return true;
            });
        onAutoRemove();
        return;
    }
    bool remove = true;
    // A returning projectile starts back even if the target is gone by now, and the callback is
    // told not to remove it.
    if (SkillCfg->goback) {
        startWayBack();
        remove = false;
    }
    if (BaseObject* target = liveTarget(); target && onHitBaseObjectAction) {
        onHitBaseObjectAction(nullptr, Ref<BaseObject>(this), target, remove, nullptr);
    }
}

BaseObject* SkillObject::liveTarget() const {
    return attTarget.get();
}

// Called each frame while a split shot lasts, so the callback is told not to remove the object.
void SkillObject::EffectCollider(Collider& collider) {
    if (isDisposed) return;
    const Ref<BaseObject> hit = FightManager::GetObjectByCollider(&collider, false);
    if (hit.as<FightObject>() && onHitBaseObjectAction)
        onHitBaseObjectAction(nullptr, Ref<BaseObject>(this), hit, false, nullptr);
}

bool SkillObject::onTakeDamage(Ref<BaseObject>, int damage, const Collision* collision, Handle<Collider>) {
    // With no health left on entry, the hit takes nothing away and shows at most the shef effect.
    if (hp < 1) {
        if (SkillCfg->shef && collision) EffectsManager::PlayEff(objectGid, SkillCfg->shef, {}, collision->point);
        return true;
    }
    hp -= damage;
    // Health below 1 means destroyed: with 5 left, a damage of 4 leaves it flying and a damage of
    // 5 removes it.
    if (hp >= 1) return true;
    haptics().play(HapticKind::Selection);
    if (SkillCfg->sdef && collision) EffectsManager::PlayEff(0, SkillCfg->sdef, {}, collision->point);
    FightManager::RemoveObject(Ref<BaseObject>(this));
    using Kind = ChapterTaskManager::ETaskType;
    if (asMonster(liveOwner())) ChapterTaskManager::addProgress(Kind::ShotMissile);
    const TaskData* flying = ChapterTaskManager::getTaskData(Kind::Kill_FlySkill);
    if (flying && flying->target == objectResid) ChapterTaskManager::addProgress(Kind::Kill_FlySkill);
    return true;
}

// beAttackdTime holds the hits that are left. The last one sends a returning projectile back and
// ends a waypoint walk that has a hit limit.
void SkillObject::TakeHit() {
    if (beAttackdTime < 1) return;
    --beAttackdTime;
    if (beAttackdTime == 0 && SkillCfg->goback) {
        skillBackTime = clocks().time();
        if (waypointManager) {
            if (const Handle<RigidBody> body = waypointManager->node().findComponent<RigidBody>()) {
                body->setKinematic(false);
            }
        }
        setLayer(LayerHelper::Idx_Logic);
    }
    // The contact has set the spin to 0, so a projectile that goes on hitting has to be set
    // turning again.
    if (beAttackdTime > 0 && rospeed == 0) rospeed = SkillCfg->rot;
    if (customRun && SkillCfg->atktime >= 1 && beAttackdTime == 0) {
        is_walking = false;
        onAutoRemove();
    }
}

// A reused bullet must not keep the line that its last flight pierced.
bool SkillObject::InitThroughMonster() {
    _canThroughMonster.clear();
    _Hit.clear();
    moveTotalTime.clear();
    if (!loadObject) return false;
    const std::vector<RaycastHit> hits = raycastAll(loadObject->position(), SkillDir, kPierceScanLength, layermask);
    if (hits.empty()) return false;
    for (const RaycastHit& hit : hits) {
        const Ref<FightObject> struck = FightManager::GetObjectByCollider(hit.collider, false).as<FightObject>();
        if (!asMonster(struck.get())) continue;
        // One monster can have several colliders on the line, but it may be listed only once.
        const bool listed = std::any_of(_canThroughMonster.begin(), _canThroughMonster.end(),
                                        [&](const Handle<FightObject>& m) { return m.get() == struck.get(); });
        if (listed) continue;
        // A monster that cannot be pierced stops the shot, so the hits after it are left out.
        if (!struck->CanThrough()) break;
        _canThroughMonster.push_back(struck.get());
        _Hit.push_back(hit);
    }
    // Piercing needs at least two monsters. With fewer, InitThrough stays off and the caller makes
    // the shot solid.
    if (_canThroughMonster.size() < 2 || !_canThroughMonster.front()->CanThrough()) return false;
    _CurAtten = 0;
    CurSpeedTime = 0;
    InitThrough = true;
    const int n = std::min(_canThrough, countOf(_canThroughMonster));
    for (int i = 0; i < n; ++i) {
        const FightObject& monster = *_canThroughMonster[i];
        const float distance = glm::distance(loadObject->position(), monster.getCurPosition());
        // Time until the two meet if the monster walks towards the shot: a distance of 12 at
        // speeds 5 and 1 gives 2 seconds.
        moveTotalTime.push_back(distance / (speed + monster.GetCurSpeed()));
    }
    InitSkillPos = loadObject->position();
    return true;
}

void SkillObject::OnRayCastCheckHit() {
    float step = clocks().delta();
    CurSpeedTime += step;
    int found = -1;
    for (int i = 0; i < countOf(moveTotalTime); ++i) {
        if (moveTotalTime[i] < CurSpeedTime) {
            found = i;
            // Takes off the time past the meeting point, so the shot stands there when the hit is
            // reported. With a frame of 0.1, a due time of 2.0 and 2.04 passed, it moves for 0.06.
            step -= CurSpeedTime - moveTotalTime[i];
            moveTotalTime[i] += kPassedForGood;
            // One monster is struck per frame; another that is also due is found in the next.
            break;
        }
    }
    loadObject->setPosition(loadObject->position() + SkillDir * (speed * std::max(0.0f, step)));
    if (found >= 0 && _canThrough >= 1) {
        const FightObject* monster = found < countOf(_canThroughMonster) ? _canThroughMonster[found].get() : nullptr;
        if (monster && !monster->isDisposed && onHitBaseObjectAction) {
            // Stored before the callback runs, so that the callback can read the point of this
            // hit.
            _RaycastHit = _Hit[found];
            onHitBaseObjectAction(nullptr, Ref<BaseObject>(this), _canThroughMonster[found].get(), false, nullptr);
        }
        const int before = _canThrough;
        --_canThrough;
        // Raised after the hit was reported, so the first monster is struck without this reduction
        // and each later one with more of it.
        _CurAtten += _ThroughAtten;
        if (before == 1) FightManager::RemoveObject(Ref<BaseObject>(this));
        return;
    }
    if (found < 0 && _canThrough <= 0) FightManager::RemoveObject(Ref<BaseObject>(this));
}

void SkillObject::DirectPlayskill() {
    if (sumCfg) {
        sumMonster();
        return;
    }
    if (!onHitBaseObjectAction) return;
    FightObject* caster = liveOwner();
    if (!caster) return;
    // No flight has set the target for this call, so it is taken fresh from the caster.
    attTarget = caster->getAtttarget().get();
    if (!caster->isAttRange(skillId)) return;
    if (BaseObject* target = liveTarget()) onHitBaseObjectAction(nullptr, Ref<BaseObject>(this), target, true, nullptr);
}

void SkillObject::sumMonster() {
    // A maxNum of -1 means not read yet, and one of 0 sets no limit.
    if (maxNum == -1) maxNum = sumCfg->max;
    if (maxNum >= 1 && getSumNumber(owner.gid(), skillId) >= maxNum) return;
    if (sumCfg->list.size() < 2) return;
    const Ref<MonsterObject> monsterCaster = asMonsterRef(liveOwner());
    for (const C_c_lib_cfg_list_monsters& entry : sumCfg->list.rows()) {
        // Checked again for each entry because each summon raises the count. With a limit of 3 and
        // 2 already counted, a list of 4 adds one monster and stops.
        if (maxNum > 0 && getSumNumber(owner.gid(), skillId) >= maxNum) return;
        int slot = 0;
        const Vec3 where = sumCfg->randps ? GetRandPos(owner.gid(), skillId, slot) : kZero;
        setSumNumber(owner.gid(), skillId, 1);
        MonsterManager::CreateMonsterBycfg(monsterCaster, &entry, 0, false, where,
                                           Value(std::vector<int>{owner.gid(), skillId, slot}), nullptr, true);
    }
}

// Picks at random among the places whose state is 0 and marks the chosen one with 1. If none is
// free, the result is kZero and slot stays 0.
Vec3 SkillObject::GetRandPos(int gid, int skillid, int& slot) {
    slot = 0;
    std::vector<int>* states = getSumPosindex(gid, skillid);
    std::vector<int> fresh;
    if (!states) {
        // Nothing is stored for this pair yet, so a local list with all places free serves for the
        // choice; setSumPosindex below creates the stored one.
        fresh.assign(std::max(0, sumCfg->max), 0);
        states = &fresh;
    }
    std::vector<int> free;
    for (int i = 0; i < countOf(*states); ++i) {
        if ((*states)[i] == 0) free.push_back(i);
    }
    if (free.empty()) return kZero;
    const int index = free[rng().below(0, countOf(free))];
    (*states)[index] = 1;
    setSumPosindex(gid, skillid, index, 1);
    slot = index;
    // The config counts places from 1, so index 0 reads entry 1.
    return sumCfg->randps.valueOr(index + 1, kZero);
}

int SkillObject::getSumNumber(int gid, int skillid) {
    const auto* bySkill = findValue(sumMonsterList(), gid);
    return bySkill ? valueOr(*bySkill, skillid, 0) : 0;
}

// A pair without an entry starts at 1 for any positive add, and a negative add is ignored there.
// An existing count changes by the full add.
void SkillObject::setSumNumber(int gid, int skillid, int add) {
    auto* bySkill = findValue(sumMonsterList(), gid);
    if (!bySkill) {
        if (add >= 1) sumMonsterList()[gid][skillid] = 1;
        return;
    }
    if (int* count = findValue(*bySkill, skillid)) {
        *count += add;
    } else if (add > 0) {
        (*bySkill)[skillid] = 1;
    }
}

std::vector<int>* SkillObject::getSumPosindex(int gid, int skillid) {
    auto* bySkill = findValue(posMonster(), gid);
    return bySkill ? findValue(*bySkill, skillid) : nullptr;
}

// Creates the list on first use, with one free place for each summon that the config allows. A
// slot outside it is ignored.
void SkillObject::setSumPosindex(int gid, int skillid, int slot, int state) {
    std::vector<int>& states = posMonster()[gid][skillid];
    if (states.empty()) {
        const SkillCfg::C_s_cfg* cfg = SkillComponent::getCurSkillCfg(skillid);
        states.assign(cfg && cfg->sum ? std::max(0, cfg->sum->max) : 0, 0);
    }
    if (slot >= 0 && slot < countOf(states)) states[slot] = state;
}

// False until sumMonster has read the limit, because maxNum is -1 before that.
bool SkillObject::sumUpperLimit() const {
    return sumCfg && maxNum >= 1 && getSumNumber(owner.gid(), skillId) >= maxNum;
}

std::map<int, std::map<int, int>>& SkillObject::sumMonsterList() {
    return lasting<std::map<int, std::map<int, int>>>();
}

std::map<int, std::map<int, std::vector<int>>>& SkillObject::posMonster() {
    return lasting<std::map<int, std::map<int, std::vector<int>>>>();
}

}  // namespace GameWorld::GameScripts::GameObjects
