/*
 * Lists the day's tasks with what can be claimed on top, along with a points bar, its chests and a
 * clock of the time left. update fetches and sorts the chains, and setting the list's count has
 * renderItem draw them, each through a Render kept for its item. The state a row shows is not the
 * manager's alone: shownState also locks a task whose screen is not open yet, and sorting, drawing
 * and clicks all use it. Claims go to the manager, and its notifications bring the redraw.
 */
#include "screens/lobby/DTaskDailyPanel.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "meta/DataManager.h"
#include "meta/TimeToolManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/TaskRows.h"
#include "ui/PanelMgr.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTaskDailyPanel);

namespace {

using Tasks = TaskManager;

constexpr int kStep = 1;
// Shorter than a second, so that no second of the clock is skipped while ticks are on time.
constexpr float kClockInterval = 0.8f;

// Pages of a chest's "c1".
constexpr int kChestShut = 0;
constexpr int kChestReady = 1;
constexpr int kChestTaken = 2;

// Pages of a row button's "c1".
constexpr int kClaimPage = 0;
constexpr int kGoPage = 1;
constexpr int kDonePage = 2;
constexpr int kLockedPage = 3;

int typeOf(const TaskManager::TaskChain& chain) {
    // Needs a chain with at least one task.
    return Tasks::kindOf(*chain.front());
}

/// A task whose screen is still locked cannot be done yet, so its row is locked too.
Tasks::State shownState(const TaskManager::TaskChain& chain) {
    const Tasks::State state = Tasks::getTaskState(typeOf(chain), Tasks::Daily, kStep);
    // Only a task in progress is turned into a locked one; a finished task can still be claimed,
    // and a claimed one stays so, whatever its screen waits for.
    return state == Tasks::InProgress && !PanelMgr::whatJumpAwaits(chain.front()->go).empty() ? Tasks::Locked : state;
}

/// What a locked row waits for: the player's level, or else its screen.
std::string whatOpens(const TaskCfg::C_t_task& task, bool briefly) {
    // The level is checked first: at level 3 with a plevel of 5 the text names 5, even if the
    // screen is locked as well.
    if (DataManager::player->level < task.plevel) {
        return GlobalConfigManager::getContent(briefly ? "TaskPanel_locked" : "panel_1", task.plevel);
    }
    return PanelMgr::whatJumpAwaits(task.go, briefly);
}

}  // namespace

DTaskDailyPanel::DTaskDailyPanel() : BasePanel(NAME, {ID_UpdateTaskNum, ID_UpdateTaskAward, ID_UpdateDailyAward}) {}

DTaskDailyPanel::Render::Render(ui::Component& item) {
    tasktxt = item.child<ui::Text>("tasktxt");
    num = item.child<ui::Text>("num");
    probar = item.child<ui::ProgressBar>("probar");
    btn = item.child<ui::Button>("btn");
    typectr = btn->controller("c1");
    // The claim pays these rows besides the points, so the row shows them.
    awd = item.child<ui::List>("awd");
    // The lambda reads `task` at the time of drawing, so one renderer serves whatever task the row
    // holds; it keeps `this`, so a Render must stay where it was built.
    awd->itemRenderer = {*awd, [this](int cell, ui::Component& object) { showAward(object, task->awd, cell, NAME); }};
}

void DTaskDailyPanel::Render::update(const TaskManager::TaskChain& chain) {
    // Must be set before the count of awd, whose renderer reads it.
    task = chain.front();
    const int type = typeOf(chain);
    const int target = Tasks::getTaskNeed(type, Tasks::Daily, kStep);
    tasktxt->setText(Tasks::getTaskDesc(type, {target}));
    showProgress(*probar, Tasks::getTaskNum(type, Tasks::Daily), target);
    num->setText(std::to_string(task->point));
    awd->setCount(task->awd.rowCount());
    // The click handler finds the task again by this kind.
    btn->_key = type;
    btn->_obj = std::string(task->go);

    switch (shownState(chain)) {
        case Tasks::Claimable:
            btn->setText(GlobalConfigManager::getContent("TaskPanel_2"));
            typectr->setPage(kClaimPage);
            break;
        case Tasks::InProgress:
            btn->setText(GlobalConfigManager::getContent("TaskPanel_1"));
            typectr->setPage(kGoPage);
            break;
        case Tasks::Claimed:
            typectr->setPage(kDonePage);
            btn->setText(GlobalConfigManager::getContent("TaskPanel_3"));
            break;
        // A row that was drawn for another task would otherwise show that task's button.
        case Tasks::Locked:
            typectr->setPage(kLockedPage);
            btn->setText(whatOpens(*task, true));
            break;
    }
}

void DTaskDailyPanel::CreateComponents() {
    for (int chest = 0; chest < countOf(gButtons); ++chest) {
        gButtons[chest] = child<ui::Button>("box" + std::to_string(chest));
        // Chests are numbered from 1 for the manager: "box0" carries 1.
        gButtons[chest]->_obj = chest + 1;
        boxctrs[chest] = gButtons[chest]->controller("c1");
        gButtons[chest]->onClick.add(this, &DTaskDailyPanel::onClickBox);
    }
    bind(progress, "progress");
    bind(m_active, "progress/m_active");
    bind(time, "n48");
    bind(list, "list");
    m_active->onClick.add(this, &DTaskDailyPanel::onClickActive);
    list->itemRenderer = {this, &DTaskDailyPanel::renderItem};
}

void DTaskDailyPanel::OnShowed() {
    update();
    // The rows to claim are sorted to the top: a list left scrolled from an earlier visit would hide them.
    if (list->count() > 0) list->scrollToItem(0, ui::Scroll::AtOnce);
    updateDailyPro();
    updateTime();
    timers().every(kClockInterval, this, &DTaskDailyPanel::updateTime);
}

void DTaskDailyPanel::OnHided() {
    timers().remove(this, &DTaskDailyPanel::updateTime);
}

void DTaskDailyPanel::HandleNotification(int notify_id, const Value&) {
    // ID_UpdateDailyAward concerns the chests alone, so the rows are left as they are.
    if (notify_id != ID_UpdateDailyAward) update();
    updateDailyPro();
}

void DTaskDailyPanel::update() {
    c_T_Tasks = Tasks::getDayTasks();
    // Sorted before the count is set, because renderItem picks its chain from c_T_Tasks by index.
    sortByState(c_T_Tasks, shownState);
    list->setCount(countOf(c_T_Tasks));
}

void DTaskDailyPanel::renderItem(int index, ui::Component& item) {
    // Looked up by the item object, since the list may give the same one to another index; the
    // listeners are added on its first drawing only, or one tap would act twice.
    auto found = renders.find(&item);
    if (found == renders.end()) {
        found = renders.try_emplace(&item, item).first;
        found->second.btn->onClick.add(this, &DTaskDailyPanel::onClickTask);
        found->second.awd->onItemClick.add(this, &DTaskDailyPanel::onClickCell);
    }
    found->second.update(c_T_Tasks.at(index));
}

void DTaskDailyPanel::updateDailyPro() {
    const int points = Tasks::getDailyPoint();
    progress->setMax(Tasks::getMaxDailyPoint());
    progress->setValue(points);
    progress->setText(std::to_string(points));
    for (int chest = 0; chest < countOf(gButtons); ++chest) {
        const Tasks::State state = Tasks::DaliyAwdState(chest + 1);
        // Any other state, locked included, leaves the chest shut.
        boxctrs[chest]->setPage(state == Tasks::Claimed     ? kChestTaken
                                : state == Tasks::Claimable ? kChestReady
                                                            : kChestShut);
    }
}

void DTaskDailyPanel::updateTime() {
    time->setText(GlobalConfigManager::getContent(
        "Task_1", TimeToolManager::GetHMSBySecondsStr2(TimeToolManager::GetResidueTime())));
}

void DTaskDailyPanel::onClickBox(ui::TouchEvent& touch) {
    const int chest = touch.sender->_obj.toInt();
    // The state is asked again at the tap; a chest that is not ready ignores it without a message.
    if (Tasks::DaliyAwdState(chest) == Tasks::Claimable) Tasks::receiveDailyAwd(chest);
}

void DTaskDailyPanel::onClickActive() {
    PanelMgr::ShowPanel("DchapterActivePanel");
}

void DTaskDailyPanel::onClickTask(ui::TouchEvent& touch) {
    const int type = touch.sender->_key.toInt();
    // Searched by kind, since a redraw may have sorted the task to another index.
    const auto found = std::ranges::find(c_T_Tasks, type, typeOf);
    if (found == c_T_Tasks.end()) return;
    switch (shownState(*found)) {
        case Tasks::Claimable: Tasks::receiveAward(type, Tasks::Daily, kStep); break;
        case Tasks::InProgress: goTo(std::string(found->front()->go)); break;
        // A locked row says what opens it.
        case Tasks::Locked: PanelMgr::showTip(whatOpens(*found->front(), false)); break;
        // A claimed task has nothing left to do.
        default: break;
    }
}

void DTaskDailyPanel::onClickCell(ui::Component& cell) {
    PanelMgr::showItemTip(cell._obj);
}

void DTaskDailyPanel::goTo(const std::string& go) {
    if (go.empty()) return;
    // Tasks stay open over a screen that said it is locked.
    if (PanelMgr::ShowPanelByJump(go)) PanelMgr::hide("DTaskMainPanel");
}

}  // namespace GameWorld::UI::Panel
