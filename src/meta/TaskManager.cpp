/*
 * Counts the player's task progress, works out the state of each task and pays its award. Events
 * come in through updateTask, which raises a counter in each section; getTaskState weighs
 * counters, claims and level, and receiveAward pays only what it calls Claimable. Points from
 * daily and growth tasks go into two totals: dailyPoint opens the daily chests, dailyPoint2 the
 * active awards. onNextDay mails the chests left over and then clears the daily part. The task
 * chains are built once per section and kept.
 */
#include "meta/TaskManager.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/MailManager.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using Task = TaskCfg::C_t_task;

constexpr int kKeysPerSection = 1000;
// The chain under this key is left out of the lists that chainsOf builds, though findTask can
// still reach it.
constexpr int kSkippedKey = 999;
constexpr int kStageKind = static_cast<int>(TaskManager::ETaskType::Level_Through);

// Columns of a condition.
constexpr int kCountTarget = 2;
constexpr int kStageKey = 2;
constexpr int kStageStars = 3;

enum ConsoleReset { Everything, ClaimsAndDailyCounters, GrowthCounters };

const TaskCfg& table() {
    return *GlobalConfigManager::TaskCfg();
}

const CfgMap<int, CfgList<Task>>* tableOf(int section) {
    switch (section) {
        case TaskManager::Daily: return &table().day;
        case TaskManager::Growth: return &table().main;
        case TaskManager::Plugin: return &table().plugin;
        default: return nullptr;
    }
}

// Daily and growth chains are found by type, with the index as the tier. A plugin chain is found
// by its index and has its task in tier 1, so the type plays no part there.
const Task* findTask(int type, int section, int index) {
    const bool isPlugin = section == TaskManager::Plugin;
    const auto* chains = tableOf(section);
    const CfgList<Task>* chain = chains ? chains->find(isPlugin ? index : type) : nullptr;
    return chain ? chain->find(isPlugin ? 1 : index) : nullptr;
}

// Section 2 and type 13 make 2013, and dividing by 1000 gives the section back in counterKeysOf.
// So a type must stay below 1000, and the whole key must fit into 16 bits.
int16_t counterKey(int type, int section) {
    return static_cast<int16_t>(section * kKeysPerSection + type);
}

// Follows findTask: a plugin task's claim is filed under its index, while its progress is still
// counted by type.
int16_t claimKey(int type, int section, int index) {
    return counterKey(section == TaskManager::Plugin ? index : type, section);
}

// Returns a copy of the keys, so that removeCounters can erase from the map without disturbing a
// loop over it.
std::vector<int16_t> counterKeysOf(TaskManager::Section section) {
    std::vector<int16_t> keys;
    for (const auto& [key, count] : DataManager::player->tasks) {
        if (key / kKeysPerSection == section) keys.push_back(key);
    }
    return keys;
}

void removeCounters(TaskManager::Section section) {
    for (const int16_t key : counterKeysOf(section)) DataManager::player->tasks.erase(key);
}

void grant(const IntRows* rows) {
    if (rows) PlayerManager::addItem(*rows, true, 1);
}

void addPoints(int points) {
    if (points < 1) return;
    PlayerData& player = *DataManager::player;
    const uint8_t amount = saturate<uint8_t>(points);
    // Stops at 255 instead of wrapping round to a small number: 250 and 20 make 255.
    player.dailyPoint = saturate<uint8_t>(player.dailyPoint + amount);
    // Added in 64 bits, so the sum cannot overflow before it is capped.
    player.dailyPoint2 = saturate(int64_t{player.dailyPoint2} + amount);
}

void mailUnclaimedChests() {
    for (int index = 1; index < table().pawd.size(); ++index) {
        if (TaskManager::DaliyAwdState(index) != TaskManager::Claimable) continue;
        std::optional<AwardRows> contents;
        // The contents follow the level that the player has now. A chest with none for that level
        // is still mailed, with nothing attached.
        if (const IntRows* rows = TaskManager::getDailyAward(index, DataManager::player->level)) {
            contents = toAwardRows(*rows);
        }
        MailManager::addMail(table().pawd[index].mail, contents, 1);
    }
}

}  // namespace

void TaskManager::updateTask(ETaskType eTaskType, int val, bool savedata) {
    // Larger values are cut to what a counter can hold: 40000 counts as 32767.
    updateTask(static_cast<int>(eTaskType), saturate<int16_t>(val), savedata);
}

void TaskManager::updateTask(int type, int16_t val, bool /*savedata*/) {
    // One event counts in all three sections, so clearing the daily counters later leaves growth
    // and plugin progress alone.
    for (const Section section : {Daily, Growth, Plugin}) {
        int16_t& counter = DataManager::player->tasks[counterKey(type, section)];
        // A value below 1 counts as 1, so an event always moves the counter. A full counter stays
        // at 32767 and does not turn negative.
        counter = saturate<int16_t>(counter + std::max<int>(val, 1));
    }
    DataManager::saveData();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTaskNum);
}

const std::vector<TaskManager::TaskChain>& TaskManager::chainsOf(Section section) {
    // The section's distance from Daily is its place in the array, so the sections must be
    // numbered in a row from there.
    auto& cached = tasks[section - Daily];
    if (cached) return *cached;

    std::vector<TaskChain> chains;
    for (const auto& [key, tiers] : *tableOf(section)) {
        // Empty chains are dropped here because the sort and the red dots read the front of each
        // chain.
        if (key == kSkippedKey || tiers.rowCount() == 0) continue;
        TaskChain& chain = chains.emplace_back();
        for (const Task& tier : tiers.rows()) chain.push_back(&tier);
    }
    if (section != Plugin) {
        // Ordered by the first task's show number; equal numbers keep the table's order. Plugin
        // tasks stay in table order.
        std::ranges::stable_sort(chains, {}, [](const TaskChain& chain) { return chain.front()->show; });
    }
    return cached.emplace(std::move(chains));
}

std::vector<TaskManager::TaskChain> TaskManager::getDayTasks() {
    return chainsOf(Daily);
}

std::vector<TaskManager::TaskChain> TaskManager::getMainTasks() {
    return chainsOf(Growth);
}

const std::vector<TaskManager::TaskChain>& TaskManager::getPluginTasks() {
    return chainsOf(Plugin);
}

int TaskManager::kindOf(const Task& task) {
    // The last three digits of the show number are the kind: 2013 gives 13.
    return task.show % kKeysPerSection;
}

TaskManager::State TaskManager::getTaskState(int type, int num_type, int index) {
    // Only daily tasks can be Locked. Claimed is tested before completion, so a paid task does not
    // turn Claimable again while its counter is still full.
    if (num_type == Daily && !isUnLock(type, index)) return Locked;
    if (isReceiveedAward(type, num_type, index)) return Claimed;
    return isTaskComplete(type, num_type, index) ? Claimable : InProgress;
}

bool TaskManager::isUnLock(int type, int index) {
    const Task* task = findTask(type, Daily, index);
    return !task || DataManager::player->level >= task->plevel;
}

bool TaskManager::isTaskComplete(int type, int num_type, int index) {
    const int need = getTaskNeed(type, num_type, index);
    // Stage tasks ignore the counter and read the stars held on the stage: with 2 stars, a task
    // that asks for 3 is still in progress.
    if (type != kStageKind) return getTaskNum(type, num_type) >= need;

    const TaskCfg::C_t_task_condition* condition = getTaskCondition(type, num_type, index);
    const int stars = condition && condition->level ? ChapterManager::getLevelStar(condition->level[kStageKey]) : 0;
    return stars >= need;
}

// For a stage condition this is a number of stars, otherwise a count. A task without a condition
// needs 0.
int TaskManager::getTaskNeed(int type, int num_type, int index) {
    const TaskCfg::C_t_task_condition* condition = getTaskCondition(type, num_type, index);
    if (!condition) return 0;
    if (condition->level) return condition->level[kStageStars];
    return condition->count ? condition->count[kCountTarget] : 0;
}

int TaskManager::getTaskNum(int type, int num_type, int /*index*/) {
    return valueOr(DataManager::player->tasks, counterKey(type, num_type));
}

const TaskCfg::C_t_task_condition* TaskManager::getTaskCondition(int type, int num_type, int index) {
    const Task* task = findTask(type, num_type, index);
    return task ? task->condition.get() : nullptr;
}

const IntRows* TaskManager::getTaskAward(int type, int num_type, int index) {
    const Task* task = findTask(type, num_type, index);
    return task && task->awd ? &task->awd : nullptr;
}

int TaskManager::getTaskPoint(int type, int num_type, int index) {
    const Task* task = findTask(type, num_type, index);
    return task && num_type != Plugin ? task->point : 0;
}

std::string TaskManager::getTaskDesc(int type, const std::vector<TextArg>& args) {
    const TaskCfg::C_t_type* kind = table().type.find(type);
    if (!kind) return {};
    // One star has its own text, chosen when the third argument reads exactly 1.
    const bool asksForOneStar = type == kStageKind && args.size() > 2 && args[2].text == "1";
    return GlobalConfigManager::getContentWith(asksForOneStar ? CfgText("Task_type_13_1") : kind->des, args);
}

bool TaskManager::isReceiveedAward(int type, int num_type, int index) {
    const auto* claims = findValue(DataManager::player->taskawd, claimKey(type, num_type, index));
    return claims && claims->contains(static_cast<int16_t>(index));
}

void TaskManager::setTaskAward(int type, int num_type, int index) {
    DataManager::player->taskawd[claimKey(type, num_type, index)][static_cast<int16_t>(index)] = true;
    DataManager::saveData();
}

void TaskManager::receiveAward(int type, int num_type, int index) {
    if (getTaskState(type, num_type, index) != Claimable) return;

    // The claim is recorded before anything is paid, so a repeated call finds the task Claimed and
    // stops.
    setTaskAward(type, num_type, index);
    grant(getTaskAward(type, num_type, index));
    addPoints(getTaskPoint(type, num_type, index));
    DataManager::saveData();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTaskAward);
}

int TaskManager::getDailyPoint() {
    return DataManager::player->dailyPoint;
}

int TaskManager::getDailyPoint2() {
    return DataManager::player->dailyPoint2;
}

// Takes the last chest as the dearest, so the table must list the chests by rising points.
int TaskManager::getMaxDailyPoint() {
    const auto* last = table().pawd.last();
    return last ? last->point : 0;
}

// Points are compared and not spent, so one total can open several chests. With a chest at 60, 45
// points are InProgress and 60 are Claimable.
TaskManager::State TaskManager::DaliyAwdState(int index) {
    if (DataManager::player->dailyawd.contains(static_cast<uint8_t>(index))) return Claimed;
    const TaskCfg::C_t_pawd* chest = table().pawd.find(index);
    if (!chest) return Locked;
    return getDailyPoint() < chest->point ? InProgress : Claimable;
}

void TaskManager::setDailyData(int index) {
    DataManager::player->dailyawd[static_cast<uint8_t>(index)] = true;
    DataManager::saveData();
}

void TaskManager::receiveDailyAwd(int index) {
    if (DaliyAwdState(index) != Claimable) return;

    setDailyData(index);
    grant(getDailyAward(index, DataManager::player->level));
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateDailyAward);
}

const IntRows* TaskManager::getDailyAward(int index, int level) {
    const TaskCfg::C_t_pawd* chest = table().pawd.find(index);
    if (!chest) return nullptr;

    const IntRows* contents = nullptr;
    // The last entry whose level is not above the player's wins. With entries from 1, 10 and 20,
    // level 15 gets the one from 10; below the first entry the answer is null. This relies on
    // rising levels.
    for (const auto& [fromLevel, rows] : chest->awd) {
        if (fromLevel <= level) contents = &rows;
    }
    return contents;
}

// Measured on dailyPoint2, which onNextDay does not reset, so these awards build up over several
// days. False means an empty award, one already taken or too few points.
bool TaskManager::getActiveAwd(int index) {
    const TaskCfg::C_t_active& award = table().active.items().at(index);
    if (!award.awd || hasActiveAwd(index) || getDailyPoint2() < award.v) return false;

    DataManager::player->activeAwd[static_cast<int16_t>(index)] = true;
    grant(&award.awd);
    return true;
}

bool TaskManager::hasActiveAwd(int index) {
    return valueOr(DataManager::player->activeAwd, static_cast<int16_t>(index));
}

// Looks only at the first tier of each daily chain, whereas hasReadGrow walks through all the
// tiers.
bool TaskManager::hasReadDily() {
    return std::ranges::any_of(chainsOf(Daily), [](const TaskChain& chain) {
        return getTaskState(kindOf(*chain.front()), Daily, 1) == Claimable;
    });
}

bool TaskManager::hasReadGrow() {
    for (const TaskChain& chain : chainsOf(Growth)) {
        for (int tier = 1; tier <= countOf(chain); ++tier) {
            // The place in the chain serves as the task's index, so the tiers must be numbered
            // from 1 without gaps.
            if (getTaskState(kindOf(*chain[tier - 1]), Growth, tier) == Claimable) return true;
        }
    }
    return false;
}

bool TaskManager::hasDailyPointAwd() {
    for (int index = 1; index < table().pawd.size(); ++index) {
        if (DaliyAwdState(index) == Claimable) return true;
    }
    return false;
}

void TaskManager::onNextDay() {
    // Must run before the resets below, since a chest is only known to be claimable by today's
    // points and claims.
    mailUnclaimedChests();

    PlayerData& player = *DataManager::player;
    player.dailyPoint = 0;
    player.dailyawd.clear();
    // The keys of the claims are taken from the daily counters, so the counters may be removed
    // only afterwards.
    for (const int16_t key : counterKeysOf(Daily)) player.taskawd.erase(key);
    removeCounters(Daily);
    DataManager::saveData();
}

void TaskManager::GM(int type) {
    PlayerData& player = *DataManager::player;
    // Type 1 drops the claims of every section but only the daily counters, so a growth task whose
    // counter still reaches its target becomes claimable again.
    if (type == Everything || type == ClaimsAndDailyCounters) {
        player.dailyPoint = 0;
        player.taskawd.clear();
    }
    switch (type) {
        case Everything: player.tasks.clear(); break;
        case ClaimsAndDailyCounters: removeCounters(Daily); break;
        case GrowthCounters: removeCounters(Growth); break;
        // Any other number plays through a change of day, including the mail for unclaimed chests.
        default: onNextDay();
    }
    DataManager::saveData();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTaskNum);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTaskAward);
}

}  // namespace GameWorld::GameScripts::Manager
