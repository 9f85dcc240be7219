/*
 * Turns the running stage's configured rows into live objectives, grouped by kind, and judges them
 * against the progress that the fight reports. The map is filled either from the config or from
 * the resume record; both ways share one flag, so whichever comes first wins until the objectives
 * are cleared. Progress arrives by kind and overwrites `cur`, while `isMet` alone decides what
 * that number means. At the end `save` counts the met objectives into stars and merges them into
 * the player record.
 */
#include "meta/ChapterTaskManager.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/RedManager.h"
#include "platform/core/Clocks.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using Kind = EChapterTaskType;

// Columns of an objective's row.
constexpr int kKind = 1;
constexpr int kNeed = 2;
constexpr int kTarget = 3;

// Objectives are stamped with this key and later matched by it, so a question about another stage
// finds nothing here.
int runningStageKey() {
    return stageKey(FightManager::CurChapter, FightManager::CurLevel);
}

// For the timed kinds `need` changes from a duration into a moment on the clock: created at 100
// with a need of 60, the objective starts with `cur` 100 and `need` 160. Progress for them must
// therefore be reported as clock time, not as seconds elapsed.
void setStartValues(TaskData& objective) {
    switch (objective.type) {
        case Kind::Impasse:
        case Kind::Protect_Hostage:
        case Kind::TimeRange:
            objective.cur = clocks().time();
            objective.need += objective.cur;
            break;
        // These are met until the fight reports a loss.
        case Kind::HighHP:
        case Kind::HostageHP:
        case Kind::Protect_Dairy: objective.cur = objective.need; break;
        default: break;
    }
}

// The kill count keeps an empty field from counting as cleared before the first monster has died.
bool isFieldCleared() {
    if (!FightManager::isFighting || !FightManager::_player || FightManager::_player->isDead) return false;
    return FightManager::CurMonsterNum() <= 0 && FightManager::CurMonsterKillNum > 0;
}

// Kinds differ in direction: for most, `cur` must climb to `need`, while the range kinds are
// limits that must not be reached.
bool isMet(const TaskData& objective) {
    const bool isReached = objective.need <= objective.cur;
    switch (objective.type) {
        case Kind::Clear_Monster: return isFieldCleared();
        case Kind::Impasse:
        // Surviving until the deadline is enough, and so is having no monster left before it.
        case Kind::Protect_Hostage: return isReached || FightManager::CurMonsterNum() < 1;
        case Kind::HighHP: return isReached && !FightManager::alived;
        // The limit itself already fails: with a need of 30, a `cur` of 29 is met and 30 is not.
        case Kind::BulletRange:
        case Kind::TimeRange: return objective.cur < objective.need;
        default: return isReached;
    }
}

// Nullopt means that the kind's text takes no name. An unknown monster still yields a value, so
// the later arguments keep their places in the text.
std::optional<std::string> targetName(const IntList& row) {
    switch (static_cast<Kind>(row[kKind])) {
        case Kind::Kill_Monster: {
            const auto* monster = GlobalConfigManager::MonsterCfg2()->cfg.find(row[kTarget]);
            if (!monster || monster->n.empty()) return "";
            return GlobalConfigManager::getContent(monster->n);
        }
        case Kind::Kill_FlySkill: return GlobalConfigManager::getContent(fmt::format("skill_{}", row[kTarget]));
        default: return std::nullopt;
    }
}

// Chapters and levels count from 1, the vectors from 0. New entries go on the end, so this relies
// on stages being first recorded in order.
void recordStars(int chapter, int level, int stars) {
    auto& chapters = DataManager::player->chapterStar;
    if (chapter > countOf(chapters)) {
        chapters.push_back({stars});
        return;
    }

    std::vector<int>& stages = chapters[chapter - 1];
    if (level <= countOf(stages)) {
        stages[level - 1] = stars;
    } else {
        stages.push_back(stars);
    }

    // A chapter is open once it has a list.
    const bool isLastStage = level == ChapterManager::getChapter(chapter)->list.rowCount();
    // Only the newest chapter opens another. With 2 chapters listed, finishing the last stage of
    // chapter 2 adds a third list holding a single 0; replaying the end of chapter 1 adds nothing.
    if (isLastStage && chapter == countOf(chapters)) chapters.push_back({0});
}

}  // namespace

void ChapterTaskManager::initTaskList() {
    // The flag is set even if the stage turns out to have no conditions, so the lookup is not
    // repeated until `clear`.
    if (std::exchange(isinited, true)) return;
    const C_c_cfg_list_cond* cond = getTaskCond(FightManager::CurChapter, FightManager::CurLevel);
    if (!cond) return;

    // Main rows go first, so where both lists hold the same kind, `getTaskData` returns the main
    // one.
    for (const bool main : {true, false}) {
        const IntRows& rows = main ? cond->main : cond->minor;
        // Rows count from 1 in both lists, so an index names a row only together with `main`.
        for (int idx = 1; idx < rows.size(); ++idx) {
            const IntList& row = rows[idx];
            createTask(row[kKind], static_cast<float>(row[kNeed]), main, idx, row.valueOr(kTarget));
        }
    }
}

void ChapterTaskManager::createTask(int type, float need, bool main, int idx, int target) {
    const ChapterCfg::C_c_task_type* kind = getTasktypeData(type);
    if (!kind) return;

    TaskData objective{
        .key = runningStageKey(),
        .type = static_cast<Kind>(type),
        .need = need != 0 ? need : kind->need,
        .main = main,
        .idx = idx,
        .target = target,
    };
    // Must follow the choice of `need`, because the start values are worked out from it.
    setStartValues(objective);
    TaskList[objective.type].push_back(objective);
}

// Both resets belong together: with the flag left set, neither `initTaskList` nor `ReadTask` would
// fill the emptied map.
void ChapterTaskManager::clear() {
    isinited = false;
    TaskList.clear();
}

bool ChapterTaskManager::hasTask(ETaskType eTaskType) {
    return getTaskData(eTaskType) != nullptr;
}

const TaskData* ChapterTaskManager::getTaskData(ETaskType eTaskType) {
    const std::vector<TaskData>* objectives = findValue(TaskList, eTaskType);
    return objectives && !objectives->empty() ? &objectives->front() : nullptr;
}

void ChapterTaskManager::updateTask(ETaskType eTaskType, float cur) {
    if (std::vector<TaskData>* objectives = findValue(TaskList, eTaskType)) {
        for (TaskData& objective : *objectives) objective.cur = cur;
    }
    // Sent even when the stage has no objective of this kind.
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTopTask);
}

void ChapterTaskManager::addProgress(ETaskType eTaskType, float amount) {
    // The sum is taken from the first objective and written to all of the kind: with the first at
    // 4, adding 1 sets each of them to 5.
    if (const TaskData* first = getTaskData(eTaskType)) updateTask(eTaskType, first->cur + amount);
}

bool ChapterTaskManager::isTaskComplete(ETaskType eTaskType, int chapter, int level, bool only, int idx) {
    const int key = stageKey(chapter, level);
    // This branch reads the player record, so it can answer for stages that are not running.
    if (only) {
        const Ref<TaskSave> result = valueOr(DataManager::player->chaptertask, key);
        return result && result->tasks.contains(static_cast<int>(eTaskType));
    }
    for (const TaskData& objective : valueOr(TaskList, eTaskType)) {
        // An `idx` of 0 accepts any row. The first match settles the answer, even if a later
        // objective of the kind is met.
        if (objective.key == key && (idx == 0 || objective.idx == idx)) return isMet(objective);
    }
    return false;
}

bool ChapterTaskManager::isRowComplete(int chapter, int level, int idx, bool main) {
    const int key = stageKey(chapter, level);
    for (const auto& [kind, objectives] : TaskList) {
        for (const TaskData& objective : objectives) {
            if (objective.key == key && objective.idx == idx && objective.main == main) return isMet(objective);
        }
    }
    return false;
}

const C_c_cfg_list_cond* ChapterTaskManager::getTaskCond(int chapter, int level) {
    const ChapterCfg::C_c_cfg_list* stage = ChapterManager::getChapterLevel(chapter, level);
    return stage ? stage->cond.get() : nullptr;
}

const ChapterCfg::C_c_task_type* ChapterTaskManager::getTasktypeData(int type) {
    return GlobalConfigManager::ChapterCfg2()->task->types.find(type);
}

// Arguments go in the order name, progress, need, with the first two only where they apply; the
// configured texts depend on that order.
CfgText ChapterTaskManager::getTaskDesc(int chapter, int level, int idx, bool main, bool form) {
    const C_c_cfg_list_cond* cond = getTaskCond(chapter, level);
    if (!cond || idx < 1) return {};
    const IntList* row = (main ? cond->main : cond->minor).find(idx);
    const ChapterCfg::C_c_task_type* kind = row ? getTasktypeData((*row)[kKind]) : nullptr;
    if (!kind) return {};

    const int need = (*row)[kNeed];
    std::string key = kind->des;
    std::vector<TextArg> args;
    if (const auto name = targetName(*row)) args.emplace_back(*name);
    if (form && kind->form) {
        const TaskData* objective = getTaskData(static_cast<Kind>((*row)[kKind]));
        const float cur = objective ? objective->cur : 0;
        const bool isReached = cur >= static_cast<float>(need);
        key += isReached ? "_1" : "_2";
        // Progress is shown no higher than the need: for a need of 30, a `cur` of 12 gives the
        // "_2" text with 12 and 30, and a `cur` of 35 gives the "_1" text with 30 and 30.
        args.push_back(isReached ? TextArg(need) : TextArg(cur));
    }
    args.emplace_back(need);
    return GlobalConfigManager::getContentWith(key, args);
}

void ChapterTaskManager::save(bool saveplayer) {
    const int chapter = FightManager::CurChapter;
    const int level = FightManager::CurLevel;
    const int key = runningStageKey();
    PlayerData& player = *DataManager::player;

    // A stage's stored result gains the kinds of every run, but only a run with stars stores the first one.
    Ref<TaskSave> result = valueOr(player.chaptertask, key);
    if (!result) result = makeRef<TaskSave>();
    result->key = key;

    int metCount = 0;
    bool isMainMet = false;
    for (const auto& [kind, objectives] : TaskList) {
        for (const TaskData& objective : objectives) {
            if (objective.key != key || !isMet(objective)) continue;
            // Marks the kind in the stored result itself if there is one, whether or not this run
            // beats the best.
            result->tasks[static_cast<int>(kind)] = true;
            isMainMet = isMainMet || objective.main;
            ++metCount;
        }
    }

    // Without a met main objective the rest are worth nothing: one main and two minor give 3
    // stars, two minor alone give 0.
    const int stars = isMainMet && getTaskCond(chapter, level) ? metCount : 0;
    // An equal score changes neither the star list nor the red marks.
    if (stars > ChapterManager::getLevelStar(chapter, level)) {
        player.chaptertask[key] = result;
        recordStars(chapter, level, stars);
        RedManager::resetRed(RedManager::chapterAward, RedManager::kGained);
        // A stage's first stars also carry the campaign on.
        RedManager::resetRed(RedManager::ChapterAwd, RedManager::kGained);
    }
    // This is the result of the run just played, which may be lower than the stored best.
    FightManager::CurStar = stars;
    if (saveplayer) DataManager::saveData();
}

void ChapterTaskManager::saveTempTask() {
    if (DataManager::fight) DataManager::fight->TaskList = TaskList;
}

// Has to run before `initTaskList` in a resumed fight. It sets the same flag, so the restored
// progress is not replaced by fresh objectives.
bool ChapterTaskManager::ReadTask() {
    if (isinited || !DataManager::fight || DataManager::fight->TaskList.empty()) return false;
    TaskList = DataManager::fight->TaskList;
    isinited = true;
    return true;
}

}  // namespace GameWorld::GameScripts::Manager
