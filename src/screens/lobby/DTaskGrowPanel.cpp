/*
 * Lists one row per task chain and claims a step when its button is tapped. Showing the panel or
 * getting either subscribed notification runs update(), which fetches the chains again, sorts them
 * by the state of their current step and sets the list count; renderItem() then fills the row of a
 * position. A row's button carries the type and step it was last filled with, so the click handler
 * does not depend on the order of the chains. A tap only asks for the award and redraws nothing
 * itself.
 */
#include "screens/lobby/DTaskGrowPanel.h"

#include "platform/ui/Ui.h"
#include "screens/lobby/TaskRows.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTaskGrowPanel);

namespace {

using Tasks = TaskManager;

// Pages of a row button's "c1".
constexpr int kClaimPage = 0;
constexpr int kWaitPage = 1;
constexpr int kDonePage = 2;

// The chain must hold at least one step, since the type is read from the first.
int typeOf(const TaskManager::TaskChain& chain) {
    return Tasks::kindOf(*chain.front());
}

}  // namespace

DTaskGrowPanel::DTaskGrowPanel() : BasePanel(NAME, {ID_UpdateTaskNum, ID_UpdateTaskAward}) {}

// With three steps and only the first claimed, this returns 2. With all three claimed the loop
// ends without a hit and 3 is returned, so a finished chain keeps a row.
int DTaskGrowPanel::currentStep(const TaskManager::TaskChain& chain) {
    const int type = typeOf(chain);
    for (int step = 1; step <= countOf(chain); ++step) {
        if (!Tasks::isReceiveedAward(type, Tasks::Growth, step)) return step;
    }
    return countOf(chain);
}

DTaskGrowPanel::Render::Render(ui::Component& item) {
    tasktxt = item.child<ui::Text>("tasktxt");
    probar = item.child<ui::ProgressBar>("probar");
    list = item.child<ui::List>("list");
    btn = item.child<ui::Button>("btn");
    statectr = btn->controller("c1");
    // The renderer captures `this`, so a Render must never move. The map in the panel builds it in
    // place, and map nodes keep their address.
    list->itemRenderer = {*list, [this](int cell, ui::Component& object) { renderAward(cell, object); }};
}

void DTaskGrowPanel::Render::update(const TaskCfg::C_t_task& step, int stepIndex) {
    task = &step;
    index = stepIndex;
    const int type = Tasks::kindOf(step);
    const int target = Tasks::getTaskNeed(type, Tasks::Growth, index);
    tasktxt->setText(Tasks::getTaskDesc(type, {target}));
    showProgress(*probar, Tasks::getTaskNum(type, Tasks::Growth), target);
    // onClickTask() reads this pair back. It is written on every update because a position can
    // show another chain or step after a sort.
    btn->_key = type;
    btn->_key2 = index;

    const Tasks::State state = Tasks::getTaskState(type, Tasks::Growth, index);
    // InProgress and Locked both end up on the wait page.
    statectr->setPage(state == Tasks::Claimable ? kClaimPage : state == Tasks::Claimed ? kDonePage : kWaitPage);
    // `task` has to be set by now, because renderAward() reads the award rows from it.
    list->setCount(task->awd.rowCount());
}

void DTaskGrowPanel::Render::renderAward(int cell, ui::Component& object) {
    showAward(object, task->awd, cell, NAME);
}

void DTaskGrowPanel::CreateComponents() {
    bind(list, "n0");
    list->itemRenderer = {this, &DTaskGrowPanel::renderItem};
}

void DTaskGrowPanel::OnShowed() {
    update();
    // The rows to claim are sorted to the top: a list left scrolled from an earlier visit would hide them.
    if (list->count() > 0) list->scrollToItem(0, ui::Scroll::AtOnce);
}

void DTaskGrowPanel::HandleNotification(int, const Value&) {
    update();
}

void DTaskGrowPanel::update() {
    c_T_Tasks = Tasks::getMainTasks();
    // The sort key is the state of the step that the row will show, so a chain with step 1 claimed
    // and step 2 claimable ranks as claimable.
    sortByState(c_T_Tasks, [](const TaskManager::TaskChain& chain) {
        return Tasks::getTaskState(typeOf(chain), Tasks::Growth, currentStep(chain));
    });
    list->setCount(countOf(c_T_Tasks));
}

void DTaskGrowPanel::renderItem(int position, ui::Component& item) {
    auto found = renders.find(position);
    // Handles are taken and clicks bound on the first render of a position only, so later renders
    // add no second handler. This relies on a position keeping its component.
    if (found == renders.end()) {
        found = renders.try_emplace(position, item).first;
        found->second.btn->onClick.add(this, &DTaskGrowPanel::onClickTask);
        found->second.list->onItemClick.add(this, &DTaskGrowPanel::onClickCell);
    }
    const TaskManager::TaskChain& chain = c_T_Tasks.at(position);
    const int step = currentStep(chain);
    // Steps count from 1 and the chain from 0: step 2 is element 1.
    found->second.update(*chain.at(step - 1), step);
}

void DTaskGrowPanel::onClickTask(ui::TouchEvent& touch) {
    const int type = touch.sender->_key.toInt();
    const int step = touch.sender->_key2.toInt();
    // The state is asked again at the tap, because the button can also be tapped on its wait and
    // done pages.
    if (Tasks::getTaskState(type, Tasks::Growth, step) == Tasks::Claimable)
        Tasks::receiveAward(type, Tasks::Growth, step);
}

void DTaskGrowPanel::onClickCell(ui::Component& cell) {
    // showAward() left the item id in `_obj`.
    PanelMgr::showItemTip(cell._obj);
}

}  // namespace GameWorld::UI::Panel
