/*
 * Fills the card of one level and starts its fight. OnShowed settles the level number and the
 * table key first, because the fill methods that follow find their rows through them; a missing
 * row leaves its block empty rather than failing. ID_UpdateTactical refills only the drop and
 * package lists while the card is open. A press on the start button goes through onEnter, which
 * checks stamina and sets a timer, and onPlayEnd then enters the fight and hides the card.
 */
#include "screens/lobby/DFightEnter2.h"

#include <fmt/format.h>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "meta/TacticalPackageManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "services/LogEventManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/renders/ModelRender.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightEnter2);

namespace {

/// The pages of the content's "c1" that the code picks; any other is a level's `eshow`, with the monster preview.
enum ViewPage { PlainPage = 0, FewPacksPage = 2, SpecialPage = 3 };
/// With no more packages owned than this, the carried ones are not shown.
constexpr int kFewPacks = 2;
/// The pages of an objective's "c1".
enum GoalPage { NoStarYet = 0, GoalOpen = 1, GoalMet = 2 };
/// The pages of a carried package's "c1".
enum PackPage { PackHeld = 2, PackEmpty = 4 };
/// The status of a drop's cell on a special level.
constexpr int kSpecialDropStatus = 3;
/// The page of "promise" for a first win's drop that has been paid, and how faint its icon is then.
constexpr int kTakenPromise = 4;
constexpr float kTakenAlpha = 0.5f;
/// The index of `NodeCfg`'s `enter` for each report.
constexpr int kFunnelOnOpen = 1;
// An `enter` list of two entries has index 1 but not 2, so the opening is reported and the start
// is not.
constexpr int kFunnelOnStart = 2;
constexpr float kStartDelay = 1.0f;
constexpr int kPreviewState = 0;

// Dereferenced without a check, so DataManager::player has to be set before this panel is shown.
PlayerData& player() {
    return *DataManager::player;
}

// Searches the chapter on view only and can give null, which callers test before reading the row.
const ChapterCfg::C_c_cfg_list* levelRow(int level) {
    return ChapterManager::getChapterLevel(player().chapter_select, level);
}

// The price belongs to the chapter, so its levels all cost the same. An unknown chapter costs 0.
int stamina() {
    const ChapterCfg::C_c_cfg* chapter = ChapterManager::getChapter(player().chapter_select);
    return chapter ? chapter->power : 0;
}

// Asks which guide is running now; onPlayEnd asks instead which guides are finished.
bool isGuidedEntry(NewGuideManager::EGuideType type) {
    return type == NewGuideManager::Type_EnterChapter_1_1 || type == NewGuideManager::Type_EnterChapter_1_2 ||
           type == NewGuideManager::Type_EnterChapter_1_3;
}

// Does nothing when the level has no funnel row or its list is too short for the index.
void reportFunnel(const NodeCfg::C_chapter* node, int index) {
    if (node && index < node->enter.size()) LogEventManager::sendLog(node->enter[index]);
}

}  // namespace

DFightEnter2::DFightEnter2() : BasePanel(NAME, {ID_UpdateTactical}) {}

void DFightEnter2::CreateComponents() {
    bind(n2, "n2");
    c1 = controller("c1");
    bind(n38, "n38");
    bind(n12, "n38/n12");
    bind(n11, "n38/n11");
    bind(n44, "n44");
    bind(dropList, "n44/n4");
    bind(n45, "n45");
    bind(packageList, "n45/n4");
    bind(n54, "n54");
    bind(n53, "n53");
    for (const char* slot : {"n40", "n41", "n42"}) bind(taskSlots.emplace_back(), slot);
    bind(n21, "n21");
    bind(n5, "n21/price/n5");
    bind(price, "n21/price");
    dropList->onItemClick.add(this, &DFightEnter2::onDropClick);
    packageList->onItemClick.add(this, &DFightEnter2::onPackageClick);
    n21->onClick.add(this, &DFightEnter2::onEnter);
}

void DFightEnter2::OnShowed() {
    // During the three guided entries the player cannot leave by the close button.
    if (m_close2) m_close2->setVisible(!isGuidedEntry(NewGuideManager::CurGuideType));
    // Created before the page is chosen, since updateDesc uses the model without testing it.
    _model = makeRef<ModelRender>();
    select_level = _params.toInt();
    const int chapter = player().chapter_select;
    chpater_level = stageKey(chapter, select_level);

    n2->setText(GlobalConfigManager::getContent("DFightEnter2_2", chapter, select_level));
    // updateTask only lifts the grey from met goals, so each show must start with all of them
    // grey, or a goal met on the level shown before would stay lit.
    for (const Handle<ui::Component>& slot : taskSlots) slot->child("n2").setGreyed(true);

    if (const ChapterCfg::C_c_cfg_list* row = levelRow(select_level)) {
        if (row->spelv < 1) {
            n21->setText(GlobalConfigManager::getContent("DFightEnter2_4"));
            n21->setEnabled(true);
            c1->setPage(row->eshow);
            if (row->eshow != PlainPage) {
                updateDesc();
            } else if (TacticalPackageManager::TaciPags().size() <= kFewPacks) {
                // Owning two packages or fewer replaces the plain page; from the third on, the
                // plain page stays.
                c1->setPage(FewPacksPage);
            }
        } else {
            c1->setPage(SpecialPage);
            if (const C_c_spelvcfg* special = GlobalConfigManager::ChapterCfg2()->spelvcfg.find(row->spelv)) {
                n54->setIcon(fmt::format("ui://Chapter/ChapPic_{0}", special->icon));
                n53->setText(GlobalConfigManager::getContent(special->des));
            }
            // Progress is compared as a stage key: for chapter 3, level 7 the key is 3007, so
            // progress of 3007 or more counts as cleared and 3006 does not. A cleared special
            // level cannot be started again.
            const bool cleared = player().chapter >= chpater_level;
            n21->setEnabled(!cleared);
            n21->setText(GlobalConfigManager::getContent(cleared ? "DFightEnter2_3" : "DFightEnter2_4"));
        }
    }

    // Has to follow the branches above, because the price's visibility is read from the enabled
    // state they give the button.
    n5->setText(GlobalConfigManager::getContent("DFightEnter2_1", stamina()));
    // A start that cannot be pressed spends nothing, so it shows no price.
    price->setVisible(n21->isEnabled());
    updateItem();
    updateTask();
    // Measures the blocks, so it comes after the lists and goal rows have been filled.
    fitFrame();
    // Kept in the member because onEnter reports the start from the same row.
    node = GlobalConfigManager::NodeCfg()->chapter.find(chpater_level);
    reportFunnel(node, kFunnelOnOpen);
}

// select_level is left as it is, since a start still pending reads it after the card has gone.
void DFightEnter2::OnHided() {
    equips.clear();
    packageList->setCount(0);
    if (_model) _model->remove();
    _model = nullptr;
}

void DFightEnter2::HandleNotification(int notify_id, const Value&) {
    if (notify_id == ID_UpdateTactical) updateItem();
}

// The text is emptied first, so a level with no preview row does not keep the former description.
// A preview without a mode shows its text alone.
void DFightEnter2::updateDesc() {
    const C_c_pshow* preview = GlobalConfigManager::ChapterCfg2()->pshow.find(chpater_level);
    n11->setText({});
    if (!preview) return;
    if (const C_c_pshow_mode* mode = preview->mode.get()) {
        // The one argument fills both places: a res of 12 gives
        // Monster/12/A_P_Monster_12_Root.prefab.
        const std::string url = fmt::format("Actor/Prefabs/Monster/{0}/A_P_Monster_{0}_Root.prefab", mode->res);
        _model->change(url, *n12, mode->pos, mode->scale, mode->angle);
        _model->playAct(kPreviewState);
    }
    n11->setText(GlobalConfigManager::getContent(preview->desc));
}

// Sets both lists from scratch, so it can run any number of times during one show. In a drop row,
// column 0 is the promise, 1 the item and 2 the count.
void DFightEnter2::updateItem() {
    const C_c_pshow* preview = GlobalConfigManager::ChapterCfg2()->pshow.find(chpater_level);
    const ChapterCfg::C_c_cfg_list* row = levelRow(select_level);
    const int status = row && row->spelv >= 1 ? kSpecialDropStatus : 0;
    // Without a preview row the span is empty and the drop list gets no cells.
    const auto drops = preview ? preview->drop.rows() : std::span<const IntList>{};
    const bool isWon = ChapterManager::getLevelStar(player().chapter_select, select_level) >= 1;
    dropList->setCount(countOf(drops));
    for (int i = 0; i < countOf(drops); ++i) {
        ui::Component& cell = dropList->itemAt(i);
        ItemRener::showItem(cell, drops[i][1], NAME, drops[i][2], false, nullptr, false, 0, true, status);
        // Comes after showItem, so that the alpha and number set here are the ones that last.
        showPromise(cell, static_cast<DropPromise>(drops[i][0]), drops[i][2], isWon);
    }

    equips.clear();
    // Empty slots are dropped and the rest close up: slots of 7, empty, 9 give two cells, for 7
    // and 9.
    for (const int id : TacticalPackageManager::GetEquip()) {
        if (id != TacticalPackageManager::kEmptySlot) equips.push_back(id);
    }
    packageList->setCount(countOf(equips));
    for (int i = 0; i < countOf(equips); ++i) {
        ui::Component& cell = packageList->itemAt(i);
        const Ref<TactPagData> owned = TacticalPackageManager::GetTactPagData(equips[i]);
        // A package that is carried but has no data counts as 0 held and gets the empty page.
        const int held = owned ? owned->num() : 0;
        GlobalFunction::showItemIcon(static_cast<int16_t>(equips[i]), cell.child<ui::Image>("icon"));
        cell.setText(std::to_string(held));
        cell.controller("c1").setPage(held >= 1 ? PackHeld : PackEmpty);
    }
}

// A drop says whether it comes at every win, at the first only, by chance, or as that much or more. Once the stage is
// won, its first win's drops have been paid: they say so, dimmed, and promise nothing more.
void DFightEnter2::showPromise(ui::Component& cell, DropPromise promise, int count, bool isWon) {
    const bool isTaken = promise == DropPromise::FirstWin && isWon;
    // The enum's values double as page numbers, so a new DropPromise must not take the value of
    // kTakenPromise.
    cell.controller("promise").setPage(isTaken ? kTakenPromise : static_cast<int>(promise));
    // Set in both cases, or a cell dimmed for an earlier level could stay dimmed when filled
    // again.
    cell.child("Icon").setAlpha(isTaken ? kTakenAlpha : 1.f);
    if (promise != DropPromise::AtLeast) return;
    ui::Object& number = cell.child("num");
    number.setVisible(true);
    number.setText(GlobalConfigManager::getContent("fightEnter2_atLeast", count));
}

// Main goals take the slots first, minor ones what remains, and goals beyond the last slot are not
// shown. Until the level has a star, no goal is tested and each shows NoStarYet.
void DFightEnter2::updateTask() {
    const int chapter = player().chapter_select;
    c_cond = ChapterTaskManager::getTaskCond(chapter, select_level);
    const bool hasStar = ChapterManager::getLevelStar(chapter, select_level) >= 1;
    size_t slot = 0;
    const auto fill = [&](const IntRows& rows, bool main) {
        // `i` restarts at 1 for each list while `slot` runs on. With one main goal and two minor
        // ones, slots 0, 1 and 2 get main 1, minor 1 and minor 2, and getTaskDesc needs that `i`
        // together with `main`.
        for (int i = 1; i < rows.size() && slot < taskSlots.size(); ++i, ++slot) {
            ui::Component& goal = *taskSlots[slot];
            goal.setVisible(true);
            const auto kind = static_cast<ChapterTaskManager::ETaskType>(rows[i][1]);
            if (!hasStar) {
                goal.controller("c1").setPage(NoStarYet);
            } else if (ChapterTaskManager::isTaskComplete(kind, chapter, select_level, true, 0)) {
                goal.controller("c1").setPage(GoalMet);
                goal.child("n2").setGreyed(false);
            } else {
                goal.controller("c1").setPage(GoalOpen);
            }
            goal.child("n3").setText(ChapterTaskManager::getTaskDesc(chapter, select_level, i, main, false));
        }
    };
    if (c_cond) {
        fill(c_cond->main, true);
        fill(c_cond->minor, false);
    }
    // Hides the slots left over, which is all of them when the level has no objectives.
    for (; slot < taskSlots.size(); ++slot) taskSlots[slot]->setVisible(false);
}

// The card ends under its last block and its button, however many goals and blocks the stage shows.
void DFightEnter2::fitFrame() {
    // Adds up to 246: blocks at y 120 with height 600 make a frame 966 high.
    constexpr float kButtonRoom = 40 + 150 + 56;
    const Handle<ui::Component> blocks = n44->parent();
    // The close button is the frame's own child; what the package puts in the frame lies in a slot that fills it.
    const Handle<ui::Component> frame = m_close2 ? m_close2->parent() : nullptr;
    if (blocks && frame) frame->setHeight(blocks->y() + blocks->height() + kButtonRoom);
}

void DFightEnter2::onDropClick(ui::Component& cell) {
    PanelMgr::showItemTip(cell._key);
}

void DFightEnter2::onPackageClick() {
    PanelMgr::ShowPanel("DMainTacticsPanel");
}

// With a cost of 5, a player with 4 is sent to the purchase panel and one with exactly 5 starts.
// The cost is only announced here; this method does not subtract it.
void DFightEnter2::onEnter() {
    const int cost = stamina();
    if (player().power < cost) {
        PanelMgr::ShowPanel("DBuyPowerPanel", true);
        return;
    }
    // A second press during the delay would otherwise announce the cost and report the start
    // twice.
    if (timers().isPending(this, &DFightEnter2::onPlayEnd)) return;
    timers().after(kStartDelay, this, &DFightEnter2::onPlayEnd);
    NotificationIDsMgr::send(IDPlayRecPower, cost);
    reportFunnel(node, kFunnelOnStart);
}

void DFightEnter2::onPlayEnd() {
    FightManager::enter(player().chapter_select, select_level, 1);
    // One unfinished guide of the three is enough to move the guide on, and that happens only
    // after the fight has been entered.
    if (!NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_EnterChapter_1_1) ||
        !NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_EnterChapter_1_2) ||
        !NewGuideManager::IsCompleteGudieID(NewGuideManager::Type_EnterChapter_1_3)) {
        NewGuideManager::NextGuide();
    }
    hide();
}

}  // namespace GameWorld::UI::Panel
