/*
 * Shows a window of three milestones that slides along with the player's claims, and pays out the
 * one in focus. update() rebuilds the whole panel from two values of the record, the last claimed
 * index and the stage progress, and runs on showing and after each successful claim. It also sets
 * _curAwd for renderAward and the index on the button for onClickGet, so neither works anything
 * out for itself.
 */
#include "screens/lobby/DFightChapReward.h"

#include <fmt/format.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kSlots = 3;
// Pages of "RewardStatus".
constexpr int kReached = 0;
constexpr int kAhead = 1;
// Pages of a milestone's "state".
constexpr int kClaimedMilestone = 0;
constexpr int kShownMilestone = 1;
constexpr int kFurtherMilestone = 2;
// A milestone's rows are [item id, count], from row 0, as they are paid.
constexpr int kItemId = 0;
constexpr int kCount = 1;

const CfgList<FightCfg::C_f_ChapterAwdCfg>& milestones() {
    return GlobalConfigManager::FightCfg2()->ChapterAwdCfg;
}

}  // namespace

REGISTER_PANEL(DFightChapReward);

void DFightChapReward::CreateComponents() {
    bindClick("m_close", &DFightChapReward::onClickClose);
    for (int slot = 0; slot < kSlots; ++slot) bind(_icon[slot], "icon" + std::to_string(slot));
    bind(ItemList, "ItemList");
    ItemList->itemRenderer = {this, &DFightChapReward::renderAward};
    ItemList->onItemClick.add(this, &DFightChapReward::onClickItem);
    bind(ConditionTxt, "ConditionTxt");
    bind(c1, "RewardStatus");
    bind(GetBtn, "GetBtn");
    GetBtn->onClick.add(this, &DFightChapReward::onClickGet);
}

void DFightChapReward::OnShowed() {
    update();
}

void DFightChapReward::update() {
    if (!isReady()) return;
    const int count = milestones().size();
    const int claimed = DataManager::player->chapterAwdIndex;
    // Milestones count from 1, so a claimed index of 0 means none yet. The window stops at the end
    // of the table: with a size of 10, 3 claimed shows 3, 4 and 5, while 9 claimed shows 8 and 9
    // with the third icon hidden.
    const int first = std::min(claimed, count - 2);

    for (int slot = 0; slot < kSlots; ++slot) {
        const int index = first + slot;
        const auto* milestone = index > 0 ? milestones().find(index) : nullptr;
        _icon[slot]->setVisible(milestone != nullptr);
        if (!milestone) continue;
        _icon[slot]->child("ChapTxt").setText(
            GlobalConfigManager::getContent("chapter_4", milestone->v / kStagesPerChapter));
        _icon[slot]
            ->child("SectionTxt")
            .setText(fmt::format("{}-{}", milestone->v / kStagesPerChapter, milestone->v % kStagesPerChapter));
    }

    const int shown = first + 1;
    // The road moves on as milestones are claimed, so each one says whether it is behind, shown below, or ahead.
    for (int slot = 0; slot < kSlots; ++slot) {
        const int index = first + slot;
        // Claimed is tested first: once everything is claimed, the milestone in focus is itself
        // behind the player and has to look so.
        const int state = index <= claimed ? kClaimedMilestone : index == shown ? kShownMilestone : kFurtherMilestone;
        _icon[slot]->controller("state").setPage(state);
    }
    const auto* milestone = milestones().find(shown);
    // Points into the config table and must be set before setCount, which may render cells at
    // once. With no milestone the list is emptied, so renderAward is not asked to read a null
    // pointer.
    _curAwd = milestone ? &milestone->list : nullptr;
    ItemList->setCount(_curAwd ? _curAwd->size() : 0);
    if (!milestone) return;

    // Both sides are stage keys, chapter * kStagesPerChapter + stage, so a plain comparison orders
    // them along the campaign.
    if (DataManager::player->chapter < milestone->v) {
        c1->setPage(kAhead);
        ConditionTxt->setText(GlobalConfigManager::getContent("chapter_5", milestone->v / kStagesPerChapter,
                                                              milestone->v % kStagesPerChapter));
    } else {
        c1->setPage(kReached);
        // False only at the end of the road, where the last milestone stays in focus after its
        // claim; the button is then disabled.
        const bool isDue = claimed < shown;
        GetBtn->setText(GlobalConfigManager::getContent(isDue ? "global_1" : "global_2"));
        GetBtn->setEnabled(isDue);
    }
    GetBtn->_obj = shown;
}

void DFightChapReward::renderAward(int index, ui::Component& cell) {
    const IntList& row = (*_curAwd)[index];
    ItemRener::showItem(cell, static_cast<int16_t>(row[kItemId]), NAME, row[kCount]);
    cell._obj = static_cast<int16_t>(row[kItemId]);
}

void DFightChapReward::onClickItem(ui::Component& cell) {
    PanelMgr::showItemTip(cell._obj);
}

void DFightChapReward::onClickGet() {
    // Redrawn only when the claim went through, which moves the focus on to the next milestone.
    if (ChapterManager::getChapterAwd(GetBtn->_obj.as<int>())) update();
}

}  // namespace GameWorld::UI::Panel
