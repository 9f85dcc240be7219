#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/config/MonsterCfg.h"
#include "fight/actors/FightObject.h"
#include "fight/effects/EffectObject.h"
#include "monsters/MonsterAiKinds.h"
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
class MonsterObject : public FightObject {
public:
    // ---- Set-up: the data of one life, emergence, target point, pendants, elude windows, phase skills.

    /// The elude windows. Their names in a wave entry's `openelude` are "head", "unreal" and "dodge".
    enum class EEludeMode { head = 1, unreal = 2, dodge = 3 };
    using ELeaveState = GameObjects::ELeaveState;
    /// Damage taken by one body part inside a weak-point window.
    struct QteHelper {
        int damage = 0;
        float t = 0;
    };
    /// A start or end part of an elude window as copied at spawn: `orig` keeps the `val` it started with.
    using EludePart = CfgByClass::C_m_cfg_elud_head_part;
    /// The parts of one window. The start parts are one map, shared by `waitingstart` and `brokenDamage`.
    struct EludeParts : Shared {
        OrderedMap<std::string, EludePart> parts;
    };
    using EludeTable = OrderedMap<EEludeMode, Ref<EludeParts>>;

    /// The summon parameter that makes the tutorial's zombie.
    static constexpr int kGuideZombieParam = 101;
    /// Length of the ray of the ground test.
    static inline float CheckGroundDis = 0.5f;

    MonsterObject();

    // -- What the table and the wave entry make it (copied by `MonsterManager::Parse`).

    const CfgByClass::MonsterCfg::C_m_cfg* MonsterCfg = nullptr;  ///< its row of the monster table
    int monsterid = 0;                                            ///< also names its pool, "Monster_{id}"
    float delaytime = 0;                                          ///< seconds that damage and death handling wait
    float alivetime = 0;                                          ///< seconds that a kind which removes itself lives
    /// The `EAnimatorState` it starts in; `Null` before the factory sets it.
    int anistate = -1;
    bool sus = false;    ///< hangs in the air: not snapped to the terrain, no path
    float attSpeed = 1;  ///< the animator's "AttSpeed"
    /// Toughness by limb ("skill damage": the table's `pa`).
    OrderedMap<std::string, int> skDamage;
    float crigRatio = 0;                      ///< "rigidity ratio": chance of a stagger, against a draw from 0 to 0.3
    int exp = 0;                              ///< experience at its death
    int monsterTYpe = MonsterKind::Ordinary;  ///< monster kind
    float attackRange = 0;
    Vec3 fiextargetpos = kZero;  ///< "fixed target position" of kind 2
    int combatType = 0;          ///< for the damage calculation
    float force = 0;             ///< knock-down force; above 0 lets the ragdoll fall
    float blowforce = 0;         ///< blow-up force
    bool isBoss = false;
    int deadEff = 0;             ///< death effect
    int aiType = AiType::Plain;  ///< its kind of behaviour
    int aniControllerID = 0;     ///< controller to switch to after loading; below 1 keeps the model's own
    float walkv = 0;             ///< the speed at which the walk animation plays at rate 1
    float walkvrecip = 0;        ///< 1 / `walkv`
    int planteid = 0;            ///< "plant id": the plot opened when this boss is captured
    int plantstar = 0;           ///< the star of that plot
    /// 0 counts toward the wave's live monsters at spawn; its removal subtracts it unless it is 1.
    int stat = 0;
    CfgRef<CfgByClass::C_m_cfg_elud> EludeCfg;  ///< its elude windows
    CfgText spec;                               ///< text key shown as it emerges
    int aimeff = 0;                             ///< aim effect played as it emerges
    /// The summon parameter: none, an int (101 the guide zombie), ints (summoner's gid, flag, ...), a point, or an
    /// action.
    Value sumParam;
    /// Its skills, [_, skill ids...]: a copy of the table's, for this life only.
    IntList skills;
    /// The stand point that it holds around its target.
    Ref<PathHelper> PathPoint;

    // -- What only a wave entry gives. Without an entry each takes a new object's value.

    const CfgByClass::C_c_lib_cfg_list_monsters* chaptercfg = nullptr;  ///< the entry it was built from, or null
    IntList gold;                                                       ///< gold drop row
    IntList item;                                                       ///< [_, drop libraries...]
    IntList tact;                                                       ///< [_, tactical libraries...]
    IntRows fend;         ///< award rows dropped while the stage has no star
    float falldis = 0;    ///< "fall distance" of a monster that arrives from the air
    float flyspeed = 0;   ///< speed factor in the air
    int talk_s = 0;       ///< talk at its spawn
    int talk_e = 0;       ///< talk at its death
    TextList openelude;   ///< the elude modes it uses
    int close = 0;        ///< close-up at its entry
    int close_node1 = 0;  ///< funnel step when that close-up starts
    int close_node2 = 0;  ///< funnel step when it ends
    int dead_close = 0;   ///< close-up at its death
    int btime = 0;        ///< above 0: the killing shot gets the bullet camera
    CfgRef<CfgByClass::C_m_cfg_anger2> anger2;
    int dmonster = 0;  ///< the monster that replaces it at death; it is then not subtracted from the live count
    CfgList<CfgByClass::C_c_lib_cfg_list_monsters> dmonster2;  ///< monsters that its death brings
    CfgRef<CfgByClass::C_c_lib_cfg_list_monsters_runaway> runAway;
    bool isGuide = false;  ///< takes part in the tutorial
    bool waitp = false;    ///< stands still until its entry close-up ends
    /// Fixed walk points, on the terrain, counted from 0.
    std::vector<Vec3> way;

    // -- Emergence.

    bool emergeEnd = false;                 ///< the entry is over: it may move and attack
    bool isInitObject = false;              ///< the actor's own set-up has run in this life
    bool closered = false;                  ///< "closer ed": its entry close-up has been played
    bool isguidezombie = false;             ///< the tutorial's zombie
    Handle<EffectObject> guideeff;          ///< the tutorial's effect on it
    std::vector<EffectLink> DeadremoveEff;  ///< effects removed at its death
    bool showDamage = true;                 ///< its damage numbers are shown; false for silent kills
    bool flyGuide = false;                  ///< the flying-enemy tutorial was shown for it
    /// A refresh close-up waits for the next self-destroyer (aiType 1).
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
    bool isfly = false;  ///< it is flying away
    /// A clamping crab lets go of the player; with `out` it is flung off.
    void ClampEndCrabOut(bool out);

    // -- Hit points, shields and the boss bar.

    bool isArrest = false;  ///< the boss may be captured
    bool arrested = false;  ///< it has been captured
    int shield = 0;
    int maxshield = 0;
    bool hidHp = false;        ///< the hit-point bar is hidden
    float curpro = 0;          ///< what the boss skill bar shows
    bool isShowArrow = false;  ///< an off-screen arrow points at it
    // Hit points shared by a group of monsters, by their wave entries' `tk`; absent until a group appears.
    static inline std::optional<OrderedMap<int, int>> MonsterTotalMaxHp;
    static inline std::optional<OrderedMap<int, int>> MonsterTotalCurHp;
    static inline bool showedHp = false;  ///< the boss bar was shown for a shared group

    // -- Moving: target point, path, pushes, runs and scripted moves.

    Handle<NavigationAgent> navMeshAgent;
    Handle<NavigationObstacle> navMeshObstacle;
    bool pathed = false;         ///< a path was started
    Vec3 moveTargetPos = kZero;  ///< where it walks or looks now
    Vec3 RepelPos = kZero;       ///< where a push-aside takes it
    bool repeling = false;
    float repelSpeed = 0;   ///< added to its walk speed
    Vec3 dogePos = kZero;   ///< where a dodge takes it
    bool isWaying = false;  ///< it walks `way`
    int wayIdx = 0;         ///< the next point of `way`
    Vec3 runAwayPos = kZero;
    bool isRunAway = false;
    bool isOpenRunAway = false;  ///< a run is armed
    float runAwaySpeed = 0;
    Vec3 transTarget = kZero;  ///< the end of a scripted move
    float TransSpeed = 0;
    bool IsTransing = false;
    Vec3 DropPos = kZero;  ///< where an airdrop (kind 17) lands
    Vec3 RevisePos = kZero;
    /// The terrain under its spawn point: the floor of the walk's height correction.
    Vec3 RevisePosOne = kZero;
    bool ReviseY = true;     ///< its height follows the terrain as it walks
    float _skin_y = -5.63f;  ///< the height of effect 91 and of the water kinds
    bool isMove = false;     ///< it walks in this frame
    bool sigd = false;       ///< the last ground test found ground
    bool isgetup = false;    ///< getting up after a fall
    bool isRebuild = true;   ///< it is rebuilt when it falls out of the level
    float RebuildTime = 0;
    float espSpeed = 0;  ///< its walk speed in this frame
    // Scratch of the move step.
    Vec3 curObjectPos = kZero;
    float moveSpeed = 0;
    Vec3 moveForward = kZero;
    float moveDistance = 0;
    Vec3 disObjectSub = kZero;
    float moveCostTime = 0;
    float deltaTime = 0;
    float deltaMoveSpeed = 0;
    Quat rot = kNoRotation;  ///< scratch of a skill's rebound
    // Random walks of the crab and the box.
    float lastMoveTime = 0;  ///< when it next picks a point
    Vec3 randPos = kZero;

    // -- AI: the step, skills and attacks.

    float aiUpdateFrame = 1;  ///< frames between two AI steps
    float aiUpdateFramePassed = 0;
    bool canAttack() const { return _canAttack; }
    void canAttack(bool value) { _canAttack = value; }
    bool _canAttack = true;
    bool isskillcomplete() const { return _isskillcomplete; }
    void isskillcomplete(bool value) { _isskillcomplete = value; }
    bool _isskillcomplete = false;
    /// The chosen skill: above 0 one to cast, 0 none, -1 the target is out of reach.
    int pskid = 0;
    int skillstate = 0;  ///< of the skill rotation
    int skillindex = 1;  ///< the next skill
    // Scratch of the skill rotation.
    int tempskill = 0;
    int tempskill2 = 0;
    int skillen = 0;
    Handle<Node> _attackTrans;
    Handle<Node> Temptarget;  ///< scratch of range tests
    Handle<FightObject> Tempobj;
    Vec3 tempCurpos = kZero;
    bool isWatch = false;                          ///< a watching kind stands and watches
    bool isDance = false;                          ///< it dances (kind 21)
    bool isDanceOverIdle = false;                  ///< a short idle after its dance
    float lasthpTime = 0;                          ///< when the healing aura may pulse again
    float lastAiTriggTime = 0;                     ///< when a trap may trigger again
    std::array<Handle<Collider>, 10> colliderObj;  ///< buffer of overlap queries
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};            ///< of the trap's box
    bool isDetonate = false;                       ///< the mine has gone off
    OrderedMap<int, bool> OneMonster;              ///< gids that one blast has already hit
    Handle<PickUpObject> PickObject;               ///< what it goes for or carries
    bool isbindpick = false;                       ///< it carries it
    int searstate = 0;                             ///< "search state" for pick-ups
    bool islerpmapp = false;                       ///< the ragdoll's mapping weight is being raised
    float maplerpvalue = 0;
    float weiginter = 1;  ///< the speed of that raise
    // Boss AI levels.
    float aitime = 0;
    std::optional<OrderedMap<float, bool>> aiLeveled;  ///< the levels applied
    int count = 0;
    CfgList<CfgByClass::MonsterCfg::C_m_cfg_ai> aileveljson;  ///< the table's `ai`

    // -- Phase skills: hit-point thresholds, anger, time phases and imposed skills.

    OrderedMap<int, bool> HpSkill;  ///< hit-point rows fired in this life
    int angerv = -1;                ///< anger points left; -1 before the first hit
    bool isangering = false;        ///< angry
    int curindex = 0;               ///< the time-phase row in use; 0 none yet
    FloatRows timeskill;            ///< the time-phase rows in use
    float lifetime = 0;             ///< seconds of AI life, for the time phases
    IntList _simmp;                 ///< skills removed by an imposition
    IntList _origskill;             ///< `skills` before it; empty while none is active

    // -- Elude windows, by mode.

    EludeTable waitingstart;                ///< parts whose damage opens a window
    EludeTable waitingend;                  ///< parts whose damage closes an open window
    OrderedMap<EEludeMode, int> eludeTime;  ///< seconds an open window lasts; -1 a closed timed one
    EludeTable brokenDamage;                ///< the start parts as copied at spawn
    OrderedMap<EEludeMode, int> eludeNum;   ///< how many more times each may open
    int tempTime = 0;
    OrderedMap<EEludeMode, int> dodgeData;  ///< dodges; below 1 is open
    // The walking phase of the unreal window: hits, damage and the time of the last step.
    int wait = 0;
    int wad = 0;
    float walktime = 0;

    // -- Defence, looks and reactions.

    std::array<int, 2> damage{};  ///< damage counters of the two defence poses
    EAnimatorState CurDefense = EAnimatorState::Null;
    float conttime = 0;                                      ///< of the white flash
    float power = 2;                                         ///< strength of the white flash
    bool white = false;                                      ///< the white flash runs
    OrderedMap<std::string, QteHelper> qteDamage;            ///< by body part, inside a weak-point window
    OrderedMap<std::string, std::vector<int>> qteproDamage;  ///< progress by body part
    OrderedMap<int, bool> Posture;                           ///< hit postures played
    bool isBurned = false;
    bool isDrowning = false;
    bool isMelt = false;                  ///< melting away as it dies
    float curmelt = 0;                    ///< how far it has melted
    bool selfkill = false;                ///< it killed itself, as an exploding attack does
    int headmode = 0;                     ///< the head variant drawn at its death
    int closestate = 0;                   ///< step of its death close-up
    float emertime = 0;                   ///< when a tutorial target's close-up began, in real seconds
    bool _firstHurt = true;               ///< it has not been hit yet
    bool _isHead = false;                 ///< the last hit was a head shot
    Handle<BaseObject> origobj;           ///< the last attacker
    std::optional<Collision> collision;   ///< the last collision that hurt it
    std::optional<Collision> _collision;  ///< scratch of the last collision
    CfgText _HitColliderName;             ///< of the last hit
    Handle<Node> _HitColliderObject;      ///< the object of the last hit collider
    // The next link of a chain of lightning, with its buff and rate.
    Handle<MonsterObject> _thunderMonster;
    int _thunderMonsterGid = 0;  ///< the gid that link was made with: monsters are pooled
    int _thunderBuff = 0;
    float _thunderRate = 0;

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

private:
    KindStates kindStates_;

public:
    // -- Operations.

    /// Makes this object like a new one, for the next life it is taken from the pool for. Every topic resets its own
    /// fields here; the model and the mounts found on it stay.
    void resetLife();
    // Its steps, topic by topic.
    void resetRecordFields();
    void resetEntryFields();
    void resetBodyFields();
    void resetAiFields();
    void resetDefenceFields();
    void resetKindFields();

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
    void recoverMaterial();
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
    void onPendantLoaded(Handle<Node> uobj, const Value& data);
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
    bool isOpenElude(EEludeMode mode);
    /// The timer of a timed window, with the mode as its parameter.
    void eludeTimeUp(const Value& mode);
    /// Piercing shots pass through it.
    bool CanThrough();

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
    void emergeAsFighter();
    void showSpecLater();
    void showAimEffectLater();
    void onPendantLoadedForLife(Handle<Node> uobj, const std::string& address, int gid);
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
    /// The kinds that move by translation rather than by walking.
    void translateByKind();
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
    /// Metres a second, boosts included.
    float GetCurSpeed();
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
    void removePick();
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
    bool isAttRange(int id);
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

private:
    /// The current skill's cooldown starts now.
    void startCooldown();
    void endEntry(EAnimatorState state);
    void endAttack();
    void endEludeStart();
    /// The windup of an attack ends: most kinds go on to its loop.
    void endAttackStart();
    /// A flinch ends.
    void endHit();
    /// An elude ends, back at rest.
    void endEludeEnd();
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
    void endJump();
    void endSummon(EAnimatorState state);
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
    void FlashWhite();
    void WhiteUpdate();
    void SetFlame(float val);
    /// The thicket monster comes out of hiding.
    void DestroyThick();
    void changeMaterial(const std::string& name, int bufferid, bool changetex);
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
    static void ClearTotalHP();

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

    /// The death path has run in this life, however the monster died.
    bool _deadHandled = false;
    /// It has been taken off its wave's count of the living.
    bool _countedDead = false;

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

    // The last hit that it took.
    Vec3 _HitPoint = kZero;
    Handle<Collider> _HitCollider;
    /// Whether that hit recorded a collider.
    bool _colider_l = false;
};

}  // namespace GameWorld::GameScripts::GameObjects
