#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/config/MonsterCfg.h"
#include "fight/actors/FightObject.h"
#include "fight/effects/EffectObject.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterLife.h"
#include "monsters/kinds/KindStates.h"
#include "platform/physics/Contacts.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "ui/renders/HeadRender2.h"

namespace platform {
class Animator;
class BoxCollider;
class CapsuleCollider;
class Line;
class NavigationAgent;
class NavigationObstacle;
class Renderer;
class Muscle;
class RigidBody;
class Timeline;
class TimelinePlayer;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {
struct ArcFlight;
struct BalloonState;
struct BasketBossState;
struct BoomerState;
struct CopterState;
struct CrabState;
struct GarbageState;
struct GrapeState;
struct GrassHiderState;
struct GrownWeapons;
struct LemonState;
struct PitayaState;
struct SpringState;
struct StrawDance;
struct SwimmerState;
struct TreasureBoxState;
struct WatermelonState;
enum class ELeaveState;
class ColliderComponent;
class EffectObject;
class PickUpObject;
class SkillObject;
}  // namespace GameWorld::GameScripts::GameObjects

namespace GameWorld::GameScripts::GameObjects {

class EffectObject;

/// A monster of a wave, built by `MonsterManager` from its table row and its wave entry, and pooled by id.
///
/// What one life holds is in the topic structs it derives from (MonsterLife.h), so that a pooled object starts each
/// life as a new one with `= {}`. Its own members are what the object keeps across lives: the model and what was
/// found on it, the pendant and the shared statics. The kinds' state is kept here too, but cleared at each life.
class MonsterObject : public FightObject,
                      public MonsterLifeRecord,
                      public MonsterLifeEntry,
                      public MonsterLifeEmergence,
                      public MonsterLifePendant,
                      public MonsterLifeHitPoints,
                      public MonsterLifeMoving,
                      public MonsterLifeAi,
                      public MonsterLifePhases,
                      public MonsterLifeElude,
                      public MonsterLifeDefence {
public:
    // ---- Set-up: the data of one life, emergence, target point, pendants, elude windows, phase skills.

    using EEludeMode = GameObjects::EEludeMode;
    using ELeaveState = GameObjects::ELeaveState;
    using QteHelper = GameObjects::QteHelper;
    using EludePart = GameObjects::EludePart;
    using EludeParts = GameObjects::EludeParts;
    using EludeTable = GameObjects::EludeTable;

    /// The summon parameter that makes the tutorial's zombie.
    static constexpr int kGuideZombieParam = 101;
    /// Length of the ray of the ground test.
    static inline float CheckGroundDis = 0.5f;

    MonsterObject();

    /// Also names its pool, "Monster_{id}", so a pooled object has the same one in every life.
    int monsterid = 0;
    /// The tombstone boss: it never walks, casts its skill on a fixed pace, drops its gold late and dies through a
    /// close-up.
    bool isTombstoneBoss() const { return monsterid == kTombstoneBoss; }
    /// A target of the aiming lesson, by its kind's rules.
    bool isTutorialTarget() const;

    /// A refresh close-up waits for the next monster whose behaviour `closesUpAfterRefresh`.
    static inline bool nextreset = false;

    // -- The model: colliders, renderers and mounts found at set-up.

    Handle<CapsuleCollider> collider;     ///< of the animated model
    Handle<ColliderComponent> colliderC;  ///< the trigger relay of the water stages
    Handle<BoxCollider> boxCollider;      ///< of the box-shaped kinds
    Handle<Collider> headcollider;
    Handle<Collider> helmetCollider;
    std::vector<Handle<Renderer>> renderer;
    /// The renderers' own materials, kept while a buff's look replaces them.
    std::vector<Ref<Material>> origMaterial;
    Handle<Node> head2Trans;       ///< "Head2", which carries the hit-point head
    Ref<HeadRender2> _headPanel;   ///< its hit-point head
    Handle<Node> blueberry;        ///< the "blueberry" mount
    Handle<Node> shadowTransform;  ///< the "Shadow" mount
    Handle<Node> LeftWeapon;
    Handle<RigidBody> LeftWeaponRig;
    Handle<Node> leftWeapParent;  ///< its parent before it is thrown off
    Handle<TimelinePlayer> playableDirector;
    int WalkSpeedHash = 0;        ///< of the animator's "WalkSpeed"
    bool bInitCopterDir = false;  ///< the helicopter's model has been turned, once for the object
    // A boss's car door, as it was at the first set-up.
    Handle<Node> cardoor;
    Vec3 cardoorPos = kZero;
    Vec3 cardoorEuler = kZero;
    Handle<Node> cardoorParent;
    Handle<Node> Cages;  ///< the cage over a captured boss

    // -- Pendant.

    Handle<Node> pendantObject;
    Handle<Node> pendantPoint;  ///< its mount
    Handle<Animator> pendanimator;
    Ref<Material> pendanmaterial;  ///< its own material
    Handle<Renderer> pendanRenderer;
    std::vector<EffectLink> PendantEffect;
    /// A clamping crab lets go of the player; with `out` it is flung off.
    void ClampEndCrabOut(bool out);

    // -- Moving: the components found on the model.

    Handle<NavigationAgent> navMeshAgent;
    Handle<NavigationObstacle> navMeshObstacle;

    // -- AI flags.

    bool canAttack() const { return _canAttack; }
    void canAttack(bool value) override { _canAttack = value; }
    bool isskillcomplete() const { return _isskillcomplete; }
    void isskillcomplete(bool value) { _isskillcomplete = value; }

    // -- The special kinds' own state: each kind's type is in its header under kinds/, and a life starts with none.

    /// The life's state of type `T`, made fresh when first used.
    template <class T>
    T& state() {
        return kindStates_.get<T>();
    }
    /// The same, or a fresh one when the life has not used it.
    template <class T>
    const T& state() const {
        return kindStates_.view<T>();
    }

    ArcFlight& arc();
    const ArcFlight& arc() const;
    CrabState& crab();
    const CrabState& crab() const;
    SpringState& spring();
    const SpringState& spring() const;
    GrownWeapons& weapons();
    const GrownWeapons& weapons() const;
    BoomerState& boomer();
    const BoomerState& boomer() const;
    CopterState& copter();
    const CopterState& copter() const;
    BalloonState& balloon();
    const BalloonState& balloon() const;
    StrawDance& dance();
    const StrawDance& dance() const;
    PitayaState& pitaya();
    const PitayaState& pitaya() const;
    WatermelonState& melon();
    const WatermelonState& melon() const;
    SwimmerState& swimmer();
    const SwimmerState& swimmer() const;
    GrassHiderState& grass();
    const GrassHiderState& grass() const;
    TreasureBoxState& box();
    const TreasureBoxState& box() const;
    GrapeState& grape();
    const GrapeState& grape() const;
    LemonState& lemon();
    const LemonState& lemon() const;
    BasketBossState& basket();
    const BasketBossState& basket() const;
    GarbageState& garbage();
    const GarbageState& garbage() const;

    /// The layers of a monster that fights: the enemy's for a few, else the emerging one's, with a head that is hit
    /// from the first moment of its emergence.
    void layerAsFighter();
    /// The emergence of a monster that fights: its layers and its head made ready for the fight.
    void emergeAsFighter();

private:
    KindStates kindStates_;

public:
    // -- Operations.

    /// Makes this object like a new one, for the next life it is taken from the pool for: each topic of one life
    /// starts again from its defaults; the model and the mounts found on it stay.
    void resetLife();
    void resetKindFields();
    /// One topic of `MonsterLife.h` back to its defaults.
    template <class Topic>
    void resetTopic() {
        static_cast<Topic&>(*this) = {};
    }

    std::string getObjectTypeString() const override { return "Monster"; }
    /// "Monster/{r}/A_P_Monster_{r}_Root.prefab" among the actors.
    std::string getResLoadPath() const override;
    /// "Monster/{r}/A_C_Monster_{id}.controller" among the actors.
    std::string getAnimatorPath(int id) const override;
    /// The address of a buff's look.
    static std::string getMaterialPath(const std::string& name);
    void AnimatorControllerInitComple() override;
    /// Sets itself up on its model: mounts, the reset of its life, hit points, layers, ragdoll and entry animation.
    void onInitObject() override;
    /// Places it, 0.2 s after the actor's set-up, and starts its emergence.
    void ondelaySetPos() override;
    /// Refuses to get up while the unreal window is open or about to open, and when dead.
    bool playAnimation(EAnimatorState state, bool reset = false, int lay = 0) override;
    /// Also sets the pendant's speed.
    void UpdateAnimatorSpeed(bool isauto, float speed) override;

    /// The entry is over: it may move and attack.
    void EmergeComple();
    /// Its entry close-up may play: it has one, and the stage has no star yet or it is a boss.
    bool canplayCloser() const;
    /// Starts its entry close-up, when none runs.
    void SetCmaeraClose();
    /// The entry close-up as placement starts it: a boss's waits until no close-up, walk or view turn runs.
    void startEntryCloseUp();
    /// 1 logs `close_node1`, any other `close_node2`.
    void sendCloseNode(int type);
    /// The end of the entry close-up of a monster that waits for it.
    void WaitpComplete();
    /// The end of an entry close-up.
    void PlayAudio();
    void ShowHp();
    /// Plays an effect at its mount point on the model, or where the monster is. `gid` owns it.
    void PlayEff(int effid, int gid, const Callback<EffectObject&>& onCreate = {});
    void PlayAimEffect();
    void PlayEmergEffect();
    /// Only at the quality that draws shadows.
    void setShadow(bool show);
    /// A stagger test.
    bool isRigidity() const;
    /// Kills it without a damage number.
    void setDead(Ref<BaseObject> origobj);
    /// Puts back the materials that a buff's look replaced, the pendant's too.
    void recoverMaterial() override;
    /// The water stages.
    static bool HasWater();
    void SetColliderState(bool state);
    /// The water trigger: a monster that touches water drowns.
    void OnTriggeEnterAct(Collider& other, bool entered);
    /// The cow takes the hit points that the resume record kept for it.
    void ReadHp();
    /// Makes its hit-point head on "Head2".
    void InitHead2();
    /// Opens the hit points shared by its wave entry's group.
    void InitTkData();

    /// Where it goes now.
    Vec3 getTargetpos();
    /// Turns it toward where it goes. `isinit` turns it also where a path would.
    void updateRotation(bool isinit);
    /// It may walk on the navigation mesh now.
    bool CanPath();
    void InitAIPath();
    void ClearAIPath();
    /// Prepares a scripted move from the summon point to its spawn point.
    void InitTrans();
    void SetTrans(bool b);

    void onLoadPendant(int pendid);
    /// `data` is the pendant's address; `life` the life that asked for it, as the load may arrive in another.
    void onPendantLoaded(Handle<Node> uobj, const Value& data, const LifeLink<MonsterObject>& life);
    /// `pool`: it came from its pool, not from a load.
    void initPendant(bool pool);
    /// `time` and `sys` are not used.
    void pendPlayAnimation(EAnimatorState state, float time = 0, bool sys = false);
    /// Plays the pendant's state from where the monster's animation is.
    void SysnPendantAni(EAnimatorState state);
    void PlayPendEffect();
    void UpdatePendantPosition();
    void PlayPendBrokenEff(Vec3 point);
    /// `bloodUI` shows the whole head, `blood` its bar.
    void showBlood(bool blood, bool bloodUI);
    void RemovePendEffect();
    void updatePendantAnimatorSpeed(float speed);
    /// The pendant rises and goes.
    void flyPendant();
    /// Takes the pendant off and pools it; `dis` also when it is not flying.
    void recoverBallute(bool dis, Vec3 point, bool effect);

    /// Prepares the first elude window that its record has.
    void initElude();
    bool isOpenElude(EEludeMode mode) const;
    /// The timer of a timed window, with the mode as its parameter.
    void eludeTimeUp(const Value& mode);
    bool CanThrough() const override;

    /// Fires the first hit-point phase that its hit points have reached.
    void CheckHPSkill();
    /// Starts the summoning dance of hit-point row `idx`.
    void StrawDanceBoss(int idx);
    void checkAnger(int damage);
    /// Moves on to the time phase that its life has reached.
    void TimeRefreshSkill();
    /// A minion takes skills away from its summoner.
    void SetSummon();
    void RecoverSkillImpose();

    /// The kind's own part of the set-up, by monster kind and then by aiType.
    void initKindByType();
    void initKindByAiType();
    /// The kind's own part of the emergence.
    void emergeByAiType();
    void MonsterEat(const Value& obj);
    void InitParadrop();
    void InitBalluteRnder();
    void BalluteInit();
    void InitWatermelon();
    void InitSwimming();
    void InitIntera();
    void initBoxMonster();
    void boxRandPos(const Value& obj);
    void InitLemon();
    void OnLoadTimeLine(int id);

    // Hooks of the special kinds, built with them.

    void initPumpkin(bool initPum);
    void growthRightWeap(const Value& obj);
    void HelmetElude(int idx);
    void UpdateBalluteRender();
    void UpdateSwimming();
    void SwimmWatch(const Value& obj);
    void startLeave(const Value& obj);
    void StartSummonMonster(const Value& obj);
    /// A clamping crab's damage for each shake of the player: its wave entry's, else its table's.
    int GetClampHit() const;
    /// The lemon's thrown shield is back on its mount (`back`).
    void UpdateLemonShieldBackState(bool bBack);

private:
    void releaseStandPoint();
    void placeOnTerrain();
    void playEntryAnimation();
    void initBoss();
    void initComponents();
    void initMonster();
    void showBossBar();
    void keepCarDoor();
    void takeLeftWeapon();
    void faceTargetPoint();
    void initLayer();
    void initPuppet();
    void retryBossCloseUp();
    void playEntryCloseUpLater();
    void playEntryCloseUp();
    Handle<Node> closeUpTarget() const;
    void showSpecLater();
    void showAimEffectLater();
    void showPendantLater(const Value& state);
    void syncPooledPendant();
    Handle<Node> pendantMount(BodyPoint point) const;
    Handle<Node> optionalMount(BodyPoint point);
    std::optional<Vec3> kindMoveTarget() const;
    Vec3 attackTargetPoint();

public:
    // ---- The AI step: per-frame update, movement, skill choice, animation ends, evasion, buff reactions.

    // The per-frame update and the AI step (MonsterObjectAiUpdate.cpp).

    void onUpdate() override;
    /// The actor's own frame work and the AI step, unless the fight is paused.
    void onUpdate_Profiler();
    /// Stills the animator and the pendant while either pause holds.
    void PauseCallBack(bool timepause, bool otherpause) override;
    /// Stops an agent that is walking.
    void PauseAIPath();
    /// Decides, once a frame, whether it stands, walks, dodges or casts; then runs its kind's own step.
    void aiUpdate();
    /// The step of its special kind, by `aiType`.
    void updateAiType();
    /// Raises the ragdoll's mapping weight after a landing.
    void updateMasterWeight();
    /// Sinks it on the water stages once it wades too far out.
    void UpdateTransfromPos();
    /// Whom it attacks: the chicken, the hostage, the nearest dairy monster or the player.
    Ref<BaseObject> getAtttarget() override;
    /// The target's animated body, or else its model; null without a fighting target.
    Handle<Node> getgetAtttargetTrans() override;
    /// Where it walks to.
    Vec3 getgetAtttargetPos() override;
    /// Where its target stands; zero without one.
    Vec3 GetAttackTargetPos();
    /// A watching kind watches while farther from its target than the table's "appear" and not burned.
    bool CanWatch();
    void WatchEvent();

private:
    bool isPlayingEntry() const;
    void sinkIfInWater();
    /// A monster that has left the level can never be shot, so it must not hold up the wave.
    void leaveIfFallenOut();
    /// A monster that came down from the air gets up where it landed.
    void getUpIfLanded();
    /// Whether its body (a ragdoll getting up or dead, or a freeze) keeps it from thinking this frame.
    bool isHeldStill();
    /// The tombstone boss is always out of the ground and ready to cast.
    void keepTombstoneReady();
    /// Chooses this frame's walk; false ends the AI step.
    bool decideMovement();
    void walkTheWay(bool onGround);
    void walkInTheAir();
    void startDodge();
    void walkUnreal();
    void walkOwnMove();
    bool walkToTarget(bool onGround);
    void showTutorialTarget();
    void followPush();
    void keepAboveFloor();
    void dieWithArrestTarget();
    void drown(float depth);

public:
    // Movement (MonsterObjectAiMovement.cpp).

    /// One frame of walking toward its movement target.
    void Translate();
    /// Hands the point to the navigation agent; false when it may not path now.
    bool StartPath(float x, float y, float z, float speed);
    /// Arrival: what it means depends on why it was walking.
    void translateComplete();
    /// Whether the ground is within `CheckGroundDis` below it; kept in `sigd`.
    bool isGround();
    /// The end of a walk along `way`.
    void moveComplete();
    /// Sends a summoner to 2 m behind a leader; true when it now walks there.
    bool CheckSkillWay();
    /// Walks the body along terrain points over `time` seconds.
    void setWay(const std::vector<Vec3>& points, float time);
    /// Its speed attribute and the speed of a run-away.
    float GetCurSpeed() const override;
    bool canwalk();
    /// The local Euler angles of its animated body, or of its model.
    Vec3 GetRota();
    /// The end of a run-away: it leaves the fight, perhaps leaving others in its place.
    void rapidDead();
    /// The airdrop carrier has arrived.
    void PopPanel();
    /// Goes for a level pick-up.
    void onSearchPick();
    void onAttackStatr() override;
    /// Puts the pick-up in its hands.
    void bindPick();
    void beginAttack();
    void CrabMoveComplete();
    /// The carried pick-up has flown off as a projectile.
    void removePick() override;
    PickUpObject* carriedPickUp() const override { return PickObject.get(); }
    void onloadCages(Handle<Node> obj, const Value& data);

private:
    void setWalkAnimationSpeed();
    void dropBoomerOnTheWay();
    void showFlyingTutorial();
    void placeFlyingTutorialEffect(EffectObject& effect);
    /// The arrivals that end the kind's own move; true when nothing else follows.
    bool arriveByKind();
    void arriveByAiType();
    void endArrestCatch();
    void endArrestCaged();
    void bringDeathSpawns();

public:
    /// Draws a monster's agent path; a debugging aid that no game path attaches. (With no editor, there is no
    /// gizmo view for a drawn line of its own.)
    class NavMeshLine : public Component {
    public:
        void onStarted() override;
        void onUpdate() override;

        Handle<MonsterObject> Monster;
        Handle<Node> line;
        Handle<Line> _lineRenderer;
    };

    // Skill choice and attacks (MonsterObjectAiSkills.cpp).

    /// Above 0 a skill to cast, 0 nothing ready, -1 the first skills are out of reach.
    int getNextSkill();
    /// Whether skill `id` (0: the current one) reaches its target from here.
    bool isAttRange(int id) override;
    /// Drops `simp` from the usable skills until they are given back.
    void SetSkillImpose(const IntList& simp);
    /// The cast of a skill chosen by the AI step.
    void castSkill();
    void onAttackRealStart(int state, const IntList& parm) override;
    void onAnimatorEventBack(const IntList& parm) override;
    void onLoopEnd() override;
    /// Ends an attack: with `cd` its cooldown starts.
    void SetAttack(bool cd);
    /// The pumpkin's hits left for each weapon.
    void initBlowPum();
    /// The spawner's hand `index` (1 left, 2 right) spawns, or throws what it holds.
    void SpawnMonster(int index);
    /// False when the throw of skill 124 took the place of the attack.
    bool BikiniSkill();
    void BikiniPickup();
    void BikiniAttack();
    void DropParad(const Value& obj);
    /// Starts a burn tutorial.
    void Guide();
    /// Back to where it stood after a weak-point window.
    void onMonsterReturn();
    void onMonsterReturnComplete();

private:
    void castPlainSkill();
    void thicketEvent(int show);
    /// Finds the spawner's two hands, once.
    void findHands();
    void endReturn();

public:
    // Animation ends and defence poses (MonsterObjectAiAnimation.cpp).

    void onAnimatorEnd(EAnimatorState state) override;
    void SpringAniCheck(bool end);
    /// Counts a hit on body part `mp` toward a defence pose.
    void UpdateKeepDamage(const std::string& mp, int dama);
    void KeepEnd();
    void ExecuteKeep();

    // The plain ends that a kind's own end of the same state builds on.

    /// An entry ends: the monster takes its place in the fight.
    void endEntry();
    /// An elude ends, back at rest.
    void endEludeEnd();
    /// The body and the pendant hold the elude's loop, with the pendant's effect.
    void holdEludeLoop();
    /// The jump into the grass ends: the hider and its grass watch.
    void endJump();

private:
    /// The current skill's cooldown starts now.
    void startCooldown();
    void endAttack();
    void endEludeStart();
    /// The windup of an attack ends: most kinds go on to its loop.
    void endAttackStart();
    /// A flinch ends.
    void endHit();
    /// The fade out ends: the unseen walk starts.
    void endUnrealStart();
    /// A dodge to either side ends, back to walking.
    void endDodge();
    /// Up again after a fall.
    void endGetUp();
    /// Out of hiding, ready to fight.
    void endAppear();
    /// A defence pose is raised (it holds) or lowered (the monster fights again).
    void endDefense(EAnimatorState state);
    void endWatch();
    void endSummon();
    void endOtherState(EAnimatorState state);

public:
    // Evasion and boss AI levels (MonsterObjectAiEvasion.cpp).

    /// A hit on bone `part` may open or close an elude.
    void checkElude(const std::string& part, int damage);
    void eludeHeadHandle(EEludeMode mode, std::string part, int damage);
    void eludeDodge(int damage);
    /// True when the hit has broken the last of `parts`.
    bool damageHnalde(const std::string& partkey, int damage, OrderedMap<std::string, EludePart>& parts);
    void eludeEnd(EEludeMode mode, bool effect, bool recove);
    /// The timer's parameter is the mode.
    void eludeEndTime(const Value& mode);
    /// A burning branch ends the head elude.
    void RemoveBranch();
    bool CanUnrealWalk();
    void UpdateUnrealEffect();
    void aiLevelCheck();

private:
    /// The start parts are broken: the window opens until its end parts break or its time runs out.
    void openElude(EEludeMode mode);

public:
    // Buff reactions, look and small queries (MonsterObjectAiBuffs.cpp).

    void onBufferExuct(int buffid, int md) override;
    void onBufferHandle(int buffid) override;
    void onBufferRemove(int buffid, int md) override;
    void onBufferEffectLoad(EffectObject& effect) override;
    /// Bosses hold a buff for half its time.
    float buffTimeRate() const override { return isBoss ? 0.5f : 1; }
    void refreshHpHead() override;
    /// Only a hit that named its collider, which the ragdoll can be pushed at.
    std::optional<Strike> lastStrike() const override;
    /// What it threw is back in hand: its attack may go on, and the lemon's shield shows again.
    void onShotReturned() override { UpdateLemonShieldBackState(true); }
    void FlashWhite();
    void WhiteUpdate();
    void SetFlame(float val);
    /// The thicket monster comes out of hiding.
    void DestroyThick();
    void changeMaterial(const std::string& name, int bufferid, bool changetex) override;
    void setMaterial(Ref<Material> material, int bufferid, bool changetex);
    void LoadMaterialComplete(const Value& obj, const Value& data);
    void onMuscleRemoved(Muscle& muscle);
    void showBloodText(const std::string& text, float x, float y, float z, int type);
    void showCirclePro(bool blood, bool bloodUI);
    void refReshObject() override;
    Vec3 getBindPos(int kind);
    /// Where its off-screen arrow points.
    Vec3 getUIShowPosition();
    Vec3 GetDropItemPos();
    int getPlayerDamage();
    /// The strawberry.
    bool isCaomei();
    void UpdateTkData(int damage);

private:
    bool hasActiveRagdoll() const;
    void paralyse();
    void burn(int buffid);

public:
    // Close-up ends, timelines, the dance end and removal (MonsterObjectAiCloseUps.cpp).

    void onCloseUpComplete();
    void onRefreshMonster(const Value& data);
    void onRefcom();
    void SummonFlySpel(bool fly);
    /// `data` is the timeline's address.
    void TimeLineLoaded(const Value& obj, const Value& data);
    void PlayTimeLine(Ref<Timeline> asset);
    void PlayTimeLineded(const Value& data);
    void DanceOver();
    void DelayRemove(const Value& data);
    void Sink(const Value& data);

private:
    void playSecondDeathEffect();
    /// The spawn that takes a tutorial target's place when its death close-up ends.
    void replaceAtDeath();
    void showDeathHint();
    void endDanceIdle();

public:
    // The special kinds' steps, each built in its own file under kinds/.

    void ParabRun();
    void SetParabPlay();
    void InitParab(int skill, Handle<Node> target, Vec3 targetpos);
    void CrabUpdate();
    void BikiniUpdate();
    /// Binds the crab to `other`'s hand: `target`, or else its mount point `poit`.
    void CarbBindToOther(FightObject& other, const std::string& poit, Handle<Node> target, Vec3 rot);
    void CheckSpringGround();
    void HelmetBossSkill(int skill);
    void CheckBoomerGround();
    /// The healer's aura.
    void updateHealAura();
    void OnRissing();
    void BalluetDropGround();
    void BlowBallute(const Value& obj);
    void BalluteMoveComplete();
    void BalluteSummonComplete();
    void UpdatePitaya();
    void StartAccumukator(bool start);
    void WamelonMoveComplete(bool fly);
    void WamelonBreakRoll(bool paralysis);
    void SwimmWatch_End(const Value& obj);
    int GetDeepArea();
    void SearchGrass();
    void InteraPlaySkillEnd(int skil);
    void InteraAttackEnd();
    void InteraJumpComplete();
    void InteraWatchEnd();
    void InteraPreWatchEnd(const Value& obj);
    void LemonAttack();
    void GrapeAttack();
    void GarbageAttackComplete();
    void LemonAttackComplete();
    void BasketBossAttackComplete();
    void BasketBossDodgeComplete();
    void GarbageStartMove();
    void prepareLeave();
    void removeBox();
    void boxMoveComplete();
    void UpdateRangeMonsterEffect();

    // -- Arc flight, crabs, the spring launch, grown weapons and the boomer.

    /// A thrown crab has landed on the player: it clamps the hand, or joins the crab that already does.
    void CrabFlyComplete();
    /// Parents the shell to `parent`, remembering the parent it had.
    void SetParent(Handle<Node> parent);
    /// Puts the shell back under the parent that `SetParent` remembered.
    void ResetParent();
    /// A carrier with gid `owerid` goes for this crab.
    void CrabAddPursue(int owerid);
    /// The shell goes back under the scene's node for monsters.
    void BreakCrabParent();
    /// The carrier has reached its crab and picks it up.
    void BikiniMoveComplete();
    /// The crab with gid `gid` is gone; its carrier stands idle.
    void BikiniTargetDead(int gid);
    /// The carrier's crab exists, lives and is not disposed.
    bool CarbIsValid() const;
    /// Skill 124 only while the carrier holds a crab that was not thrown.
    bool BikiniCanPlaySkill(int skill) const;
    /// It has emerged, its ragdoll is fully mapped and its table lets a spring launch it.
    bool CanSpring() const;
    /// A spring trap launches it along `dir`; it takes `realdamage` when it lands and deals `damage` around.
    void SpringFly(Vec3 dir, float force, int damage, int realdamage);
    /// The landing blast of a launched monster.
    void OnSpringDamage();
    void RestSpring();
    /// Does nothing.
    void SetSpring(const Value& obj);
    /// The helmet boss's weapons, without hit counts.
    void InitHelmetBoss();
    void growthLeftWeap(const Value& obj);
    /// Casts the skill that waited for the weapons.
    void HelmetSkillGrothComplete();
    /// The helmet opens again.
    void HelmetEludeEnd(const Value& obj);
    /// Sends a projectile object back from `pos` as `owner`'s rebound bullet of `damage`.
    void ShootSkill(Node& obj, Vec3 pos, MonsterObject& owner, const std::string& path, int damage);
    /// The load of a rebound bullet has arrived; `data` is [hit point, address, boss, damage].
    void HelmetReboundSkill(const Value& uobj, const Value& data);
    /// The breakable parts are whole again.
    void RemovePumBorken();
    /// The boomer has landed: it is no longer a physics body.
    void SetPhysicsOff();
    /// The garbage kind's rest is over.
    void GarbageCountDown(const Value& obj);
    void ClearParad();
    /// Plays the emergence again.
    void Click();

    // The rest of the traps', balloon boss's, dance's, pitaya's, watermelon's, swimmer's, grass-hider's, box's,
    // grape's, lemon's, basket boss's and garbage kind's steps (their files under kinds/).

    /// Starts a drift to a random point around its spawn point, unless it rises or casts.
    void BalluteStartMove();
    /// The pause between two drifts is over.
    void BalluteCountDown(const Value& obj);
    /// The balloon's white flash is over.
    void FlashOfWhite(const Value& obj);
    /// The dance's empty-field check: the next sub-wave comes at once when no monster is left.
    void checkMOnsterZero(const Value& obj);
    /// The point a broken pitaya runs to.
    void PitayRandPos();
    void PitayMoveComplete();
    void InitPitaya();
    void ClearPitay();
    void ClearWamelon();
    /// Removes both pending watch timers.
    void ClearSwimming();
    void InteraJump();
    /// Pops out of a random grass near the player; with none left it searches again.
    void InteraStartWatch(const Value& obj);
    /// Its grass is gone: back to searching.
    void InteraGrassDead();
    /// The live target grass plays `state`.
    void GrassPlayAni(EAnimatorState state);
    void InteraMoveComplete();
    /// Its target grass while that lives, in this life.
    Ref<MonsterObject> liveTargetGrass() const;
    /// The leave time is over.
    void leaveTime(const Value& obj);
    void leaveEnd();
    /// Opens the roulette of a box that was shot down.
    void openBoxAward();
    void boxUpdate();
    void clearBoxData();
    void GrapeStartMove();
    void GrapeCountDown(const Value& obj);
    void GrapeMoveComplete();
    /// Hides both shield objects once the throw has left the hand.
    void DelayHideSheild(const Value& param);
    void BasketBossStartDodge(const Value& obj);
    void BasketBossCountDown(const Value& obj);
    /// Prepares a series of three dodges without starting it.
    void RandDodgeTimes();
    void GarbageMoveComplete();

    // ---- Damage intake, death and removal, the weak-point sequence, hit reactions.

    /// Takes a hit whose damage the caller has worked out. Answers whether the hit was taken, even for 0; false when
    /// it was refused or swallowed before the hit points. `collision` and `colider_l` may be absent.
    bool onTakeDamage(Ref<BaseObject> origobj, int damage, const Collision* collision,
                      Handle<Collider> colider_l) override;

    /// The whole death: drops, blasts, the fall, the kind's consequences, the kill count and the removal.
    void DeadHandle(const Collision* collision, Ref<BaseObject> origobj);
    /// Drops a gold row [_, pieces, total value] around the drop point.
    void dropGold(const IntList& gold, bool talentAdd);
    /// The timer form: its own `gold`, with the talent bonus.
    void dropGoldLater();
    /// Tells its summoner that it is gone; once per life.
    void ResetSummon();
    /// Models 6 and 22.
    bool isPumpkin() const;
    /// The end of the tombstone boss's death close-up.
    void OnDeadClose();
    void onRemove() override;

    // The weak-point window.
    void onQTESkilltStart(int skillid) override;
    void onQTESkilltEnd(int skillid) override;
    /// Shows or hides the marked parts; `rmeove` is not read.
    void setQtePartVisible(bool val, bool rmeove);

    // Hit tests and reactions.

    /// Whether the hit was on the head bone.
    bool isHeadShot(const Collision* collision) const;
    /// The same for a ray-cast collider's name.
    bool isHeadShot(const std::string& part) const;
    /// Whether a hit may count as a head shot at all.
    bool IsHeadShot(const Collision* collision) const;
    static bool IsElude(const Collision* collision);
    /// Breaks off a ragdoll part that has taken enough.
    void Skeleton(Ref<BaseObject> origobj, const Collision* collision, int damage);
    /// A boss's buffs at hit-point thresholds, each once a life.
    void PostureHandle();
    /// A push aside, along `dir` over `re`.
    void aside(Vec3 dir, float re, float repelSpeed);
    /// Throws the ragdoll up.
    void BlowHandle(Ref<BaseObject> origobj);
    /// The next link of a lightning chain, and its stretched effect.
    void addThunder(MonsterObject& target, int effect);
    void onThunder(EffectObject& effect);
    /// The tombstone boss crumbles with its hit points.
    void tombstone();
    /// The cow's hit points go into the resume record.
    void SaveHp();
    /// The current hit points in ten-thousandths of the maximum, which posture thresholds are compared with.
    int hpRate() const;

    // Hooks of the special kinds that damage and death call, built with those kinds.

    /// The helmet boss sends a shot back; true when it did.
    bool HelmetRebound(SkillObject& skill);
    void UpdatePumBorken(const Collision* collision, int damage);
    void BalluteHit(int damage);
    void PitayaBeatHand(int weap_type);
    void CarbRandPos();
    void BikiniDead();
    void ClearParab();
    void ClearSpawnMonster();
    void AddforcePum();
    void ClearCarbData();
    void ClearnStraw();
    void ClearBalluteBoss();
    void InteraDead();
    void BreakAccumuLator();
    void ClearGarbage();
    void ClearGrape();
    void ClearLemon();
    void ClearBasketBoss();
    /// The swimmer is in the water.
    bool IsWater();

private:
    // The steps of `onTakeDamage`, in its order.
    struct IncomingHit;
    void recordCollider(IncomingHit& hit);
    bool guardAgainst(IncomingHit& hit);
    void guardWithHead(IncomingHit& hit);
    void bookElude(int damage);
    bool woreWeakPoint(int damage);
    void hitParts(IncomingHit& hit);
    bool takeHit(IncomingHit& hit, bool headShot);
    Vec3 textPointOf(const IncomingHit& hit, bool forNumber);
    void showMiss(const IncomingHit& hit);
    void countHitObjectives(bool headShot, int dealt);

    void leaveTheWave();
    void runHitTalents();
    void chainLightning(int links, int radius, int effect);
    void dieFrom(const Collision* collision, Ref<BaseObject> origobj);
    void reactToHit(Ref<BaseObject> origobj, const Collision* collision, int damage);
    void creditHit(Ref<BaseObject> origobj, const Collision* collision, int damage, bool headShot,
                   const std::string& partEffect, const std::string& tag);
    void playHitEffect(const SkillObject& skill, Vec3 point, bool headShot, const std::string& partEffect,
                       const std::string& tag);
    void creditKill(const SkillObject& skill);
    void pushBack(const SkillObject& skill, const Collision* collision);
    void unrealWalkBookkeeping(int damage);
    void showNumber(Ref<BaseObject> origobj, bool headShot, bool headKill, Vec3 at, int damage);
    void blowBody(const Collision* collision, Ref<BaseObject> origobj, int& soundClass);
    void dropLoot();
    // The steps of a death, in its order.
    std::vector<Ref<MonsterObject>> blastCandidates(const FloatList* bomb) const;
    /// True when the death counts as an explosion.
    bool blastAround(const std::vector<Ref<MonsterObject>>& around, const FloatList* bomb);
    void playDeathEffect(bool exploded);
    void dropTombstoneGoldLater();
    void playKillSound(int soundClass);
    void spawnFollowers();
    void countTheKill();
    void dieAsOrdinary(const Collision* collision, Ref<BaseObject> origobj,
                       const std::vector<Ref<MonsterObject>>& around, int& soundClass);
    void fallAsRagdoll(const Collision* collision, Ref<BaseObject> origobj, int& soundClass);
    void killAlliesOfBoss(const std::vector<Ref<MonsterObject>>& around);
    void holdForArrest();
    void throwCarDoor();
    void dieByKind(const std::vector<Ref<MonsterObject>>& around);
    void releasePendant();
    void clearKindAtDeath();
    // The steps of `onRemove`.
    void restoreDetachedParts();
    void endQteAndDefence();
    void releaseLifeState();
    void clearKindAtRemoval();
    void hideModel();

public:
    // Steps of the common code that the kinds' own steps call.

    /// Hides the weapon that a pumpkin or helmet boss throws; answers the pumpkin's hits left for it.
    int throwWeapon(bool leftHand);
    void walkWatching();
    void watchFromThicket();
    void catchArrestTarget();
    float eatDelay() const;
    void scheduleRemoval();
    void dieAsTutorialTarget();
    void selfDestroyerBlast();

    /// Whether chained lightning may leap to it.
    bool CanLightning() const;
};

}  // namespace GameWorld::GameScripts::GameObjects
