#pragma once

#include "Game.h"
#include "data/config/ChapterCfg.h"
#include "platform/core/Event.h"

namespace platform {
class Node;
struct RaycastHit;
}  // namespace platform

namespace GameWorld::GameScripts::GameObjects {
class BaseObject;
class PlayerObject;
}  // namespace GameWorld::GameScripts::GameObjects

namespace GameWorld::GameScripts::Manager {

/// The fight run. There is never more than one.
class FightManager {
public:
    /// See `Quality`; 0 until start-up decides.
    static inline int qua_type = 0;

    // The stage.

    static inline int CurChapter = 0;
    static inline int CurLevel = 0;
    static inline CfgRef<ChapterCfg::C_c_cfg_list> LevelCfg;
    static int CurMaxWave() { return _CurMaxWave; }
    /// Also notes it in the resume record.
    static void setCurMaxWave(int maxWave);
    /// The plan of max waves that is being played, or null.
    static const FloatRows* CurRefGroup();
    /// Kills in this wave.
    static inline int CurMonsterKillNum = 0;
    /// The objectives met at the result.
    static inline int CurStar = 0;
    /// The player has been revived in this stage.
    static inline bool alived = false;

    // Coming and going.

    /// A stage is set up and running.
    static inline bool isFighting = false;
    /// Takes the stage's stamina, unless it is resumed, and changes to its scene.
    static void enter(int chapter, int level, int maxwave);
    /// False while a fight runs, unless the game is in the background or the fight is ending.
    static bool canSaveData() { return !isFighting || _applicationPause || _result || _exit; }
    /// `scene_id` is the chapter. Answers whether the stage was set up.
    static bool EnterChapter(int scene_id, int level, int maxwave);
    static void InitFightMap();
    static void LoadingComplete();
    static void exit();
    /// Reports a milestone of the stage.
    static void WaveNode(int type);
    static void changeWeaponTalent();

    // Pausing.

    /// Every loaded object hears (timepause, otherpause) here.
    static inline Event<bool, bool> PauseCallBack;
    /// The rate of timers and movement in the fight.
    static float Timerate();
    /// Stops or restarts game time.
    static void pause(bool b);
    static void OnApplicationPause(bool pause);
    /// Lets a paused fight go on by itself.
    static void OnApplicationPause1(bool pause);

    // The player.

    /// Empty outside a fight.
    static inline Ref<PlayerObject> _player;
    /// Adds the talents that the worn equipment grants.
    static void updateEquipTalent();
    /// The experience needed to leave a player level; 1 for a level that the table lacks.
    static int getPlayer_exp2(int idx);

    // Death.

    /// Revives the player.
    static void alive();

    // Objects.

    static int GetGid();
    /// The object that a node is part of. Without `search`, only nodes on the actors' layers are looked into.
    static Ref<BaseObject> GetObjectByCollider(Handle<Node> node, bool search);
    /// The living monsters that count toward the wave.
    static int CurMonsterNum() { return _CurMonsterNum; }

    // Touch.

    /// A touch-down has hit something in the world.
    static void click(const RaycastHit& hit);
    /// The player's vibration switch.
    static bool isShock();

private:
    static inline bool _applicationPause = false;
    static inline bool _result = false;
    static inline bool _exit = false;
    static inline int _CurMaxWave = 0;
    static inline int _CurMonsterNum = 0;
    static inline int GID = 0;
};

}  // namespace GameWorld::GameScripts::Manager
