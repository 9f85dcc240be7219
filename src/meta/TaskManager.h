#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "data/config/TaskCfg.h"
#include "platform/core/Text.h"

namespace GameWorld::GameScripts::Manager {

/// Daily and growth tasks, the day's point chests, and the awards for lifetime activity.
///
/// A task is named by its kind (`type`), its `Section` (`num_type`) and its `index`: 1 for a daily task, the tier for
/// a growth task, and the table's key for a plugin task. Chests and activity awards count from 1.
class TaskManager {
public:
    enum class ETaskType {
        Num_Inten_Equip = 1,  ///< equipment level-ups
        Num_Star_Equip,
        Num_Watch_Video,
        Num_Combat_Level,  ///< fights started
        Num_Tea_Money,
        Num_Head_Kill,
        Num_Pistol_Kill,
        Num_Rifle_Kill,
        Num_Shot_Kill,
        Num_Energy_Kill,
        Num_Near_Kill,
        Num_Lottery_Shop,
        Level_Through,  ///< judged by a stage's stars, not by its counter
    };

    enum Section : int { Daily = 1, Growth, Plugin };
    /// Of a task or a chest. A chest that does not exist is `Locked`.
    enum State : int { Claimable, Claimed, InProgress, Locked };

    /// The tiers of one kind.
    using TaskChain = std::vector<const TaskCfg::C_t_task*>;

    /// Counts `val`, and at least 1, in all three sections. It always asks for a save, whatever `savedata` says.
    static void updateTask(ETaskType eTaskType, int val = 1, bool savedata = true);
    static void updateTask(int type, int16_t val, bool savedata = true);

    /// In display order. Element 0 of a chain is the task of index 1.
    static std::vector<TaskChain> getDayTasks();
    static std::vector<TaskChain> getMainTasks();
    static const std::vector<TaskChain>& getPluginTasks();
    static int kindOf(const TaskCfg::C_t_task& task);

    static State getTaskState(int type, int num_type, int index);
    /// Whether the player's level is high enough for this daily task.
    static bool isUnLock(int type, int index);
    static bool isTaskComplete(int type, int num_type, int index);
    static int getTaskNeed(int type, int num_type, int index);
    /// The counter, which all tiers share.
    static int getTaskNum(int type, int num_type, int index = 0);
    /// Null, null and 0 for a task that does not exist.
    static const TaskCfg::C_t_task_condition* getTaskCondition(int type, int num_type, int index);
    static const IntRows* getTaskAward(int type, int num_type, int index);
    static int getTaskPoint(int type, int num_type, int index);
    static std::string getTaskDesc(int type, const std::vector<TextArg>& args);

    static bool isReceiveedAward(int type, int num_type, int index);
    /// Records the claim without paying it.
    static void setTaskAward(int type, int num_type, int index);
    /// Pays the task and its points, if it is claimable.
    static void receiveAward(int type, int num_type, int index);

    /// Activity points: today's, all that were ever earned, and those that the last chest takes.
    static int getDailyPoint();
    static int getDailyPoint2();
    static int getMaxDailyPoint();

    /// The state of a point chest.
    static State DaliyAwdState(int index);
    /// Records the chest as taken without paying it.
    static void setDailyData(int index);
    /// Pays the chest, if it is claimable.
    static void receiveDailyAwd(int index);
    /// What the chest holds for a player of this level, or null.
    static const IntRows* getDailyAward(int index, int level);

    /// Pays an activity award, and answers whether it did.
    static bool getActiveAwd(int index);
    /// Whether it has been paid.
    static bool hasActiveAwd(int index);

    /// The red dots: a daily task, a growth tier, or a chest is claimable.
    static bool hasReadDily();
    static bool hasReadGrow();
    static bool hasDailyPointAwd();

    /// Mails the chests that were reached but not taken, and starts the daily section over.
    static void onNextDay();
    /// For the developer console. Resets 0: everything; 1: all claims and the daily counters; 2: the growth counters.
    /// Any other number passes a day.
    static void GM(int type);

private:
    static const std::vector<TaskChain>& chainsOf(Section section);

    /// By section; each is built on first use.
    static inline std::array<std::optional<std::vector<TaskChain>>, Plugin> tasks;
};

}  // namespace GameWorld::GameScripts::Manager
