/*
 * Takes one hit on a monster from refusal through damage to scoring. onTakeDamage packs the hit
 * into an IncomingHit, whose damage and flags the guard, weak-point and part steps may rewrite
 * before takeHit subtracts hit points. Death or a reaction follows, then effects and credit, the
 * floating number, objectives and the save. The steps share members filled by recordCollider, such
 * as _HitPoint, _HitColliderName and _colider_l, so it has to run before them. A false result
 * means the hit ended before takeHit; true means takeHit ran to its end.
 */
#include "data/config/BufferCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/GunCfg.h"
#include "data/config/SkillCfg.h"
#include "data/player/Ids.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/buffs/BufferObject.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PendantController.h"
#include "fight/components/PuppetComponent.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/NewGuideManager.h"
#include "meta/TacticalPackageManager.h"
#include "meta/TaskManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Crab.h"
#include "monsters/kinds/GrownWeapons.h"
#include "monsters/kinds/StrawDance.h"
#include "monsters/kinds/Watermelon.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Haptics.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::GameObjects {

namespace {

using Mode = MonsterObject::EEludeMode;

// A monster with this id, or a pendant with the id below, turns a guarded head hit into a miss,
// unless the pendant's dge takes a share first.
constexpr int kNoHitMonster = 61;
constexpr int kPendantMiss = 3;
// For this pendant a head hit that gets through also hides the health bar, and hits tagged "elude"
// set off no talents.
constexpr int kPendantHidesBar = 2;
/// The frozen, the paralysed and the untouchable modes of buffs.
constexpr int kFrozenMode = 1;
constexpr int kNoDamageMode = 3;
// A monster with this model id skips the Hit2 clip in reactToHit.
constexpr int kModelWithoutFlinch = 58;
/// The attacker's attribute that raises what passes a head part, and the player's that lengthens a shotgun's push.
constexpr int kPartPierceAttribute = 14;
constexpr int kShotgunPushAttribute = 37;
constexpr int kShotgun = 3;
/// A gun's `repel` row that pushes as well: [_, reach, distance, speed, ...].
constexpr int kPushingRepelSize = 5;
/// The tombstone boss's animator "State" as it falls.
constexpr int kTombstoneFallen = 6;
/// The thrown weapons do no unreal or repel bookkeeping; skill type 3 is a tactical item's.
constexpr int kThrowWeapon = 5;
constexpr int kTacticalSkill = 3;
constexpr int kNearSkill = 2;
constexpr int kGuideHitStep = 3000;
/// Hit effects: the head-shot kill splash, a frozen monster's shards, the explosive's burst.
constexpr int kHeadKillEffect = 10;
constexpr int kFrozenHitEffect = 64;
constexpr int kExplosiveHitEffect = 6;
// Passed to the head panel with each damage number in showNumber.
constexpr const char* kBloodFont = "ZeRiDiza";

// Null when the hit comes from something else, such as a buff or another monster, so callers test
// the result. The pointer is borrowed from origobj and owns nothing.
const SkillObject* asSkill(const Ref<BaseObject>& origobj) {
    return dynamic_cast<const SkillObject*>(origobj.get());
}

// Configured values count from 1 so that 0 can mean no haptic: 1 plays kind 0, 3 plays kind 2.
void playHaptic(int value) {
    if (value > 0) haptics().play(static_cast<HapticKind>(value - 1));
}

}  // namespace

/// One hit on its way in, as the intake's steps pass it on.
struct MonsterObject::IncomingHit {
    // Refers to onTakeDamage's own parameter, so an IncomingHit must not outlive that call.
    const Ref<BaseObject>& origobj;
    const Collision* collision;
    Handle<Collider> colider_l;
    const SkillObject* skill;
    // The running value: guards may scale it, zero it or replace it, and later steps see the
    // result.
    int damage;
    std::string tag;
    bool talentsAllowed = true;
    // Keeps takeHit from subtracting damage even when the base call answers true, unless forced is
    // set. It also lets effectKey through to the hit effect.
    bool shieldIgnored = false;
    // Set when a pendant has already taken its share; the rest is then subtracted whatever the
    // base call answers.
    bool forced = false;
    std::string effectKey;
};

bool MonsterObject::onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                                 Handle<Collider> colider_l) {
    // Refusal: the dead, and a monster whose entry close-up is still to come.
    if (isDead || (canplayCloser() && !closered)) return false;

    // An open weak-point window: hits off the marked parts deal 1.
    if (MonsterQteManager::valid(objectGid)) {
        // A hit with no collision, or a collision without a node, counts as off the parts as well,
        // so it too is cut to 1.
        const bool offPart =
            !collision || !collision->node || MonsterQteManager::canDamageOne(objectGid, collision->node->name());
        if (offPart) damage = 1;
    }

    // Cleared for each hit, because recordCollider leaves these members alone when there is no
    // collider and the last hit's point and name would show through.
    hidHp = false;
    _HitPoint = kZero;
    _HitColliderName = CfgText();
    IncomingHit hit{.origobj = origobj,
                    .collision = collision,
                    .colider_l = colider_l,
                    .skill = asSkill(origobj),
                    .damage = damage};
    // For a skill that passes through targets, the ray's own collider and point are used.
    // recordCollider keeps this point, unless a collision with a collider was given, which takes
    // precedence.
    if (hit.skill && hit.skill->_canThrough >= 1 && hit.skill->_RaycastHit) {
        hit.colider_l = hit.skill->_RaycastHit.collider;
        _HitPoint = hit.skill->_RaycastHit.point;
    }
    // Fills hit.tag and _colider_l, which the branch below depends on.
    recordCollider(hit);
    // This hit's own collider decides, so a burn tick after a head shot is no head shot.
    const bool headShot = isHeadShot(collision);

    // Without a collider there is no part to guard or wear, so just the unreal mode is checked,
    // with an empty part name.
    if (!_colider_l) {
        if (waitingstart.count(Mode::unreal) != 0) {
            checkElude("", hit.damage);
            if (isOpenElude(Mode::unreal)) EmergeComple();
        }
    } else {
        // The order matters: the guard settles the damage first, and the elude counters, weak
        // points and parts then work with that reduced value.
        if (!guardAgainst(hit)) return false;
        bookElude(hit.damage);
        if (woreWeakPoint(hit.damage)) return false;
        hitParts(hit);
    }

    // Immunity.
    if (bufferComponent && !bufferComponent->BuffList.empty() &&
        (dance().DanceIng || bufferComponent->hasValidByMd(kNoDamageMode))) {
        // Immunity is tested after the parts, so elude counters and part wear from this hit are
        // already booked. What is spared is the hit points and everything in takeHit.
        const Vec3 at = textPointOf(hit, false);
        showBloodText(GlobalConfigManager::getContent("zombie_miss"), at.x, at.y, at.z, 1);
        return false;
    }
    return takeHit(hit, headShot);
}

// Hit points, then what follows from them.
bool MonsterObject::takeHit(IncomingHit& hit, bool headShot) {
    const Ref<BaseObject>& origobj = hit.origobj;
    const Collision* collision = hit.collision;
    const int damage = hit.damage;
    // Read before the subtraction and the talents. With 30 hit points left, a hit for 10 that sets
    // off the head talent gives a dealt value of 30, not 10.
    const int hpBefore = hp();
    const bool unshielded = FightObject::onTakeDamage(origobj, damage, collision, hit.colider_l);
    // A forced hit always subtracts. Otherwise the base call must answer true and no guard may
    // have set shieldIgnored.
    if (hit.forced || (unshielded && !hit.shieldIgnored)) setHp(hp() - damage);

    // Talents that react to the player's hits.
    bool headKill = false;
    const SkillObject* skill = hit.skill;
    // The owner is checked for null first, so a missing owner can't match a missing player.
    const bool byPlayer = skill && skill->type != kTacticalSkill && skill->owner.ofLife() &&
                          skill->owner.ofLife() == static_cast<FightObject*>(FightManager::_player.get());
    if (hit.talentsAllowed && byPlayer) {
        // Bosses are exempt from the talent kill. When it fires, the other talents are skipped,
        // and headKill counts as a head shot in the effects, number and objectives below.
        if (!isBoss && TalentManager::isHead()) {
            setHp(0);
            NotificationIDsMgr::send(NotificationIDs::ID_DeadShot);
            headKill = true;
        } else {
            runHitTalents();
        }
    }
    // What was really lost, whatever shields, parts or forced kills did.
    const int dealt = hpBefore - hp();

    // Decided after the talents, so a talent kill takes the death path too. creditHit and
    // countHitObjectives read this flag and must come later.
    isDead = hp() < 1;
    if (isDead) {
        dieFrom(collision, origobj);
    } else {
        reactToHit(origobj, collision, damage);
    }

    creditHit(origobj, collision, damage, headShot || headKill, hit.shieldIgnored ? hit.effectKey : std::string(),
              hit.tag);
    if (puppetComponent && isActivePuppet) BlowHandle(origobj);

    // No number appears for zero damage or after showMiss or an intact pumpkin weapon has cleared
    // showDamage.
    if (showDamage && damage > 0 && !_isHead) showNumber(origobj, headShot, headKill, textPointOf(hit, true), damage);
    countHitObjectives(headShot || headKill, dealt);
    if (isDead) leaveTheWave();
    if (isTombstoneBoss()) tombstone();
    // Rearmed for the next hit, since a miss suppresses the number just for its own hit.
    showDamage = true;
    if (aiType == AiType::Leader) UpdatePumBorken(collision, damage);
    CheckHPSkill();
    SaveHp();
    return true;
}

// Chooses where text appears: bind point 0 for hits with no usable contact and for area skills,
// else the recorded point. A NailTrap explosion moves to the bind point for its number but not for
// a miss text.
Vec3 MonsterObject::textPointOf(const IncomingHit& hit, bool forNumber) {
    const SkillObject* skill = hit.skill;
    const bool areaSkill = skill && skill->SkillCfg && skill->SkillCfg->dtype >= 1;
    const MonsterObject* attacker = dynamic_cast<const MonsterObject*>(hit.origobj.get());
    const bool explosive = forNumber && attacker && attacker->aiType == AiType::NailTrap;
    // A hit with neither collision nor collider still has _HitPoint at zero, so using it would put
    // the text at the world origin.
    if ((!hit.collision && !(hit.colider_l && hit.origobj)) || areaSkill || explosive) return getBindPos(0);
    return _HitPoint;
}

// Draws the miss text and suppresses the number. It leaves hit.damage alone, so callers zero that
// themselves.
void MonsterObject::showMiss(const IncomingHit& hit) {
    showDamage = false;
    const Vec3 at = textPointOf(hit, false);
    showBloodText(GlobalConfigManager::getContent("zombie_miss"), at.x, at.y, at.z, 1);
}

// A collision's collider wins over the bare one. With neither, the members keep the values
// onTakeDamage reset them to.
void MonsterObject::recordCollider(IncomingHit& hit) {
    const Collision* collision = hit.collision;
    if (collision && collision->collider) {
        Node& node = collision->collider->node();
        hit.tag = node.tag();
        _HitPoint = collision->point;
        _HitColliderName = CfgText(node.name());
        _HitColliderObject = collision->node ? collision->node : Handle<Node>(&node);
        _HitCollider = collision->collider;
    } else if (hit.colider_l) {
        Node& node = hit.colider_l->node();
        hit.tag = node.tag();
        // A bare collider has no contact point, so its node's position stands in, except for a
        // passing-through skill, whose ray point is already stored.
        if (!(hit.skill && hit.skill->_canThrough >= 1)) _HitPoint = node.position();
        _HitColliderName = CfgText(node.name());
        _HitColliderObject = &node;
        _HitCollider = hit.colider_l;
    }
    // Decides in onTakeDamage whether the guard and part steps run at all.
    _colider_l = static_cast<bool>(hit.colider_l) || (collision && collision->collider);
}

// Protective modes, the first that applies. False when the hit ends here.
bool MonsterObject::guardAgainst(IncomingHit& hit) {
    const SkillObject* skill = hit.skill;
    const std::string& tag = hit.tag;
    const auto* eludeCfg = EludeCfg.get();
    // Stays 0 without a head row, which keeps the head guard shut. 1 guards whatever was struck, 2
    // just colliders tagged "elude".
    const int headDt = eludeCfg && eludeCfg->head ? eludeCfg->head->dt : 0;
    if (isOpenElude(Mode::head) && ((headDt == 2 && tag == "elude") || headDt == 1)) {
        guardWithHead(hit);
    } else if (isOpenElude(Mode::unreal) && !CanUnrealWalk() && curState == EAnimatorState::Unreal_loop) {
        // Skills of weapon type 4 or lower miss here. Other hits keep their damage, and having
        // entered this branch they skip the boss, block and balluet checks below.
        if (skill && skill->weap_type <= 4) {
            showMiss(hit);
            hit.effectKey = "Helm";
            hit.damage = 0;
            hit.shieldIgnored = true;
        }
    } else if (isBoss && tag == "elude") {
        // The hit goes on with zero damage instead of ending, so the later steps, such as credit
        // and hit effects, still run.
        showMiss(hit);
        hit.damage = 0;
    } else if (tag == "block") {
        if (skill && skill->SkillCfg && skill->SkillCfg->hef) {
            const auto& hef = skill->SkillCfg->hef;
            // A skill without its own "block" effect falls back to "default", and a value of 0
            // plays nothing.
            const int effect = hef.contains("block") ? hef.valueOr("block") : hef.valueOr("default");
            if (effect > 0) EffectsManager::PlayEff(objectGid, effect, {}, _HitPoint);
        }
        const Vec3 at = textPointOf(hit, false);
        // A successful rebound just changes the text; the hit ends here either way. HelmetRebound
        // takes a mutable skill, hence the cast.
        if (aiType == AiType::HelmetBoss && skill && HelmetRebound(*const_cast<SkillObject*>(skill))) {
            showBloodText(GlobalConfigManager::getContent("zombie_4"), at.x, at.y, at.z, 1);
        } else {
            showBloodText(GlobalConfigManager::getContent("zombie_miss"), at.x, at.y, at.z, 1);
        }
        return false;
    } else if (tag == "balluet") {
        // For this boss the damage goes to BalluteHit rather than to hit points. For other
        // monsters the damage is dropped and the ballute is recovered.
        if (aiType == AiType::BalloonBoss) {
            BalluteHit(hit.damage);
            return false;
        }
        Log::info("balluet =>{}", std::string(_HitColliderName));
        recoverBallute(true, _HitPoint, true);
        // A kinematic body goes back to the physics simulation, with its velocity zeroed
        // beforehand and the puppet's force cleared afterwards.
        if (rigidbody && rigidbody->isKinematic()) {
            rigidbody->setVelocity(kZero);
            rigidbody->setKinematic(false);
            if (puppetComponent) puppetComponent->ClearForce();
        }
        ChapterTaskManager::addProgress(EChapterTaskType::BalluteSkill);
        return false;
    }
    return true;
}

// The head guard: the pendant's share of the damage, a miss, or what pierces a head part.
void MonsterObject::guardWithHead(IncomingHit& hit) {
    // MonsterCfg must be set here, while the pendant may be null; each test below allows for that.
    const auto* pend = MonsterCfg->pend.get();
    hit.effectKey = pend ? std::string(pend->elude) : std::string();
    hit.shieldIgnored = true;
    if (pend && pend->dge > 0) {
        // With dge 0.3 a hit of 10 becomes 3. With dge 0.01 it rounds to 0 and is lifted to 1, so
        // a guarded hit still costs something.
        hit.damage = std::max(1, roundToInt(pend->dge * static_cast<float>(hit.damage)));
        // Needed because shieldIgnored, set above, would otherwise keep this share from being
        // subtracted.
        hit.forced = true;
    } else if (monsterid == kNoHitMonster || (pend && pend->id == kPendantMiss)) {
        showMiss(hit);
        hit.damage = 0;
    } else {
        const FightObject* owner = hit.skill ? hit.skill->owner.ofLife() : nullptr;
        // The quotient is added to 1 and truncated: an attribute of twice kRateUnit gives 3, one
        // of half kRateUnit gives 1. Without a skill or a living owner the damage is 1.
        hit.damage =
            hit.skill && owner
                ? static_cast<int>(1 + owner->getAttValue(kPartPierceAttribute) / static_cast<float>(kRateUnit))
                : 1;
        // Being frozen doubles what got through, so 3 becomes 6.
        if (bufferComponent && bufferComponent->hasValidByMd(kFrozenMode)) hit.damage *= 2;
        // Read by showNumber, which then keeps the health bar hidden for this hit.
        if (pend && pend->id == kPendantHidesBar) hidHp = true;
    }
    if (pend && pend->id == kPendantHidesBar && hit.tag == "elude") hit.talentsAllowed = false;
}

// Feeds the hit to the elude counters. Once emergeEnd is set, that is all. Before it, just
// monsters with an unreal or dodge row, or a head row with pendant 2 or 3, are counted, and
// EmergeComple runs if a mode is open afterwards.
void MonsterObject::bookElude(int damage) {
    const auto* pend = MonsterCfg->pend.get();
    const auto* eludeCfg = EludeCfg.get();
    if (emergeEnd) {
        checkElude(_HitColliderName, damage);
    } else if (eludeCfg && (eludeCfg->unreal || eludeCfg->dodge ||
                            (eludeCfg->head && pend && (pend->id == kPendantMiss || pend->id == kPendantHidesBar)))) {
        checkElude(_HitColliderName, damage);
        if (isOpenElude(Mode::unreal) || isOpenElude(Mode::dodge) || isOpenElude(Mode::head)) EmergeComple();
    }
}

// Damage on a marked weak point wears the part, never the hit points. True when it did.
bool MonsterObject::woreWeakPoint(int damage) {
    // A false from either query means the collider is no marked part, and the hit carries on to
    // hitParts and the hit points.
    if (!MonsterQteManager::hasQte(objectGid)) return false;
    int curval = 0;
    if (!MonsterQteManager::UpdateDamage(objectGid, _HitColliderName, damage, curval)) return false;
    // UpdateDamage reports the part's value through curval; below 1 the part's node is hidden, if
    // a skeleton key leads to one.
    if (curval < 1) {
        const auto key = PendantController::GetSkeletonKeyByValue(_HitColliderName);
        if (key) {
            if (const Handle<Node> part = GetObjectPendant(std::string(*key))) part->setActive(false);
        }
    }
    // Checked on each hit that counted, so the one that finishes the last part also plays the
    // flinch and ends the QTE.
    if (MonsterQteManager::isPartAllDestory(objectGid)) {
        playAnimation(EAnimatorState::Hit2, true);
        onQTESkilltEnd(0);
    }
    return true;
}

// Part targets: the boss's kept parts, a pumpkin's weapons, and the sound of the part struck.
void MonsterObject::hitParts(IncomingHit& hit) {
    const CfgByClass::MonsterCfg::C_m_cfg& row = *MonsterCfg;
    // Runs after the guards, so the kept parts are worn by the reduced damage, not the original.
    if (isBoss) UpdateKeepDamage(_HitColliderName, hit.damage);
    if (aiType == AiType::Pumpkin && (_HitColliderName == "l_w" || _HitColliderName == "r_w")) {
        // A reference into the stored counters, so the wear on each weapon lasts from hit to hit.
        int& left = weapons().blowpum[_HitColliderName];
        // With 5 left and a hit of 3, mode 1 leaves 2 and mode 0 leaves 4. Other modes wear
        // nothing.
        const int byDamage = row.hit.valueOr(1);
        if (byDamage == 1) left -= hit.damage;
        if (byDamage == 0) left -= 1;
        if (left < 1) {
            // The breaking hit deals the row's hitda instead of its own damage, and takeHit then
            // subtracts that from the pumpkin.
            hit.damage = row.hitda;
            const Handle<Node> weapon = _HitColliderName == "l_w" ? weapons().l_w : weapons().r_w;
            if (weapon) weapon->setActive(false);
            if (row.hitbeff > 0) EffectsManager::PlayEff(objectGid, row.hitbeff, {}, _HitPoint);
        } else {
            // While the weapon holds, it absorbs the whole hit and no number is shown.
            hit.damage = 0;
            showDamage = false;
        }
    }
    if (row.aud) {
        // "default" serves just when no collider name was recorded; otherwise the name is turned
        // into its skeleton key.
        std::string key = "default";
        if (!_HitColliderName.empty()) {
            const auto point = PendantController::GetSkeletonKeyByValue(_HitColliderName);
            key = point ? std::string(*point) : std::string();
        }
        if (const CfgText* sound = row.aud.find(key); sound && !sound->empty()) SoundManager::play(*sound);
    }
}

void MonsterObject::countHitObjectives(bool headShot, int dealt) {
    if (isDead) {
        if (headShot) ChapterTaskManager::addProgress(EChapterTaskType::Headshot);
        ChapterTaskManager::addProgress(EChapterTaskType::Clear_Monster);
        if (const TaskData* task = ChapterTaskManager::getTaskData(EChapterTaskType::Kill_Monster)) {
            // Counts when the task names this very monster id, and not when the crab state says
            // clamDeaded.
            if (task->target == monsterid && !crab().clamDeaded)
                ChapterTaskManager::addProgress(EChapterTaskType::Kill_Monster);
        }
    }
    // With a positive tk the hit points really lost go to the chapter's tally, and the boss bar
    // message is not sent from here.
    if (chaptercfg && chaptercfg->tk > 0) {
        UpdateTkData(dealt);
    } else if (isBoss) {
        NotificationIDsMgr::send(NotificationIDs::ID_UpdateBossHp, hp());
    }
    // The hit that the aiming step asks for moves the lesson on; later hits on the same target are only shots.
    if (isTutorialTarget() && NewGuideManager::CurGuideType == NewGuideManager::Type_Aim_Tree &&
        NewGuideManager::CurStepCfg && NewGuideManager::CurStepCfg->mt == monsterTYpe) {
        NewGuideManager::NextGuide();
    }
}

void MonsterObject::leaveTheWave() {
    // The flag makes the count drop at most once per monster. Those with stat 1 or a non-zero
    // dmonster don't lower it at all.
    if (_countedDead || stat == 1 || dmonster != 0) return;
    _countedDead = true;
    FightManager::UpdateMonsterNum(-1);
}

// Rolls the player's hit talents on this monster. In these rows slot 1 is the chance and, except
// for Thunder, slot 2 the buff id. The lookup fills in level, and a talent below level 1 does
// nothing.
void MonsterObject::runHitTalents() {
    const float now = clocks().time();
    const auto roll = [] { return rng().real(0, 1); };
    const auto value = [](const FloatList& v, int i) { return v.valueOr(i); };
    int level = 0;

    for (const int idx : {TalentManager::TalentDef::Hot, TalentManager::TalentDef::SlowBullet}) {
        if (const FloatList* v = TalentManager::findTalentValue(idx, level); v && level >= 1) {
            // A chance of 0.2 passes about one roll in five.
            if (roll() < value(*v, 1) && bufferComponent)
                bufferComponent->AddBuff(static_cast<int>(value(*v, 2)), level);
        }
    }
    if (const FloatList* v = TalentManager::findTalentValue(TalentManager::TalentDef::Ice, level); v && level >= 1) {
        // Not rolled while the monster is on a parabolic run.
        if (!arc().isParabRun && roll() < value(*v, 1) && bufferComponent) {
            bufferComponent->AddBuff(static_cast<int>(value(*v, 2)), level);
        }
    }
    if (const FloatList* v = TalentManager::findTalentValue(TalentManager::TalentDef::Thunder, level);
        v && level >= 1 && now > TalentManager::_ThunderNext && roll() < value(*v, 1)) {
        // The cooldown lives in TalentManager, not in the monster, so a strike on one monster
        // holds back the next on others too.
        TalentManager::_ThunderNext = now + value(*v, 6);
        // chainLightning reads _thunderBuff and _thunderRate, so both must be stored before it is
        // called.
        _thunderBuff = static_cast<int>(value(*v, 4));
        // Slot 6 is the cooldown, so the rates by level start right after it: level 1 reads slot
        // 7, level 3 slot 9.
        _thunderRate = value(*v, level + 6);
        chainLightning(static_cast<int>(value(*v, 2)), static_cast<int>(value(*v, 3)), static_cast<int>(value(*v, 5)));
    }
    if (const FloatList* v = TalentManager::findTalentValue(TalentManager::TalentDef::Small, level);
        v && level >= 1 && now > TalentManager::_SmallNext && roll() < value(*v, 1)) {
        TalentManager::_SmallNext = now + value(*v, 3);
        // This buff goes to the player, not to the monster. The cooldown above is spent even when
        // there is no player.
        if (FightManager::_player) FightManager::addbuffer(FightManager::_player, static_cast<int>(value(*v, 2)));
    }
}

// Buffs this monster first, then up to links further ones. Without a scene the first strike still
// lands and the chain stops there.
void MonsterObject::chainLightning(int links, int radius, int effect) {
    if (bufferComponent) bufferComponent->AddBuff(_thunderBuff, 0, nullptr, _thunderRate, 0);
    FlashWhite();
    SceneBase* scene = GameWorld::Instance().Cur_Scene.get();
    if (!scene) return;
    // Monsters already struck are left out of the search, so the chain can't return to one; this
    // monster is in the set from the start.
    SceneBase::GidSet struck{objectGid};
    Ref<MonsterObject> previous(this);
    for (int i = 0; i < links; ++i) {
        // The search is always centred on this monster, while the bolt is drawn from the one
        // struck last. The radius therefore limits the distance from the first target, not the
        // length of a jump.
        const auto found =
            scene->GetMonstersByRadius(getCurPosition(), static_cast<float>(radius), 1, 0, 1, struck, true);
        if (found.empty()) break;
        MonsterObject& next = *found.front();
        struck.insert(next.objectGid);
        if (next.bufferComponent) next.bufferComponent->AddBuff(_thunderBuff, 0, nullptr, _thunderRate, 0);
        previous->addThunder(next, effect);
        previous = found.front();
    }
}

// Picks one way to die, and the first match wins: a kind with its own death clip, the crab's
// target, a treasure box, an ordinary monster, and last the tombstone boss.
void MonsterObject::dieFrom(const Collision* collision, Ref<BaseObject> origobj) {
    if (behaviourOf(aiType).diesByItsOwnClip) {
        if (bufferComponent) bufferComponent->RemoveAll();
        if (curState != EAnimatorState::Dead) playAnimation(EAnimatorState::Dead);
        return;
    }
    if (FightManager::TargetCrab.get() == this) {
        // The clamp is let go before DeadHandle runs for the monster it held.
        ClampEndCrabOut(true);
        FightManager::ClearClamp();
        delaytime = 2;
        DeadHandle(collision, origobj);
        return;
    }
    if (aiType == AiType::TreasureBox) {
        // A treasure box leaves the field instead of going through DeadHandle.
        startLeave(true);
        LogEventManager::sendUIClick("rewardvideo", "monster_death");
        return;
    }
    if (!isTombstoneBoss()) {
        DeadHandle(collision, origobj);
        return;
    }
    // Without a death close-up the tombstone boss falls at once.
    if (dead_close < 1) {
        if (curState != EAnimatorState::Dead) playAnimation(EAnimatorState::Dead);
        if (animatorComponent) animatorComponent->SetAnimatorInt("State", kTombstoneFallen);
        DeadHandle(collision, origobj);
        return;
    }
    sendCloseNode(1);
    // Copied, because the caller's collision need not last until the close-up ends. DeadHandle
    // isn't called on this path; OnDeadClose is passed on as the callback instead.
    this->collision = collision ? std::optional<Collision>(*collision) : std::nullopt;
    this->origobj = origobj.get();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBossHp, hp());
    const Handle<Node> target = animatorComponent ? animatorComponent->targetAnimatorTrans : loadObject;
    CloseUpManager::Closer(target, dead_close, MonsterCfg, Action(this, &MonsterObject::OnDeadClose), false, true,
                           true);
    // Also satisfies the close-up test at the top of onTakeDamage.
    closered = true;
}

// Runs for hits the monster survived. An active puppet is moved by its skeleton and may tumble;
// otherwise the Hit2 clip plays.
void MonsterObject::reactToHit(Ref<BaseObject> origobj, const Collision* collision, int damage) {
    const SkillObject* skill = asSkill(origobj);
    if (puppetComponent && isActivePuppet) {
        Skeleton(origobj, collision, damage);
        const float power = GunManager::Instance().gunDownPower();
        // A tumble needs both a gun with down power and a force above 0, on the ground: power 2
        // with force 3 tumbles at 5.
        if (power > 0 && force > 0 && isGround()) {
            puppetComponent->SetTumble(power + force, collision, skill ? skill->SkillDir : kZero);
        }
    } else if (curState != EAnimatorState::Hit2) {
        if (monsterTYpe == MonsterKind::Cow && MonsterCfg->aud) {
            if (const CfgText* sound = MonsterCfg->aud.find("default")) SoundManager::play(*sound);
        }
        if (aiType != AiType::Crab && objectResid != kModelWithoutFlinch) playAnimation(EAnimatorState::Hit2);
    }
    if (isBoss) PostureHandle();
    if (anger2) checkAnger(damage);
    // Compared as floats, since integer division would give 0 below full health. With 50 of 200
    // left the share is 0.25, so a ratio of 0.3 sets off the run.
    if (runAway && maxhp > 0 && runAway->ratio >= static_cast<float>(hp()) / static_cast<float>(maxhp)) {
        const Vec3 here = getCurPosition();
        const Vec3 forward = FightManager::_player && FightManager::_player->LocalBaseTransform
                                 ? FightManager::_player->LocalBaseTransform->forward()
                                 : kForward;
        // The goal lies max units from the monster's ground position along the way the player
        // faces, or along kForward if there is no player transform.
        runAwayPos = SceneProxy::PickTerrainPos(here) + forward * runAway->max;
        playAnimation(EAnimatorState::Throw);
        isOpenRunAway = true;
        runAwaySpeed = runAway->speed;
    }
    // The kind's own reaction comes after the shared one and may be absent.
    if (const auto step = behaviourOf(aiType).hit) step(*this);
}

void MonsterObject::creditHit(Ref<BaseObject> origobj, const Collision* collision, int damage, bool headShot,
                              const std::string& partEffect, const std::string& tag) {
    // With neither a collider nor a collision, effects get the zero point.
    const Vec3 point = _colider_l || collision ? _HitPoint : kZero;
    if (const MonsterObject* attacker = dynamic_cast<const MonsterObject*>(origobj.get());
        attacker && attacker->aiType == AiType::NailTrap) {
        EffectsManager::PlayEff(0, kExplosiveHitEffect, {}, point);
    }
    // A buff is no skill, so its kill must be credited before the return below. NearSkill gets it
    // if such a task is running, else TacticalSkill.
    if (const BufferObject* buff = dynamic_cast<const BufferObject*>(origobj.get());
        buff && isDead && buff->bufferCfg && buff->bufferCfg->use_itemkill) {
        ChapterTaskManager::addProgress(ChapterTaskManager::hasTask(EChapterTaskType::NearSkill)
                                            ? EChapterTaskType::NearSkill
                                            : EChapterTaskType::TacticalSkill);
    }
    SkillObject* skill = const_cast<SkillObject*>(asSkill(origobj));
    // From here on just skills matter; buffs and attacking monsters are done.
    if (!skill) return;

    if (skill->SkillCfg && skill->SkillCfg->hef) playHitEffect(*skill, point, headShot, partEffect, tag);
    if (isDead) creditKill(*skill);

    GunManager& guns = GunManager::Instance();
    // The gun is the one currently selected, and without its row neither the haptic nor this first
    // bookkeeping call runs.
    const GunCfg::C_g_cfg* gun = guns.CurGunId > 0 ? guns.getGunConfig(guns.CurGunId) : nullptr;
    if (gun && skill->weap_type != kThrowWeapon) {
        unrealWalkBookkeeping(damage);
        playHaptic(headShot ? gun->hitshake2 : gun->hitshake);
    }
    pushBack(*skill, collision);
    if (skill->SkillCfg && skill->SkillCfg->dbuf > 0 && bufferComponent)
        bufferComponent->AddBuff(skill->SkillCfg->dbuf);
    if (skill->use_item > 0 && bufferComponent) {
        // The buff's level is the item's own level plus the talent's bonus: 2 and 1 give 3.
        if (const Ref<TactPagData> tact = TacticalPackageManager::GetTactPagData(skill->use_item)) {
            bufferComponent->AddBuff(TacticalPackageManager::GetBuffer(skill->use_item),
                                     tact->level + TalentManager::GetUpItemLv());
        }
    }
    // The walking bookkeeping runs a second time here.
    if (isOpenElude(EEludeMode::unreal) && skill->weap_type != kThrowWeapon) unrealWalkBookkeeping(damage);
    if (aiType == AiType::Pitaya) PitayaBeatHand(skill->weap_type);
}

// Needs a skill whose SkillCfg and hef are set, which creditHit checks. The head-kill splash
// replaces the other effects.
void MonsterObject::playHitEffect(const SkillObject& skill, Vec3 point, bool headShot, const std::string& partEffect,
                                  const std::string& tag) {
    if (isDead && headShot && !behaviourOf(aiType).diesByItsOwnClip && kindRulesOf(monsterTYpe).splashesAtHeadShot) {
        EffectsManager::PlayEff(0, kHeadKillEffect, {}, point);
        return;
    }
    const auto& hef = skill.SkillCfg->hef;
    const auto pointKey = [&](const std::string& name) -> std::string {
        const auto key = PendantController::GetSkeletonKeyByValue(name);
        return key ? std::string(*key) : std::string();
    };
    // Tried in order: frozen, the guard's key, the struck part, the collider's tag, then
    // "default". A key the table lacks passes the choice on to the next.
    int effect = 0;
    if (bufferComponent && bufferComponent->hasValidByMd(kFrozenMode)) {
        effect = kFrozenHitEffect;
    } else if (!partEffect.empty() && hef.contains(partEffect)) {
        effect = hef.valueOr(partEffect);
    } else if (const std::string key = pointKey(_HitColliderName); !key.empty() && hef.contains(key)) {
        effect = hef.valueOr(key);
    } else if (const std::string key2 = pointKey(tag); !key2.empty() && hef.contains(key2)) {
        effect = hef.valueOr(key2);
    } else {
        effect = hef.valueOr("default");
    }
    if (effect > 0) EffectsManager::PlayEff(objectGid, effect, {}, point);
}

void MonsterObject::creditKill(const SkillObject& skill) {
    // Type 2 and type 3 kills feed chapter tasks, apart from the gun-type tasks below, so one kill
    // can advance both.
    if (skill.type == kNearSkill) ChapterTaskManager::addProgress(EChapterTaskType::NearSkill);
    if (skill.type == kTacticalSkill) ChapterTaskManager::addProgress(EChapterTaskType::TacticalSkill);
    using Task = TaskManager::ETaskType;
    // By the gun type that killed: pistol, rifle, shotgun, cannon, and 6 the melee weapon.
    static const OrderedMap<int, Task> kKillTasks{{1, Task::Num_Pistol_Kill},
                                                  {2, Task::Num_Rifle_Kill},
                                                  {3, Task::Num_Shot_Kill},
                                                  {4, Task::Num_Energy_Kill},
                                                  {6, Task::Num_Near_Kill}};
    // A weapon type with no entry, such as the thrown 5, updates no kill task.
    if (const Task* task = findValue(kKillTasks, skill.weap_type)) TaskManager::updateTask(*task);
    if (skill.weap_type <= 4 && btime > 0 && FightManager::_player) FightManager::_player->BulletCamera(_HitPoint);
}

// The gun's repel: a tumble with the fall talent, else a push along the shot.
void MonsterObject::pushBack(const SkillObject& skill, const Collision* collision) {
    GunManager& guns = GunManager::Instance();
    const IntList* repel = guns.gunRepel();
    PlayerObject* player = FightManager::_player.get();
    // A push already under way blocks a new one, and so do a moving melon and being off the
    // ground. Only the current player's own skills push.
    if (repel && *repel && player && skill.owner.ofLife() == static_cast<FightObject*>(player) && !repeling &&
        skill.weap_type != kThrowWeapon && !melon().WamelonMoveing && isGround()) {
        // Reach is measured from the bullet spawn point if there is one, else from the player's
        // position.
        const Vec3 spawn = player->SpawnBulletTrans ? player->SpawnBulletTrans->position() : player->getCurPosition();
        if (glm::distance(spawn, getCurPosition()) < static_cast<float>(repel->valueOr(1))) {
            // The fall talent is consulted just when force is above 0, since a tumble is
            // impossible otherwise.
            const int fall = force > 0 ? TalentManager::onFall() : 0;
            if (force > 0 && fall > 0 && puppetComponent) {
                puppetComponent->SetTumble(force + static_cast<float>(fall), collision, kZero);
            } else if (repel->size() >= kPushingRepelSize) {
                repelSpeed = static_cast<float>(repel->valueOr(3));
                float distance = static_cast<float>(repel->valueOr(2));
                const int boost = player->getRateAttValue(kShotgunPushAttribute);
                // A distance of 2 with a boost of half kRateUnit grows by 1.5 to 3.
                if (guns.gunType() == kShotgun && boost > 0)
                    distance *= 1 + static_cast<float>(boost) / static_cast<float>(kRateUnit);
                // The direction runs from the player's position to the monster, although the reach
                // may have been measured from the spawn point.
                aside(normalize(getCurPosition() - player->getCurPosition()), distance, repelSpeed);
            }
        }
    }
}

// Outside Unreal_walk a hit just moves walktime to now. During the walk it is counted by number
// and by damage, and reaching either limit restarts the count.
void MonsterObject::unrealWalkBookkeeping(int damage) {
    const float now = clocks().time();
    if (!CanUnrealWalk() || curState != EAnimatorState::Unreal_walk) {
        walktime = now;
        return;
    }
    // creditHit can call this twice for one hit, adding 2 here and the damage twice below, so a
    // limit of 6 is met after three such hits.
    wait += 1;
    wad += damage;
    const auto* unreal = EludeCfg && EludeCfg->unreal ? EludeCfg->unreal.get() : nullptr;
    if (!unreal) return;
    // A limit of 0 or less switches that test off.
    const bool byHits = unreal->wait > 0 && unreal->wait <= static_cast<float>(wait);
    const bool byDamage = unreal->wad > 0 && wad >= unreal->wad;
    if (byHits || byDamage) {
        // Both counters are cleared together, so progress towards the limit that wasn't reached is
        // lost too.
        wait = wad = 0;
        walktime = now;
    }
}

void MonsterObject::showNumber(Ref<BaseObject> origobj, bool headShot, bool headKill, Vec3 at, int damage) {
    if (isguidezombie) LogEventManager::sendLog(kGuideHitStep);
    if (!_headPanel) return;
    // The bar stays hidden when the head guard set hidHp or the row says nohp; the number is drawn
    // all the same.
    showBlood(!(hidHp || MonsterCfg->nohp), true);
    const bool ishead = headShot || headKill;
    // Only a talent kill brings its own text; an ordinary head shot passes none.
    const std::optional<std::string> text =
        headKill ? std::optional<std::string>(GlobalConfigManager::getContent("fight_16")) : std::nullopt;
    const BufferObject* buff = dynamic_cast<const BufferObject*>(origobj.get());
    const auto rgb = [](int r, int g, int b) {
        return Color{static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
    };
    // Buff ids are tested before ishead, so damage from these buffs keeps its own colour.
    if (buff && buff->bufferid == 1) {
        _headPanel->blood(damage, kBloodFont, at, rgb(253, 104, 2), ishead, text, 50, 2);
    } else if (buff && buff->bufferid == 14) {
        _headPanel->blood(damage, kBloodFont, at, rgb(153, 232, 242), ishead, text, 50, 2);
    } else if (buff && buff->bufferid == 23) {
        // This buff is passed on as a head hit whatever ishead says.
        _headPanel->blood(damage, kBloodFont, at, Color{1, 0, 0, 1}, true, text, 70, 1);
    } else if (ishead) {
        _headPanel->blood(damage, kBloodFont, at, rgb(245, 52, 48), true, text, 50, 1);
    } else {
        _headPanel->blood(damage, kBloodFont, at, rgb(244, 233, 233), false, text, 50, 1);
    }
}

}  // namespace GameWorld::GameScripts::GameObjects
