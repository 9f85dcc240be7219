/*
 * Runs a monster's death from the killing hit to the reset at removal. DeadHandle drives it once
 * per life: it drops loot, sets off blasts and effects, lets the body fall as a ragdoll or by its
 * animation, frees what the monster holds and counts the kill. Steps that differ between monsters
 * come from two lookups, by aiType and by monsterTYpe, whose entries may be empty. The death steps
 * share delaytime, which decides when the body goes, so whatever changes it must run before the
 * removal is scheduled. onRemove then undoes what death changed, such as the dead flags, detached
 * parts and the disabled animator.
 */
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/actors/PlayerObject.h"
#include "fight/buffs/BufferComponent.h"
#include "fight/components/AnimatorComponent.h"
#include "fight/components/PuppetComponent.h"
#include "fight/drops/SceneItemDropManager.h"
#include "fight/effects/EffectsManager.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/ContinueKillManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/SkillObject.h"
#include "frame/Pool.h"
#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneBase.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/SoundManager.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/NewGuideManager.h"
#include "meta/TalkManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterManager.h"
#include "monsters/MonsterObject.h"
#include "monsters/MonsterQteManager.h"
#include "monsters/kinds/ArcFlight.h"
#include "monsters/kinds/Behaviour.h"
#include "monsters/kinds/Spring.h"
#include "monsters/kinds/TreasureBox.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/core/Timers.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Muscle.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/RigidBody.h"
#include "screens/fight/DFightTopPanel.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDs.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::GameObjects {

namespace {

/// Seconds that the tombstone boss lies before it goes; its gold comes a second earlier.
constexpr float kTombstoneRemoval = 3;
// blowBody leaves this monster id and this model on the ground; the model also gets full weight on
// its prop muscles when it falls.
constexpr int kNoBlowMonster = 128;
constexpr int kNoBlowModel = 2;
/// Animator "State" values: a dying chicken, the fallen tombstone boss.
constexpr int kChickenDown = 1, kTombstoneFallen = 6;
/// Death effects: after a blast in the air, and after a blast.
constexpr int kAirBlastEffect = 89, kBlastEffect = 73;
// A valid buff of this mode at the moment of the ragdoll fall marks the body as melting.
constexpr int kBurningMode = 2;
/// The ragdoll is blown off the ground this hard, towards a point this far above its head.
constexpr float kBlowForce = 40;
constexpr float kBlowAboveHead = 10;
/// A body blows up only once it has sunk this far into its ragdoll, and a strawberry only within this reach of its
/// target point.
constexpr float kBlowFromLerp = 0.7f;
constexpr float kStrawberryReach = 5;
/// Pumpkin models.
constexpr int kPumpkinModel = 6, kBigPumpkinModel = 22;
/// A fresh ragdoll's weight of the animation.
constexpr float kLimpWeight = 0.3f;
/// The self-destroyer's body after its blast glows as a burning one does (the material's flame intensity).
constexpr float kBlastFlame = 0.28f;
// These two multiply a unit direction, so each is the length of the velocity added to the thrown
// part.
constexpr float kWeaponImpulse = 5;
constexpr float kCarDoorImpulse = 8;
// Bounds of the wide search for neighbours; the Bomb talent then narrows the result by its own
// reach.
constexpr int kBlastRadius = 200, kBlastHeight = 100;
/// Funnel steps: the guide zombie dies; a tutorial target of kind k dies at k * 100 + this.
constexpr int kGuideDeathStep = 3050;
constexpr int kTargetDeathBase = 1800;
constexpr int kTargetCloseUp = 11;
// Up to this level number a body blows up on a roll of 3 alone; later a roll of 1 does it too.
constexpr int kEarlyStages = 3;
// A removal delay up to this long runs at once instead of through a timer.
constexpr float kImmediate = 0.00001f;
constexpr const char* kPendantPool = "Actor/Prefabs/Pendant/{0}/A_P_Pendant_{1}.prefab";

// Scatters by up to 1 along x and z and keeps the height, so drops do not start above or below the
// point.
Vec3 around(Vec3 point) {
    return point + Vec3(rng().real(-1, 1), 0, rng().real(-1, 1));
}

/// The attacker's position: the origin actor, the owner of an origin skill, else the player.
Vec3 attackerPosition(const Ref<BaseObject>& origobj) {
    // The order matters: an actor counts by itself, a skill by its owner while that lives, and
    // everything else falls back to the player, or to zero when there is none.
    if (const auto* actor = dynamic_cast<const FightObject*>(origobj.get())) return actor->getCurPosition();
    if (const auto* skill = dynamic_cast<const SkillObject*>(origobj.get()); skill && skill->owner.ofLife()) {
        return skill->owner.ofLife()->getCurPosition();
    }
    return FightManager::_player ? FightManager::_player->getCurPosition() : kZero;
}

}  // namespace

// Entry 1 of the row is the number of pieces and entry 2 the total value. A row ending in 4, 10
// drops four pieces worth 10 / 4 = 2 each, 8 in all. The talent raises the value of a piece after
// the division. A row with fewer than three entries drops nothing.
void MonsterObject::dropGold(const IntList& goldRow, bool talentAdd) {
    if (goldRow.size() < 3) return;
    const int pieces = goldRow[1];
    // Also guards the division below against zero.
    if (pieces < 1) return;
    // The remainder of the division is lost.
    int value = goldRow[2] / pieces;
    if (talentAdd) value = TalentManager::addMoney(value);
    const Vec3 at = GetDropItemPos();
    for (int i = 0; i < pieces; ++i) SceneItemDropManager::instance().dropItem(ItemId::Gold, around(at), value, true);
}

// Takes no arguments so that a timer can call it; the gold row is read when the timer fires.
void MonsterObject::dropGoldLater() {
    dropGold(gold, true);
}

// Goes by the model, not by the kind; blowBody uses it to turn a roll of 1 into 3.
bool MonsterObject::isPumpkin() const {
    return objectResid == kPumpkinModel || objectResid == kBigPumpkinModel;
}

// sumParam holds the summoner's gid, the skill and, optionally, a place index. With 7, 3, 2 the
// count of skill 3 of summoner 7 changes by -1 and its place 2 is set to 0. Death calls this and
// removal calls it again, for a monster removed without dying; the emptied parameter makes the
// second call do nothing.
void MonsterObject::ResetSummon() {
    const std::vector<int>* param = sumParam.tryAs<std::vector<int>>();
    if (!param || param->size() < 2 || (*param)[1] < 1) return;
    const int summoner = (*param)[0];
    const int skill = (*param)[1];
    SkillObject::setSumNumber(summoner, skill, -1);
    // The summoner may have left the fight or not be a monster; the cast then gives null and this
    // step is skipped.
    if (chaptercfg && chaptercfg->simp) {
        if (const Ref<MonsterObject> owner =
                Ref<MonsterObject>(dynamic_cast<MonsterObject*>(FightManager::GetObjectByGid(summoner).get()))) {
            owner->RecoverSkillImpose();
        }
    }
    if (param->size() >= 3) SkillObject::setSumPosindex(summoner, skill, (*param)[2], 0);
    // Its summoner is given back its count once, however this one leaves.
    sumParam = Value();
}

// The flag at the top makes repeated calls harmless, which matters because blasts and a boss's
// death damage other monsters from inside this call. isDead is set before any of that, so blasts
// set off by neighbours pass over this one.
void MonsterObject::DeadHandle(const Collision* collision, Ref<BaseObject> origobj) {
    if (_deadHandled) return;
    _deadHandled = true;
    isDead = true;
    // Kept alive through its own removal below.
    const Ref<MonsterObject> self(this);

    hidHp = true;
    setShadow(false);
    if (isguidezombie) LogEventManager::sendLog(kGuideDeathStep);
    showBlood(false, true);

    dropLoot();

    // Blasts: a self-destroyer's, and the Bomb talent's, which draws whether it fires once a death.
    const FloatList* bomb = TalentManager::Bomb();
    // Collected once, before any damage is dealt, and shared by the blast, the boss's killing of
    // its allies and the death step of the kind. The references keep the listed monsters alive
    // while they die in the loops.
    const std::vector<Ref<MonsterObject>> around = blastCandidates(bomb);
    const bool exploded = blastAround(around, bomb);
    // This can set delaytime to 0 for a drowned monster and the tombstone step sets it to 3, so
    // both must come before scheduleRemoval reads it.
    playDeathEffect(exploded);
    if (isTombstoneBoss()) dropTombstoneGoldLater();

    // Picks the kill sound: 0 is the plain one, 1 a head hit, 3 a body blown up. Only the ragdoll
    // path changes it.
    int soundClass = 0;
    if (monsterTYpe == MonsterKind::Ordinary || monsterTYpe == MonsterKind::Dancer) {
        if (!isArrest) {
            scheduleRemoval();
            TalentManager::monsterDead();
        }
        dieAsOrdinary(collision, origobj, around, soundClass);
    } else {
        dieByKind(around);
    }

    // Looked up by aiType, while dieByKind goes by monsterTYpe, so one death can run a step from
    // both.
    if (const auto step = behaviourOf(aiType).death) step(*this);
    if (runAway) ChapterTaskManager::addProgress(EChapterTaskType::AwaySkill);

    releasePendant();
    if (talk_e > 0) TalkManager::talk(talk_e);
    if (!spec.empty()) NotificationIDsMgr::send(NotificationIDs::ID_ShowMonsterSpec);
    // The list is moved out and the member left empty before the loop, so nothing that Remove
    // triggers can change the list being walked.
    for (const EffectLink& effect : std::exchange(DeadremoveEff, {})) {
        if (effect) EffectsManager::Remove(*effect, false);
    }

    playKillSound(soundClass);
    if (!isArrest) scheduleRemoval();
    // One that ran away counts towards its own task above and leaves no followers.
    if (!runAway) spawnFollowers();

    if (arc().isParabRun && aiType == AiType::Crab) ChapterTaskManager::addProgress(EChapterTaskType::Kill_Aerial_Crab);
    if (aiType == AiType::Swimmer && IsWater()) ChapterTaskManager::addProgress(EChapterTaskType::Kill_Water_Monster);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateArrow);

    ResetSummon();
    AddforcePum();
    ClearParab();
    ClearAIPath();
    ClearSpawnMonster();
    SetTrans(false);
    clearKindAtDeath();

    // Comes last because it can take the monster out of the fight, while the steps above still
    // work with its state.
    countTheKill();
}

// The search is made just for deaths that need neighbours; otherwise the list is empty and the
// loops over it do nothing. A DeathBuffer monster needs them only if its row has a buff.
std::vector<Ref<MonsterObject>> MonsterObject::blastCandidates(const FloatList* bomb) const {
    if (bomb || isBoss || monsterTYpe == MonsterKind::DeathBlast || behaviourOf(aiType).deathBlast ||
        (monsterTYpe == MonsterKind::DeathBuffer && MonsterCfg->buf)) {
        return FightManager::GetMonstersByRadius(getCurPosition(), kBlastRadius, kBlastHeight, 0);
    }
    return {};
}

// Tells whether a blast went off, which selects the death effect; it is true even if nobody was in
// reach. A behaviour's own blast comes first and shuts out the Bomb talent. In the talent's row
// entry 1 is the reach and entry 5 the damage.
bool MonsterObject::blastAround(const std::vector<Ref<MonsterObject>>& around, const FloatList* bomb) {
    if (const auto blast = behaviourOf(aiType).deathBlast) {
        blast(*this, around);
        return true;
    }
    if (!bomb) return false;
    const Ref<MonsterObject> self(this);
    const int blast = roundToInt(bomb->valueOr(5));
    for (const Ref<MonsterObject>& other : around) {
        if (other.get() == this || other->isDead || other->camp != camp) continue;
        // Height is tested apart from distance. With a reach of 4, an ally 3 away and 0.5 higher
        // is hit, but one 3 away and 2 higher is not, although its distance is about 3.6.
        if (std::abs(other->getCurPosition().y - getCurPosition().y) > 1) continue;
        if (glm::distance(other->getCurPosition(), getCurPosition()) > bomb->valueOr(1)) continue;
        other->onTakeDamage(self, blast, nullptr, nullptr);
    }
    return true;
}

// The configured deadEff is the default. After a blast, a monster off the ground with anistate 2
// gets effect 89, and others get 73 unless their behaviour keeps its own. A drowned one that did
// not explode gets no delay, so its body is removed at once.
void MonsterObject::playDeathEffect(bool exploded) {
    const CfgByClass::MonsterCfg::C_m_cfg& row = *MonsterCfg;
    if (monsterTYpe != MonsterKind::TutorialSpring) {
        int effect = deadEff;
        if (exploded) {
            if (anistate == 2 && !isGround()) {
                effect = kAirBlastEffect;
            } else if (!behaviourOf(aiType).keepsDeathEffect) {
                effect = kBlastEffect;
            }
        } else if (isDrowning) {
            delaytime = 0;
        }
        // One that leaves the fight in this same call takes its own effects: its burst is left behind ownerless, or it
        // would never show.
        if (effect > 0) PlayEff(effect, behaviourOf(aiType).leavesAtDeath ? 0 : objectGid);
        // Needs the pendant still attached, so it must run before releasePendant hands it back.
        if (pendantObject && !isfly && row.pend && row.pend->eff > 0 && !isBurned) PlayEff(row.pend->eff, objectGid);
    }
    if (!row.da.empty()) SoundManager::play(row.da);
    canAttack(false);
}

// The gold falls after 3 - 1 = 2 seconds. The timer belongs to this monster and releaseLifeState
// cancels such timers, so it has to fire before the removal at 3 seconds. Both run at the fight's
// time rate.
void MonsterObject::dropTombstoneGoldLater() {
    delaytime = kTombstoneRemoval;
    DFightTopPanel::isRefMoney(false);
    timers().add(delaytime - 1, 1, {this, &MonsterObject::dropGoldLater},
                 {.scaled = true, .rate = &FightManager::Timerate});
}

void MonsterObject::playKillSound(int soundClass) {
    const CfgByClass::MonsterCfg::C_m_cfg& row = *MonsterCfg;
    // krand is a chance from 0 to 1: at 0.25 about one death in four is heard, and at 0 or below
    // none.
    if (row.krand <= 0 || rng().real(0, 1) > row.krand) return;
    // Drowning wins over the sound class when its sound is set. An empty kf or kh stays silent;
    // there is no fallback to kaud.
    const CfgText& sound = deadEff == kDrowningEffect && !row.drowning.empty() ? row.drowning
                           : soundClass == 3                                   ? row.kf
                           : soundClass == 1                                   ? row.kh
                                                                               : row.kaud;
    if (!sound.empty()) SoundManager::play(sound);
}

// Each follower appears where this one died. A row with transp set also receives that position as
// its parameter.
void MonsterObject::spawnFollowers() {
    const Ref<MonsterObject> self(this);
    for (const auto& entry : dmonster2.rows()) {
        const Value param = entry.transp != 0 ? Value(getCurPosition()) : Value();
        MonsterManager::CreateMonsterBycfg(self, &entry, 0, false, getCurPosition(), param, nullptr, false);
    }
}

// Tutorial targets count neither towards the kill number nor towards the streak.
void MonsterObject::countTheKill() {
    if (!isTutorialTarget()) {
        FightManager::CurMonsterKillNum += 1;
        FightManager::WaveNode(FightManager::kNodeKill);
    }
    if (behaviourOf(aiType).leavesAtDeath) {
        EffectsManager::Remove(objectGid);
        // The reference held by DeadHandle keeps the object valid for the lines after this.
        FightManager::RemoveObject(Ref<MonsterObject>(this));
    }
    setLayer(LayerHelper::Idx_Dead);
    setShadow(false);
    // However it died, it no longer holds up its wave.
    leaveTheWave();
    // The streak counts only monsters hostile to the player, and is skipped when there is no
    // player.
    if (FightManager::_player && isEnemy(FightManager::_player.get()) && !isTutorialTarget()) {
        ContinueKillManager& streak = ContinueKillManager::Instance();
        streak.start();
        streak.addKill(*this);
    }
}

void MonsterObject::dropLoot() {
    SceneItemDropManager& drops = SceneItemDropManager::instance();
    // The tombstone boss is left out because its gold comes by timer.
    if (!isTombstoneBoss()) dropGold(gold, true);
    // These awards drop only while the level has 0 stars. Entry 1 of a row is the item and entry 2
    // the count: 12 and 3 give three separate drops of item 12, each scattered by itself.
    if (ChapterManager::getLevelStar(FightManager::CurChapter, FightManager::CurLevel) == 0 && fend) {
        for (const IntList& award : fend.rows()) {
            for (int i = 0; i < award.valueOr(2); ++i) {
                drops.dropItem(award.valueOr(1), around(GetDropItemPos()), 1, true);
            }
        }
    }
    if (item) drops.dropOut(item, GetDropItemPos());
    if (tact) drops.TacticalDrop(tact, GetDropItemPos());
    if (chaptercfg && chaptercfg->tact2 > 0) drops.TacticalDrop(chaptercfg->tact2, GetDropItemPos());
    if (chaptercfg && chaptercfg->equip_drop) drops.refreshDrop(GetDropItemPos());
}

// Reads delaytime at the call; later changes do not move a timer already set.
void MonsterObject::scheduleRemoval() {
    if (delaytime <= kImmediate) {
        DelayRemove(Value());
        return;
    }
    timers().add(delaytime, 1, {this, &MonsterObject::DelayRemove}, {.scaled = true, .rate = &FightManager::Timerate});
}

// Falls as a ragdoll only with an active puppet that has a controller; otherwise the Dead
// animation plays and soundClass stays as it was.
void MonsterObject::dieAsOrdinary(const Collision* collision, Ref<BaseObject> origobj,
                                  const std::vector<Ref<MonsterObject>>& around, int& soundClass) {
    const bool ragdoll = puppetComponent && isActivePuppet && puppetComponent->puppetController;
    if (ragdoll) {
        fallAsRagdoll(collision, std::move(origobj), soundClass);
    } else {
        playAnimation(EAnimatorState::Dead);
    }
    // Experience is added on this path alone, so kinds that die through dieByKind do not reach it.
    FightManager::CurLevelTotalExp += exp;
    if (isBoss) killAlliesOfBoss(around);
    recoverBallute(true, kZero, false);
    if (isArrest && btime < 1) holdForArrest();
    if (cardoor) throwCarDoor();
}

void MonsterObject::fallAsRagdoll(const Collision* collision, Ref<BaseObject> origobj, int& soundClass) {
    islerpmapp = true;
    // A ragdoll that is already active keeps its present weight; only one switched on here starts
    // at 0.3.
    if (puppetComponent->puppetController->mode() != RagdollMode::Active) {
        puppetComponent->SetPuppetMode(RagdollMode::Active);
        weiginter = kLimpWeight;
    }
    if (emergeEnd) {
        // One that dies by its own clip still goes limp when showDamage is off, as it is for
        // allies killed with their boss.
        if (behaviourOf(aiType).diesByItsOwnClip && showDamage) {
            playAnimation(EAnimatorState::Dead);
        } else {
            puppetComponent->SetPuppetState(RagdollState::Dead);
        }
    }
    if (bufferComponent && bufferComponent->hasValidByMd(kBurningMode)) isMelt = true;
    blowBody(collision, std::move(origobj), soundClass);
    if (objectResid == kNoBlowModel) puppetComponent->SetAllMusicsWeight(1, MuscleGroup::Prop);
    // The animator would go on posing the body against the ragdoll, so it is switched off here and
    // on again in onRemove. Those that die by their own clip still need it.
    if (!behaviourOf(aiType).diesByItsOwnClip && animatorComponent && animatorComponent->TargetAnimator) {
        animatorComponent->TargetAnimator->setEnabled(false);
    }
    // blowBody may have thrown the weapon already. It then no longer hangs on leftWeapParent, and
    // this test prevents a second push.
    if (LeftWeaponRig && LeftWeapon && LeftWeapon->parent() == leftWeapParent) {
        LeftWeapon->setParent(nullptr, Keep::World);
        LeftWeaponRig->setKinematic(false);
        const Handle<RigidBody> hitBody = _HitCollider ? _HitCollider->body() : nullptr;
        // Flies the way the hit body moves. A body at rest has no direction to normalize, so
        // straight up is used instead.
        const Vec3 along = hitBody && length(hitBody->velocity()) > 0 ? normalize(hitBody->velocity()) : kUp;
        LeftWeaponRig->addVelocity(along * kWeaponImpulse);
    }
}

// Its allies die with it, silently.
void MonsterObject::killAlliesOfBoss(const std::vector<Ref<MonsterObject>>& around) {
    const Ref<BaseObject> self(this);
    for (const Ref<MonsterObject>& other : around) {
        // Death is tested again for each one, since an earlier kill in this loop may have taken
        // others along. The list comes from blastCandidates, so allies outside its radius live on.
        if (other.get() == this || other->isDead || other->monsterTYpe == MonsterKind::DeathBlast) continue;
        if (FightManager::_player && !other->isEnemy(FightManager::_player.get())) continue;
        // Must be set before the damage, because fallAsRagdoll reads it during the death that
        // follows.
        other->showDamage = false;
        other->onTakeDamage(self, other->maxhp, nullptr, nullptr);
        // A refused or shielded hit must not leave it dead in name only, holding up the wave.
        if (!other->_deadHandled) other->DeadHandle(nullptr, self);
    }
}

void MonsterObject::holdForArrest() {
    NotificationIDsMgr::send(NotificationIDs::ID_AressBoss, true);
    const Ref<MonsterObject> self(this);
    if (FightManager::sceneValidObjectCheck()) {
        // The action holds its own reference, so the monster still exists when the queued recovery
        // runs.
        FightManager::addFinishAction(Action(forever, [self] { FightManager::arrestRecoverView(self); }));
    } else {
        FightManager::arrestRecoverView(self);
    }
}

// A door without a rigid body stays on the model. It is detached in its world place and made
// non-kinematic before the push, since physics does not move a kinematic body;
// restoreDetachedParts puts it back.
void MonsterObject::throwCarDoor() {
    if (const Handle<RigidBody> door = cardoor->findComponent<RigidBody>()) {
        cardoor->setParent(nullptr, Keep::World);
        door->setKinematic(false);
        door->addVelocity(kUp * kCarDoorImpulse);
    }
}

// Decides whether the body is blown off the ground and sets the sound class to match. It takes a
// head hit or a strawberry near its target; bosses, treasure boxes, those with their own death
// clip and bodies not yet far enough into the ragdoll are left out. A head hit that does not blow
// the body up gives class 1, or 0 for a strawberry.
void MonsterObject::blowBody(const Collision* collision, Ref<BaseObject> origobj, int& soundClass) {
    const bool strawberryNear = isCaomei() && glm::distance(getCurPosition(), getTargetpos()) <= kStrawberryReach;
    const bool head = isHeadShot(collision);
    if (!(strawberryNear || head) || isBoss || behaviourOf(aiType).diesByItsOwnClip || aiType == AiType::TreasureBox ||
        maplerpvalue <= kBlowFromLerp || objectResid == kNoBlowModel || monsterid == kNoBlowMonster) {
        if (head) soundClass = isCaomei() ? 0 : 1;
        return;
    }
    headmode = rng().between(1, 3);
    bool blow = false;
    // In early levels a roll of 1 or 2 ends as headmode 0 with no blow. Later 1 and 3 both blow,
    // and a strawberry near its target, or not yet emerged, is set to 1 so that it blows whatever
    // the roll.
    if (FightManager::CurLevel <= kEarlyStages) {
        blow = headmode == 3;
        if (!blow) headmode = 0;
    } else {
        if (isCaomei() && (strawberryNear || !emergeEnd)) headmode = 1;
        blow = headmode == 1 || headmode == 3;
    }
    // A pumpkin that rolls 1 in a later level still blows up, but with headmode 3. In early levels
    // the roll is 0 by now, so nothing changes.
    if (isPumpkin() && headmode == 1) headmode = 3;
    if (!blow || !isGround()) {
        if (head) soundClass = isCaomei() ? 0 : 1;
        return;
    }
    const Handle<Node> headMount = GetObjectPendant(BodyPoint::Head);
    // Aiming above the head tilts the push upwards. With the attacker at (0, 0, 0) and the head at
    // (0, 2, 10) the point is (0, 12, 10) and the direction about (0, 0.77, 0.64): up and away
    // from the attacker.
    const Vec3 top = (headMount ? headMount->position() : getCurPosition()) + kUp * kBlowAboveHead;
    const Vec3 direction = normalize(top - attackerPosition(origobj));
    puppetComponent->BlowUp(direction, kBlowForce);
    if (LeftWeaponRig && LeftWeapon) {
        LeftWeapon->setParent(nullptr, Keep::World);
        LeftWeaponRig->setKinematic(false);
        LeftWeaponRig->addVelocity(direction * kWeaponImpulse);
    }
    soundClass = 3;
}

void MonsterObject::dieByKind(const std::vector<Ref<MonsterObject>>& around) {
    if (const auto step = kindRulesOf(monsterTYpe).death) step(*this, around);
}

void MonsterObject::dieAsTutorialTarget() {
    // Kind 2, for example, logs step 2 * 100 + 1800 = 2000.
    LogEventManager::sendLog(monsterTYpe * 100 + kTargetDeathBase);
    if (monsterTYpe == MonsterKind::TutorialSpring) {
        // Real time is used, as the fight around the target is paused just below.
        emertime = clocks().realTime();
        playAnimation(EAnimatorState::Born);
        FightManager::pauseOther(true);
        const Handle<Node> target = animatorComponent ? animatorComponent->targetAnimatorTrans : loadObject;
        const Action end(this, &MonsterObject::onCloseUpComplete);
        CloseUpManager::Closer(target, kTargetCloseUp, MonsterCfg, end, true, true, true);
        CloseUpManager::AddRestoreAction(end);
        closered = true;
    } else if (headcollider && headcollider->node().parent()) {
        // Scaling the head's node to zero hides it without detaching anything.
        headcollider->node().parent()->setLocalScale(kZero);
    }
    if (NewGuideManager::GuideEffect) EffectsManager::Remove(*NewGuideManager::GuideEffect, false);
}

// Hits whatever the scene finds within attackRange except itself and the dead. Other monsters are
// hurt only if they are of the Ordinary kind, and the player only if selfkill is set.
void MonsterObject::selfDestroyerBlast() {
    SceneBase* scene = GameWorld::Instance().Cur_Scene.get();
    if (!scene) return;
    const Ref<BaseObject> self(this);
    for (const Ref<FightObject>& other : scene->findFightObject(getCurPosition(), attackRange, 2, 0)) {
        if (other.get() == this || other->isDead) continue;
        if (const auto* monster = dynamic_cast<const MonsterObject*>(other.get())) {
            if (monster->monsterTYpe != MonsterKind::Ordinary) continue;
            other->onTakeDamage(self, FightManager::DamageCalculate(self, other, nullptr, 0, 0), nullptr, nullptr);
        } else if (other.get() == static_cast<FightObject*>(FightManager::_player.get())) {
            if (!selfkill) continue;
            // The chapter entry's p_d overrides the monster row's: 80 over 50 gives 80, 0 over 50
            // gives 50, and with both 0 the player is not hit.
            const int entryDamage = chaptercfg ? chaptercfg->p_d : 0;
            const int damage = entryDamage > 0 ? entryDamage : MonsterCfg->p_d;
            if (damage > 0) other->onTakeDamage(self, damage, nullptr, nullptr);
        } else {
            other->onTakeDamage(self, FightManager::DamageCalculate(self, other, nullptr, 0, 0), nullptr, nullptr);
        }
    }
    SetFlame(kBlastFlame);
}

// A pendant already flying is left alone. Type 1 is thrown off; the rest go back to the pool under
// a path built from their id, where id 4 gives "Actor/Prefabs/Pendant/4/A_P_Pendant_4.prefab".
void MonsterObject::releasePendant() {
    if (!pendantObject || isfly) return;
    if (MonsterCfg->pend && MonsterCfg->pend->type == 1) {
        flyPendant();
        return;
    }
    const int id = MonsterCfg->pend ? MonsterCfg->pend->id : 0;
    SceneProxy::AddObjectToNode(SceneProxy::kRecycleNode, pendantObject, false, false);
    pendantObject->setActive(false);
    Pool::recover(formatText(kPendantPool, id, id), pendantObject);
    // The pool may hand the object to another monster, so every pointer into it is dropped here.
    pendantObject = nullptr;
    pendantPoint = nullptr;
    pendanimator = nullptr;
    pendanRenderer = nullptr;
}

void MonsterObject::clearKindAtDeath() {
    if (const auto step = behaviourOf(aiType).clearAtDeath) step(*this);
}

// Acts for the tombstone boss alone. The fight is unpaused first, then the death runs with the
// stored collision and killer.
void MonsterObject::OnDeadClose() {
    if (!isTombstoneBoss()) return;
    FightManager::pause(false);
    if (animatorComponent) animatorComponent->SetAnimatorInt("State", kTombstoneFallen);
    const Ref<BaseObject> killer = origobj.get();
    DeadHandle(collision ? &*collision : nullptr, killer);
    // One to be caught lies where it fell for the capturer, and the capture's end brings the result: ending the stage
    // here would cut the capture off and lose it.
    if (isArrest) {
        timers().after(2.0f, forever, [] { CloseUpManager::Restore(); });
        return;
    }
    // The model is hidden 0.2 seconds before the close-up is restored. This timer belongs to the
    // monster and ends with its removal, while the restore is not tied to it and still leads on to
    // reach.
    timers().after(1.8f, this, &MonsterObject::hideModel);
    timers().after(2.0f, forever, [] { CloseUpManager::Restore(Action(forever, [] { FightManager::reach(); })); });
}

void MonsterObject::hideModel() {
    if (loadObject) loadObject->setActive(false);
}

// Prepares the object for another life. recoverMaterial runs before renderer and origMaterial are
// emptied, and the base class comes last, once this class has let go of its own state.
void MonsterObject::onRemove() {
    if (animatorComponent && animatorComponent->TargetAnimator) {
        playAnimation(static_cast<EAnimatorState>(anistate), true);
    }
    restoreDetachedParts();
    recoverMaterial();
    RemovePumBorken();
    showBlood(false, false);
    showCirclePro(false, false);
    endQteAndDefence();
    releaseLifeState();
    clearKindAtRemoval();
    if (navMeshAgent) navMeshAgent->setEnabled(false);
    if (navMeshObstacle) navMeshObstacle->setEnabled(false);
    emergeEnd = false;
    pskid = 0;
    if (animatorComponent && animatorComponent->TargetAnimator) animatorComponent->TargetAnimator->setEnabled(true);
    renderer.clear();
    origMaterial.clear();
    isDead = false;
    // While this stays set DeadHandle returns at once, so without the reset the next life could
    // not die.
    _deadHandled = false;
    _countedDead = false;
    spring().begCheck = false;
    _thunderMonster = {};
    FightObject::onRemove();
}

// The car door and the left weapon go back where the model holds them.
void MonsterObject::restoreDetachedParts() {
    if (cardoor && cardoorParent) {
        cardoor->setParent(cardoorParent, Keep::Local);
        cardoor->setLocalPosition(cardoorPos);
        cardoor->setLocalEulerAngles(cardoorEuler);
        if (const Handle<RigidBody> door = cardoor->findComponent<RigidBody>()) door->setKinematic(true);
        cardoorPos = kZero;
    }
    if (LeftWeapon && leftWeapParent) {
        LeftWeapon->setParent(leftWeapParent, Keep::Local);
        UObjectHelper::Normalize(LeftWeapon);
        if (LeftWeaponRig) LeftWeaponRig->setKinematic(true);
    }
}

void MonsterObject::endQteAndDefence() {
    // A window still open closes silently: no overlay and no end sequence.
    if (MonsterQteManager::hasQte(objectGid)) PanelMgr::hide("DFightBossSkill");
    setQtePartVisible(false, false);
    // Comes after the hasQte test above, which needs the entry for this gid to still exist.
    MonsterQteManager::destroy(objectGid);
    waitingend.clear();
    waitingstart.clear();
    eludeTime.clear();
    eludeNum.clear();
    dodgeData.clear();
    KeepEnd();
    CurDefense = EAnimatorState::Null;
    box().isPop = false;
}

void MonsterObject::releaseLifeState() {
    // Every timer that acts on this life ends with it.
    timers().removeAll(this);
    if (bufferComponent) bufferComponent->RemoveAll();
    EffectsManager::Remove(objectGid);
    // Cleared only if it points to this monster, so another chicken's entry survives.
    if (monsterTYpe == MonsterKind::Chicken && FightManager::Chicken.get() == this) FightManager::Chicken = nullptr;
    isArrest = false;
    arrested = false;
    isInitObject = false;
    if (puppetComponent) puppetComponent->Remove();
    isMelt = false;
    ResetSummon();
    // Also clears a parameter that ResetSummon turned down as too short or of another type.
    sumParam = Value();
    repeling = false;
    curmelt = 0;
    Posture.clear();
    if (Cages) {
        UObjectHelper::Destroy2(Cages);
        Cages = nullptr;
    }
    recoverBallute(true, kZero, false);
    isWaying = false;
    way.clear();
    openelude = {};
    isangering = false;
    isguidezombie = false;
    isBurned = false;
    _firstHurt = true;
    _isHead = false;
    spec = CfgText();
    // Takes back the glow that selfDestroyerBlast may have left on the material.
    SetFlame(0);
}

// The counterpart of clearKindAtDeath; it runs at every removal, even without a death before it.
void MonsterObject::clearKindAtRemoval() {
    if (const auto step = behaviourOf(aiType).clearAtRemoval) step(*this);
}

}  // namespace GameWorld::GameScripts::GameObjects
