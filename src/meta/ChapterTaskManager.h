#pragma once

#include <vector>

#include "Game.h"
#include "data/config/ChapterCfg.h"
#include "data/player/TaskSave.h"
#include "fight/run/TaskData.h"

namespace GameWorld::GameScripts::Manager {

/// The objectives of the running stage. Main ones decide the fight, and each one that is met is worth a star.
class ChapterTaskManager {
public:
    using ETaskType = EChapterTaskType;
    using TaskData = Manager::TaskData;
    using TaskSave = Manager::TaskSave;

    /// Builds the objectives from the stage's rows, once in a fight.
    static void initTaskList();
    /// A `need` of 0 takes the kind's own. A kind that the table lacks is skipped.
    static void createTask(int type, float need, bool main, int idx, int target);
    static void clear();

    static bool hasTask(ETaskType eTaskType);
    /// The first objective of the kind, or null. It is good until objectives are added or cleared.
    static const TaskData* getTaskData(ETaskType eTaskType);
    /// Sets the progress of every objective of the kind.
    static void updateTask(ETaskType eTaskType, float cur);
    /// Adds to it, if the stage has such an objective.
    static void addProgress(ETaskType eTaskType, float amount = 1);

    /// Judges the first objective of the kind, or the first in row `idx` of either list.
    /// With `only` it tells instead whether some earlier run met the kind.
    static bool isTaskComplete(ETaskType eTaskType, int chapter, int level, bool only, int idx = 0);
    /// Judges exactly one row of the main or the minor list. Lists of objectives ask this.
    static bool isRowComplete(int chapter, int level, int idx, bool main);

    /// Null when there is no such stage or kind.
    static const C_c_cfg_list_cond* getTaskCond(int chapter, int level);
    static const ChapterCfg::C_c_task_type* getTasktypeData(int type);
    /// The text of a row, with `form` showing its progress. Absent when there is no such row.
    static CfgText getTaskDesc(int chapter, int level, int idx, bool main, bool form);

    /// Turns the objectives into `FightManager::CurStar`, and keeps the result if it is the stage's best.
    static void save(bool saveplayer);
    /// Copies the objectives into the resume record.
    static void saveTempTask();
    /// Takes them from it. False when it has none, or they are already built.
    static bool ReadTask();

private:
    static inline OrderedMap<ETaskType, std::vector<TaskData>> TaskList;
    static inline bool isinited = false;
};

}  // namespace GameWorld::GameScripts::Manager
