#pragma once

#include <algorithm>
#include <vector>

#include "meta/TaskManager.h"
#include "platform/ui/ProgressBar.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

/// Where a task of this state stands in its list: claimable first, then in progress, claimed and locked.
constexpr int rankOf(TaskManager::State state) {
    switch (state) {
        case TaskManager::Claimable: return 0;
        case TaskManager::InProgress: return 1;
        case TaskManager::Claimed: return 2;
        case TaskManager::Locked: return 3;
    }
    return 3;
}

/// Sorts the chains by the state of the step that each shows, keeping the table's order within a state.
template <class StateOf>
void sortByState(std::vector<TaskManager::TaskChain>& chains, StateOf stateOf) {
    std::ranges::stable_sort(chains, {}, [&](const TaskManager::TaskChain& chain) { return rankOf(stateOf(chain)); });
}

/// A counter past its target shows a full bar, not an overfull one.
inline void showProgress(ui::ProgressBar& bar, int counter, int target) {
    bar.setMax(target);
    bar.setValue(std::min(counter, target));
}

/// Reward cell `cell` of a step: its award row cell + 1 (the table's rows start at 1). Keeps the item id in `_obj`.
inline void showAward(ui::Component& object, const IntRows& awd, int cell, std::string_view panel) {
    const IntList& row = awd[cell + 1];
    const auto id = static_cast<int16_t>(row[1]);
    ItemRener::showItem(object, id, panel, row[2]);
    object._obj = id;
}

}  // namespace GameWorld::UI::Panel
