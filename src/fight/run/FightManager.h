#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "Game.h"
#include "data/config/ChapterCfg.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/NodeCfg.h"
#include "fight/FightObjects.h"
#include "platform/core/Event.h"

namespace platform {
class Collider;
class TimelinePlayer;
struct Collision;
struct RaycastHit;
}  // namespace platform

namespace GameWorld::GameScripts::Manager {

/// The fight run: one stage from the lobby's call to the result, and every shared question about it. It is static;
/// there is never more than one fight, and the rest of the fight reads its state here directly.
///
/// Sources by topic: FightManagerEntry (coming and going), FightManagerWaves, FightManagerDamage, FightManagerResult,
/// FightManagerPause, FightManagerObjects, FightManagerPurse, FightManagerMechanics (capture, clamp, aircraft),
/// FightManagerDeploy, FightManagerTaps.
class FightManager {
public:
    using C_c_cfg = ChapterCfg::C_c_cfg;
    using C_c_cfg_list = ChapterCfg::C_c_cfg_list;
    using C_c_lib_cfg = ChapterLibCfg::C_c_lib_cfg;
    using C_c_lib_cfg_list = ChapterLibCfg::C_c_lib_cfg_list;

    // ---- Run flags.

    /// A stage is set up and running. Nearly every deferred step of the fight does nothing while it is false.
    static inline bool isFighting = false;
    /// The player is leaving the fight.
    static inline bool _exit = false;
    /// The result sequence has started; from then on saving is allowed.
    static inline bool _result = false;
    /// The app is in the background.
    static inline bool _applicationPause = false;
    /// The result screen has been opened.
    static inline bool fightResult = false;
    /// The success screen has been opened once in this stage.
    static inline bool Isresult = false;
    /// The player has been revived in this stage.
    static inline bool alived = false;
    /// This stage raised the player's best stage.
    static inline bool _PassChapter = false;
    /// True at start and after each exit; the fight shops read it.
    static inline bool shopFirst = true;
    /// Drops are flying to the HUD at a max-wave end.
    static inline bool IsFlyIteming = false;
    /// The next `enterNextLevel` keeps the level number.
    static inline bool isrand = false;

    // ---- Position in the stage.

    static inline int CurChapter = 0;
    /// At least 1 in a fight.
    static inline int CurLevel = 0;
    /// The running stage's key, as saved progress and the tables address it.
    static int stageKey();
    /// From 1.
    static int CurMaxWave() { return _CurMaxWave; }
    /// Also notes it in the resume record.
    static void setCurMaxWave(int maxWave);
    /// The wave inside the max wave, from 1.
    static inline int CurWave = 1;
    /// Experience gathered in the level, for the in-fight level-up.
    static inline int CurLevelTotalExp = 0;
    /// The objectives met, reported at the result.
    static inline int CurStar = 0;
    /// The level's progress bar, and its animation in seconds.
    static inline int CurPro = 0;
    static inline float ProDuration = 0;
    /// Index of the plan drawn from `randlist`; 0 for none.
    static inline int RandListIdx = 0;
    /// The plan of max waves being played, or null.
    static const FloatRows* CurRefGroup() { return _CurRefGroup; }
    /// The plan's row of the current max wave: [_, library key, delay, car, ...], or null.
    static const FloatList* CurMaxWaveCfg();

    // ---- Configuration in force. Rows of the tables, which live for the run.

    /// The chapter's row.
    static inline C_c_cfg* ChapterCfg_1 = nullptr;
    /// The level's row.
    static inline C_c_cfg_list* LevelCfg = nullptr;
    /// The current max wave's library entry.
    static inline C_c_lib_cfg* MaxWaveCfg = nullptr;
    /// The current wave.
    static inline C_c_lib_cfg_list* Wavecfg = nullptr;
    /// Analytics steps of the stage, and of the max wave.
    static inline const NodeCfg::C_chapter* node_cfg = nullptr;
    static inline const NodeCfg::C_chapter_list* node_wave_cfg = nullptr;

    // ---- Actors and counters.

    /// Empty outside a fight.
    static inline Ref<PlayerObject> _player;
    /// The shop car of the stage.
    static inline Ref<MonsterObject> CarMonster;
    /// Monsters near it attack it instead of the player.
    static inline Ref<MonsterObject> Chicken;
    /// The stage's friendly NPC; no step of the run fills it.
    static inline Ref<NpcObject> _npc;
    /// A monster's close-up is running; the gun waits.
    static inline bool IscloseMonster = false;
    /// The living monsters that count toward the wave.
    static int CurMonsterNum() { return _CurMonsterNum; }
    /// Kills in this wave.
    static inline int CurMonsterKillNum = 0;
    // Drops of the level and of the max wave, for items and for tactical items.
    static inline int LevelDropNum = 0;
    static inline int MaxWaveDropNum = 0;
    static inline int LevelDropNum_Tact = 0;
    static inline int MaxWaveDropNum_Tact = 0;
    /// The player's experience and level before the stage's experience is added.
    static inline int TempExp = 0;
    static inline int TempLevel = 0;
    /// Gold picked up since the current max wave began.
    static inline int TempGold = 0;

    // ---- Preferences and settings.

    /// See `Quality`; 0 until start-up decides. 2 makes the opening apply the quality settings again.
    static inline int qua_type = 0;
    /// 0 or 1: the fight layout chosen in the settings.
    static int FightState();
    static void setFightState(int value);
    /// The player's vibration switch.
    static bool isShock();
    static void setShock(bool on);
    static int show_yaogan();
    static void setShow_yaogan(int value);
    static int close_yaogan();
    static void setClose_yaogan(int value);
    /// Raised when the move-stick setting changes on the pause screen.
    using OnYaoGanChange = Action;
    static inline Event<> OnYaoGanChangeEvent;
    static void OnYaoGanChangeHandler();

    // ---- Coming and going (FightManagerEntry).

    /// Takes the stage's stamina, unless it is resumed, and changes to its scene.
    static void enter(int chapter, int level, int maxwave);
    /// `scene_id` is the chapter. Answers whether the stage was set up.
    static bool EnterChapter(int scene_id, int level, int maxwave);
    /// Places the player, the standing monsters and the pick-ups once the level scene is there.
    static void InitFightMap();
    static void CreatePlayer();
    /// The opening of the stage: its car, talk or shop, then the first wave.
    static void LoadingComplete();
    /// The walk of the max wave, then `complete`; at once without one.
    static void PlayerMove(const Action& complete);
    /// The player's walk-in has ended: the opening close-up and talk.
    static void ScaleCamera();
    static void exit();
    /// Restarts the stage from its first max wave.
    static void againFught();
    /// The shop car monster of the current max wave, or 0.
    static int GetShowCar();
    static void CreateCarMonster();
    /// The car leaves when its shop opens.
    static void RemoveCarMonster();
    /// Opens the opening shop, which starts the waves when the player is done.
    static void ShowTanlentPanel();
    static void onTalk();
    static void StopDanceFunc();
    static void onStopDance();
    /// Destroys what the object pools hold.
    static void clearPool();
    static void levelorevent();
    static void showRndEvent();
    static void enterNextLevel();
    /// Does nothing.
    static void createNpc();
    /// The opening close-up has run.
    static inline bool bScaleCamera = false;

    // ---- Waves and max waves (FightManagerWaves).

    static void RefreshLevel();
    static void RefreshMaxWave();
    static void RefeshWave();
    /// Spawns the current wave; `b` for a later wave of the same max wave.
    static int RefreshMonster(bool b);
    /// The next-wave decision.
    static void TimeRefreshMonster(const Value& data = {});
    /// -1 wait, 0 the chapter's last level is over, 1 the level is over, 2 the max wave is over, 3 the next wave.
    static int ChapterState(bool istime);
    /// Monsters entering (+) and leaving (-) the wave count.
    static void UpdateMonsterNum(int val);
    /// The special monster and the standing animals.
    static void RefreshSpecial();
    /// The grass ambush of the max wave.
    static void CreateMaxWaveOtherMonster();
    static void delay_grass(const Value& data = {});
    /// Frees an ambush slot.
    static void SetGrass(int idx);
    static void delay_grass_end();
    /// Monster projectiles are still in flight.
    static bool sceneValidObjectCheck();
    /// Runs `action` once the last monster projectile is gone.
    static void addFinishAction(Action action);
    /// A skill projectile has been removed.
    static void sceneFinish();
    /// Seconds before drops fly at a max-wave end.
    static float GetFltItemTime();
    /// What the end screens show of the current row.
    static float passPeople();
    /// The people count of the last max wave won, 0 before any: what a lost stage saved.
    static float peopleOfWavesWon();
    /// The air drop of the current max wave, or null.
    static const C_c_cfg_list_parap* CetParapCfg();
    /// The milestones of a stage that `WaveNode` reports, each named by the node of the table that it sends.
    enum WaveNodeType : int {
        kNodeWaveStart = 1,  ///< `s`, a max wave's first wave
        kNodeWaveEnd = 2,    ///< `e`, a max wave's end
        kNodeKill = 3,       ///< `k`, by the count of kills
        kNodeWin1 = 4,       ///< `win`, by the type less 3: the success and the end screens
        kNodeWin2 = 5,
        kNodeWin3 = 6,
        kNodeMap = 7,  ///< `map`, the game's start
        kNodeShop1 = 8,
        kNodeShop2 = 9,
        kNodeKong1 = 10,  ///< the air drops
        kNodeKong2 = 11,
        kNodeKong3 = 12,
    };
    /// Reports a milestone of the stage to analytics: a `WaveNodeType`.
    static void WaveNode(int type);
    /// Starts the first wave of the max wave after its delay.
    static void Rmonster();
    static void ShowLevelPro();

    /// The first progress step was shown.
    static inline bool isShowed = false;
    /// The max wave at which the special monster left.
    static inline int isrefmed = 0;
    /// The special monster; it registers itself.
    static inline Ref<MonsterObject> refmMonster;
    /// The tutorial stage's first-wave flags.
    static inline bool bRefreshWave1 = false;
    static inline bool bSetWave1 = false;
    // The grass ambush.
    static inline C_c_lib_cfg* lib_cfg = nullptr;
    static inline std::vector<int> Rands;
    static inline std::vector<int> idxs;  ///< 1 where a slot is taken
    static inline int grass_num = 0;
    // Run when the monster projectiles are gone.
    static inline std::vector<Action> finishAction;
    static inline bool isOpenSceneValid = false;

    // ---- Damage (FightManagerDamage).

    /// One hit in whole hit points. `attobj` is a fighting actor or a projectile; `collision` may be null.
    static int DamageCalculate(Ref<BaseObject> attobj, Ref<BaseObject> bearobj, const Collision* collision, int skillid,
                               int addfiream);

    // ---- Result and rewards (FightManagerResult).

    /// The last wave, a capture or a give-up has ended the stage.
    static void reach();
    static void result();
    static void delayresult(const Value& obj = {});
    /// Raises the player's best stage.
    static void updateChapter();
    /// The level has its own success screen.
    static bool SpecialLevel();

    // ---- Pause, time rate, background and revive (FightManagerPause).

    /// A full pause is on: game time stands.
    static inline bool TimePause = false;
    /// A soft pause is on: time runs, the fight stands.
    static inline bool PauseOther = false;
    /// Every loaded object hears (timepause, otherpause) here.
    static inline Event<bool, bool> PauseCallBack;
    /// Screens shown during which going to the background opens no pause screen.
    static inline int _notPopPausePanel = 0;

    /// Stops or restarts game time.
    static void pause(bool b);
    /// Freezes or frees the fighting objects and the fight's timers.
    static void pauseOther(bool b);
    /// The rate of timers and movement in the fight: 0 in a soft pause.
    static float Timerate();
    /// `TimePause` for that many seconds of real time.
    static void UseTimePause(int time);
    static void addPauseNum();
    static void subPauseNum();
    static void OnApplicationPause(bool pause);
    /// Lets a paused fight go on by itself.
    static void OnApplicationPause1(bool pause);
    /// False while a fight runs, unless the game is in the background or the fight is ending.
    static bool canSaveData() { return !isFighting || _applicationPause || _result || _exit; }
    /// Revives the player.
    static void alive();
    static void ResetGun();
    /// Pushes the monsters near the player away.
    static void asideMonster(Vec3 dir);

    // ---- Object ids and queries (FightManagerObjects).

    static int GetGid();
    static void AddSceneObject(Ref<BaseObject> obj);
    static void RemoveObject(Ref<BaseObject> obj);
    static Ref<BaseObject> GetObjectByGid(int gid);
    static Ref<BaseObject> GetObjectByInstanceID(int instanceId);
    /// The object that a node is part of. Without `search`, only nodes on the actors' layers are looked into.
    static Ref<BaseObject> GetObjectByCollider(Handle<Node> node, bool search);
    static Ref<BaseObject> GetObjectByCollider(Handle<Collider> collider, bool search);
    /// A `camp` of 0 means any.
    static std::vector<Ref<MonsterObject>> GetMonstersByRadius(Vec3 origin, float radius, float height, int camp);
    /// Calls `visit` for each monster within reach that is `of`'s enemy when its turn comes, until it answers false;
    /// `camp` as above.
    static void EachEnemyAround(const FightObject& of, Vec3 origin, float radius, float height, int camp,
                                const std::function<bool(FightObject&)>& visit);
    /// At most `num` when it is above 0.
    static std::vector<Ref<MonsterObject>> GetMonstersByAiType(int aiType, int num);
    static float GetObjectDistance(Vec3 a, Vec3 b);
    /// Type 1 measures on the ground plane.
    static bool isInRange(const FightObject& a, const FightObject& b, float radius, int type);
    // Around the player, living monsters only.
    static bool HasMonterType(int monstertype);
    static void HasMonterType(int monstertype, Ref<MonsterObject>& monster);
    static void HasMonterAiType(int aitype, Ref<MonsterObject>& monster);
    /// Empty without a player.
    static std::vector<Ref<MonsterObject>> GetMonterTypes(int monstertype);
    /// The nearest standing animal, or null.
    static Ref<MonsterObject> GetNearDairy(Vec3 point);
    static Ref<MonsterObject> GetNearMonster(Vec3 point);
    static bool IsInView(Vec3 point);
    static Vec3 GetRandomVelocity();
    static Vec3 GetDirEulerAngle(Vec3 cur, Vec3 target, Vec3 up);
    /// Turns [0, 360) into (-180, 180].
    static float CheckAngle(float angle);
    static void addbuffer(Ref<FightObject> target, int id);
    static void addbuffer(int id, Vec3 origin, float radius, float height, int camp);
    static Ref<MonsterObject> SummonMonster(int id, bool iscount, Value param, Vec3 position);
    static Ref<MonsterObject> SummonMonsterWithFd(int id, bool iscount, Value param, Vec3 position, const Value& fd);

    // ---- Purse, items and equipment talents (FightManagerPurse).

    static void updateMoney(int value, bool b);
    static void updateMoney2(int value, bool b);
    /// Spends a tactical item, or else one from the bag. Without `iscost` it only asks.
    static bool useTempItem(int id, bool iscost);
    /// Adds the talents that the worn equipment grants.
    static void updateEquipTalent();
    /// A gun change between two worn slots.
    static void changeWeaponTalent(uint8_t old, uint8_t now);
    /// Applies the change noted during loading.
    static void changeWeaponTalent();
    static void SaveDropItem();
    static void ReadDropItem();
    static const FightCfg::C_f_tool* getToolConfig(int idx);
    static const FightCfg::C_f_talent* getTool2Config(int idx);
    static int getPlayer_expHp(int idx);
    /// The experience needed to leave a player level; 1 for a level that the table lacks.
    static int getPlayer_exp2(int idx);
    /// 255 for none.
    static inline uint8_t m_gun_old = 255;
    static inline uint8_t m_gun_now = 255;

    // ---- Capture, crab clamp, aircraft (FightManagerMechanics).

    /// The stage's capture target.
    static inline Ref<MonsterObject> ArrestMonster;
    /// The last capture was the first of its kind.
    static inline bool isPopPlace = false;
    static inline int planteid = 0;
    static inline int plantstar = 0;
    /// Granted by the capture; the success screen pays and clears it.
    static inline int BossItem = 0;
    static inline Ref<MonsterObject> TargetCrab;
    static inline bool IsClampIng = false;
    static inline float MaxValue = 0;
    static inline float CurVaue = 0;  ///< "current value" of the clamp bar
    static inline float DownValue = 0;
    static inline float Speed = 0;
    static inline float value = 0;
    /// The player is shaking.
    static inline bool IsWaggle = false;
    static inline Handle<Node> Aircraft;
    static inline Handle<TimelinePlayer> playableDirector;
    static inline bool invideos = false;

    /// The stage's capture target is there and may be captured now.
    static bool CanArrest();
    /// Starts the capture target's close-up; false when the stage has none.
    static bool CloseUpOnArrest();
    /// The capture target leaves the fight.
    static void RemoveArrest();
    static void StartArrest();
    static void arrestRecoverView(Ref<MonsterObject> monster);
    static void EndArrest(const Value& data = {});
    static void ClampPlayer(Ref<MonsterObject> crab);
    /// The player shakes: the clamping crab, if any, takes its damage for one shake from `by`.
    static void ShakeClampingCrab(Ref<BaseObject> by);
    static void ClearClamp();
    static void UpdateClamp(const Value& obj = {});
    static void BreakCrab();
    static void RebuildFirstFlyMonster();
    static void Videos();
    static void AircraftHand(Handle<Node> obj);
    static void onLoadAircraft(Handle<Node> obj, const Value& data);
    static void onBlack();

    // ---- Deployment and mines (FightManagerDeploy).

    /// The previews of an open choice; empty when none is open.
    static inline std::vector<Ref<MonsterObject>> deploy_monster;
    /// The markers of the previews, each moved to its option; the table's own stays untouched.
    static inline std::deque<C_c_lib_cfg_list_monsters> deployPreviews;
    /// A choice is open, with or without its previews.
    static inline bool isDeploying = false;
    static bool isDeployOpen() { return isDeploying; }
    static inline int _deployIdx = 0;
    /// `idx` 1 to 3.
    static void startDeploy(int idx);
    /// A touch-down has hit something in the world.
    static void click(const RaycastHit& hit);
    /// `option` from 1.
    static void createDeplyMonster(int key, int option);
    static void DetonateMine();
    static bool hasMineMonster();

    // ---- Tap guidance and counting (FightManagerTaps).

    static inline bool isPopGuide = false;
    static inline bool _checking = false;
    static inline int _clickNum = 0;
    static inline float _maxCLickNum = 0;
    static inline float _checkTime = 0;
    static inline int sceneClickNum = 0;
    /// The bands reported, the largest first.
    static constexpr std::array<int, 8> nods{100, 50, 30, 20, 15, 10, 5, 1};

    static void startCheck();
    static void stageClick();
    static void endCheck(const Value& obj = {});
    static void checkUI(const Value& data = {});
    static void checkSceneClick();
    static void sceneClick();
    static void sendClickNum();
    static void resetClickNum();

private:
    static void firstFightDone();
    static void firstWaveOfMaxWave();
    static void collectStep();
    static void eventsStep();
    static void advanceStep();
    static void bankGold();
    static void resultStep();
    static void releaseScene();
    static void resetWaveState();
    /// The counters and flags of one fight, as they are before it starts.
    static void resetFightState();

    static inline int _CurMaxWave = 0;
    static inline int _CurMonsterNum = 0;
    /// The last gid handed out; never reset by a fight.
    static inline int GID = 0;
    static inline const FloatRows* _CurRefGroup = nullptr;
    static inline std::array<Vec3, 30> _Dirs{};
    static inline bool dirsMade_ = false;
    /// From a decision that moves on until the spawn it leads to: the count reaching 0 decides nothing.
    static inline bool isMovingOn_ = false;
    /// The result step has run in this stage.
    static inline bool isResultDone_ = false;
};

}  // namespace GameWorld::GameScripts::Manager
