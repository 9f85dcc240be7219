#pragma once

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// The kinds of stage objective, numbered as in the chapter table.
enum class EChapterTaskType {
    Clear_Monster = 1,
    Impasse,
    Arrest,
    Protect_Hostage,
    Headshot,
    HighHP,
    HostageHP,
    ShotMissile,
    BulletRange,
    TimeRange,
    NearSkill,
    BalluteSkill,
    AwaySkill,
    TacticalSkill,
    Protect_Dairy,
    Kill_Monster,
    Kill_FlySkill,
    Break_Pitaya_Add,
    Break_Watermelon,
    Kill_Water_Monster,
    Kill_Aerial_Crab,
    Task_Max,
};

/// One objective of the stage that is being played.
struct TaskData {
    int key = 0;  ///< stage key
    EChapterTaskType type{};
    float need = 0;     ///< the goal; for the timed kinds a deadline in game time
    float cur = 0;      ///< the progress
    bool main = false;  ///< it decides the fight, and does not only add a star
    int idx = 0;        ///< its row in the stage's main or minor list
    int target = 0;     ///< the monster or projectile that counts, for the kinds that name one

    bool operator==(const TaskData&) const = default;
};

}  // namespace GameWorld::GameScripts::Manager
