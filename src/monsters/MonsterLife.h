// What one life of a monster holds, topic by topic. `MonsterObject` derives from each, so the fields read as its own,
// and a pooled object starts its next life as a new one with `= {}`: a field's default is written once, here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/config/MonsterCfg.h"
#include "data/config/MonsterEntry.h"
#include "fight/actors/FightObject.h"
#include "fight/effects/EffectObject.h"
#include "monsters/MonsterAiKinds.h"
#include "platform/physics/Contacts.h"

namespace platform {
class Collider;
}

namespace GameWorld::GameScripts::GameObjects {

class MonsterObject;
class PickUpObject;

/// The elude windows. Their names in a wave entry's `openelude` are "head", "unreal" and "dodge".
enum class EEludeMode { head = 1, unreal = 2, dodge = 3 };
/// Damage taken by one body part inside a weak-point window.
struct QteHelper {
    int damage = 0;
    float t = 0;

    bool operator==(const QteHelper&) const = default;
};
/// A start or end part of an elude window as copied at spawn: `orig` keeps the `val` it started with.
using EludePart = CfgByClass::C_m_cfg_elud_head_part;
/// The parts of one window. The start parts are one map, shared by `waitingstart` and `brokenDamage`.
struct EludeParts : Shared {
    OrderedMap<std::string, EludePart> parts;
};
using EludeTable = OrderedMap<EEludeMode, Ref<EludeParts>>;

/// What the table and the wave entry make it: `MonsterManager::Parse` writes these again each life.
struct MonsterLifeRecord {
    const CfgByClass::MonsterCfg::C_m_cfg* MonsterCfg = nullptr;  ///< its row of the monster table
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
    Ref<FightObject::PathHelper> PathPoint;

    bool operator==(const MonsterLifeRecord&) const = default;
};

/// What only a wave entry gives. Without an entry each takes a new object's value.
struct MonsterLifeEntry {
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

    bool operator==(const MonsterLifeEntry&) const = default;
};

/// Emergence.
struct MonsterLifeEmergence {
    bool emergeEnd = false;                 ///< the entry is over: it may move and attack
    bool isInitObject = false;              ///< the actor's own set-up has run in this life
    bool closered = false;                  ///< "closer ed": its entry close-up has been played
    bool isguidezombie = false;             ///< the tutorial's zombie
    Handle<EffectObject> guideeff;          ///< the tutorial's effect on it
    std::vector<EffectLink> DeadremoveEff;  ///< effects removed at its death
    bool showDamage = true;                 ///< its damage numbers are shown; false for silent kills
    bool flyGuide = false;                  ///< the flying-enemy tutorial was shown for it

    bool operator==(const MonsterLifeEmergence&) const = default;
};

/// The pendant's flight. The pendant itself stays with the object.
struct MonsterLifePendant {
    bool isfly = false;  ///< it is flying away

    bool operator==(const MonsterLifePendant&) const = default;
};

/// Hit points, shields and the boss bar.
struct MonsterLifeHitPoints {
    bool isArrest = false;  ///< the boss may be captured
    bool arrested = false;  ///< it has been captured
    int shield = 0;
    int maxshield = 0;
    bool hidHp = false;  ///< the hit-point bar is hidden
    float curpro = 0;    ///< what the boss skill bar shows

    bool operator==(const MonsterLifeHitPoints&) const = default;
};

/// Moving: target point, path, pushes, runs and scripted moves.
struct MonsterLifeMoving {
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

    bool operator==(const MonsterLifeMoving&) const = default;
};

/// AI: the step, skills and attacks.
struct MonsterLifeAi {
    float aiUpdateFrame = 1;  ///< frames between two AI steps
    float aiUpdateFramePassed = 0;
    bool _canAttack = true;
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

    bool operator==(const MonsterLifeAi&) const = default;
};

/// Phase skills: hit-point thresholds, anger, time phases and imposed skills.
struct MonsterLifePhases {
    OrderedMap<int, bool> HpSkill;  ///< hit-point rows fired in this life
    int angerv = -1;                ///< anger points left; -1 before the first hit
    bool isangering = false;        ///< angry
    int curindex = 0;               ///< the time-phase row in use; 0 none yet
    FloatRows timeskill;            ///< the time-phase rows in use
    float lifetime = 0;             ///< seconds of AI life, for the time phases
    IntList _simmp;                 ///< skills removed by an imposition
    IntList _origskill;             ///< `skills` before it; empty while none is active

    bool operator==(const MonsterLifePhases&) const = default;
};

/// Elude windows, by mode.
struct MonsterLifeElude {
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

    bool operator==(const MonsterLifeElude&) const = default;
};

/// Defence, looks and reactions, and the last hit that it took.
struct MonsterLifeDefence {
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
    LifeLink<MonsterObject> _thunderMonster;
    int _thunderBuff = 0;
    float _thunderRate = 0;
    /// The death path has run in this life, however the monster died.
    bool _deadHandled = false;
    /// It has been taken off its wave's count of the living.
    bool _countedDead = false;
    // The last hit that it took.
    Vec3 _HitPoint = kZero;
    Handle<Collider> _HitCollider;
    /// Whether that hit recorded a collider.
    bool _colider_l = false;

    bool operator==(const MonsterLifeDefence&) const = default;
};

}  // namespace GameWorld::GameScripts::GameObjects
