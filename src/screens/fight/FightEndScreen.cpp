/*
 * Holds the steps that the end-of-fight screens put together: collecting rewards, playing the
 * effect, moving the level bar, lighting stars and closing up the reward card. The bar is a chain
 * of timers: onPlayCompelet either goes straight to updateLv or fills the bar first and gets there
 * through onTimeEnd, and updateLv in turn starts the timer that ends in enableClose. stopLevelBar
 * breaks that chain. FightObjectives stands apart and turns the stage's goals into list cells.
 */
#include "screens/fight/FightEndScreen.h"

#include <algorithm>
#include <array>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterTaskManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kVictoryEffect = "Effect/204/DFightSucces.prefab";
constexpr Vec3 kEffectPosition{0, 0, 600};
constexpr Vec3 kEffectScale{225, 225, 225};
constexpr float kFillSeconds = 0.5f;
constexpr float kRestartDelay = 0.6f;
constexpr float kCloseDelay = 1;
constexpr double kFull = 100;

/// The share of a level's need, in whole percent.
int levelShare(int exp, int need) {
    // Multiplied in 64 bits, so that a large exp cannot overflow, and rounded down: 30 of 80 gives
    // 37. A level without a need gives 0 rather than a division by zero.
    return need < 1 ? 0 : static_cast<int>(int64_t{exp} * 100 / need);
}

/// The piece that a collection gives at the player's furthest stage, or 0.
int collectionPiece(const IntRows& collection) {
    if (collection.rowCount() == 0) return 0;
    const int reached = DataManager::player->chapter;
    // The first and last rows bound the search, which relies on rows in ascending order of stage.
    // With stages 3, 5 and 8, a reached 4 passes here but matches no row and gives 0.
    if (reached < collection[1][1] || reached > collection.back()[1]) return 0;
    for (const IntList& row : collection.rows()) {
        if (row[1] == reached) return row[2];
    }
    return 0;
}

}  // namespace

void FightEndScreen::addAward(OrderedMap<int, int>& counts, int id, int count) {
    int& held = counts[id];
    // Summed in 64 bits and then brought back into the range of int, so a huge count does not wrap
    // round.
    held = saturate(int64_t{held} + count);
}

AwardRows FightEndScreen::toRows(const OrderedMap<int, int>& counts) {
    AwardRows rows;
    // The leading 0 puts the id at index 1 and the count at index 2.
    for (const auto& [id, count] : counts) rows.push_back({0, id, count});
    return rows;
}

void FightEndScreen::playeff() {
    if (!effModelRender) effModelRender = makeRef<ModelRender>();
    effModelRender->_noTimeScale = true;
    effModelRender->change(kVictoryEffect, *effGraph, kEffectPosition, kEffectScale);
}

void FightEndScreen::removeEffect() {
    // May be called with no effect showing. Dropping the reference below makes the next playeff
    // create a new render.
    if (!effModelRender) return;
    effModelRender->remove();
    effModelRender = nullptr;
}

void FightEndScreen::showLevelBefore() {
    m_level->setText(std::to_string(FightManager::TempLevel));
    m_lvPro->setValue(levelShare(FightManager::TempExp, FightManager::getPlayer_exp2(FightManager::TempLevel)));
}

void FightEndScreen::onPlayCompelet() {
    if (FightManager::TempLevel < DataManager::player->level) {
        m_lvPro->tweenValue(kFull, kFillSeconds);
        // The fill takes 0.5 s and this timer 0.6 s, so the bar is full before onTimeEnd empties
        // it. It fills once, however many levels were gained, and the way out then opens after 1.6
        // s instead of 1 s.
        timers().after(kRestartDelay, this, &FightEndScreen::onTimeEnd);
    } else {
        updateLv();
    }
    m_lvPro->transition("t0").play();
}

void FightEndScreen::onTimeEnd() {
    // Emptied first, so that updateLv moves the bar up from 0 into the new level and not down from
    // full.
    m_lvPro->setValue(0);
    updateLv();
    showLevelGained();
}

void FightEndScreen::showLevelGained() {
    if (FightManager::TempLevel < DataManager::player->level) PanelMgr::ShowPanel("DFightLevelUpPanel", true);
}

void FightEndScreen::updateLv() {
    const PlayerData& player = *DataManager::player;
    m_level->setText(std::to_string(player.level));
    const int need = FightManager::getPlayer_exp2(player.level);
    if (need < 1) {
        m_lvPro->setValue(0);
    } else {
        m_lvPro->tweenValue(levelShare(player.exp, need), kFillSeconds);
    }
    // Started whether or not the level has a need, because enableClose is reached from here.
    timers().after(kCloseDelay, this, &FightEndScreen::onCloseAllowed);
}

void FightEndScreen::onCloseAllowed() {
    enableClose();
}

std::vector<int> FightEndScreen::duePieces() {
    const FightCfg& table = *GlobalConfigManager::FightCfg2();
    std::vector<int> pieces;
    // A piece is listed only while its collection's popup is still to pay it: a replay of its stage pays none.
    for (const auto& [collection, isDue] : {std::pair{&table.chapter_coll, NewGuideManager::canCollGun()},
                                            std::pair{&table.chapter_coll1, NewGuideManager::canColl1Gun()}}) {
        if (!isDue) continue;
        // A result of 0 means that the collection has no piece for this stage, and is left out.
        if (const int piece = collectionPiece(*collection)) pieces.push_back(piece);
    }
    return pieces;
}

void FightEndScreen::showStars(ui::Controller& star, int earned) {
    const C_c_cfg_list_cond* cond = ChapterTaskManager::getTaskCond(FightManager::CurChapter, FightManager::CurLevel);
    // Without an objective record there are 0 goals, and all three slots are shown.
    const int goals = cond ? cond->main.rowCount() + cond->minor.rowCount() : 0;
    // The slots lie small, large, small: one goal shows the large one alone, two the small pair.
    const std::array<bool, 3> shown = goals == 1   ? std::array{false, true, false}
                                      : goals == 2 ? std::array{true, false, true}
                                                   : std::array{true, true, true};
    for (int slot = 0; slot < 3; ++slot) child("stars/s" + std::to_string(slot + 1)).setVisible(shown[slot]);
    // The page lights the slots from the first up to its number.
    int page = std::clamp(earned, 0, 3);
    // With one goal the slot shown is the second, so page 2 is needed to light it; the first is
    // lit too but hidden. With two goals, slots 1 and 3 are shown: one star earned keeps page 1,
    // two need page 3.
    if (goals == 1) page = earned >= 1 ? 2 : 0;
    if (goals == 2) page = earned >= 2 ? 3 : page;
    star.setPage(0);
    // A controller with too few pages gets its last one.
    star.setPage(std::min(page, star.pageCount() - 1));
}

void FightEndScreen::holdBack(ui::Button& button) {
    button.setEnabled(false);
    button.setVisible(false);
}

void FightEndScreen::letThrough(ui::Button& button) {
    button.setVisible(true);
    button.setEnabled(true);
}

// Has to run before fitCard and while the layout is still untouched, as fitCard works from these
// values.
void FightEndScreen::measureCard(ui::Component& card, ui::List& rewards, ui::Object& below) {
    cardHeight_ = card.height();
    listHeight_ = rewards.height();
    belowY_ = below.y();
}

void FightEndScreen::fitCard(ui::Component& card, ui::List& rewards, ui::Object& below, float extra) {
    // A hidden list gives all its room; a shown one keeps what its rows take.
    float used = 0;
    // Back to the full height first, so that repeated calls start from the same layout and do not
    // shrink the card further each time.
    rewards.setHeight(listHeight_);
    if (rewards.isVisible() && rewards.count() > 0) {
        rewards.resizeToFit();
        // Rows that need more than the laid-out height do not make the card grow.
        used = std::min(rewards.height(), listHeight_);
        rewards.setHeight(used);
    }
    // With a card of 600, a list of 300, rows taking 120 and an extra of 20, the room is 200: the
    // card becomes 400 high and the button moves up by 200.
    const float room = listHeight_ - used + extra;
    card.setHeight(cardHeight_ - room);
    below.setY(belowY_ - room);
}

void FightEndScreen::stopLevelBar() {
    // With both timers gone, neither the popup nor enableClose can follow from a bar still moving.
    timers().remove(this, &FightEndScreen::onTimeEnd);
    timers().remove(this, &FightEndScreen::onCloseAllowed);
}

void FightObjectives::show(ui::List& list) {
    clear();
    c_cond = ChapterTaskManager::getTaskCond(FightManager::CurChapter, FightManager::CurLevel);
    if (c_cond) {
        // The list holds addresses of rows inside the config record, not copies, so it must not
        // outlive that record.
        for (const IntList& row : c_cond->main.rows()) cond.push_back(&row);
        for (const IntList& row : c_cond->minor.rows()) cond.push_back(&row);
        main = c_cond->main.rowCount();
    }
    // Set last, since the cells are rendered from cond, c_cond and main.
    list.setCount(countOf(cond));
}

void FightObjectives::clear() {
    cond.clear();
    c_cond = nullptr;
    main = 0;
}

void FightObjectives::RenderListItemCond(int index, ui::Component& cell) const {
    if (index >= countOf(cond) || !c_cond) return;
    ui::Controller& result = cell.controller("result");
    // Reset before the checks below, so that a reused cell does not keep the result of another
    // objective.
    result.setPage(0);
    const int chapter = FightManager::CurChapter;
    const int level = FightManager::CurLevel;
    // Rows count from 1. With 2 main and 1 minor objectives, index 1 gives main row 2, and index 2
    // gives k = 3, which is minor row 3 - 2 = 1.
    const int k = index + 1;
    const bool isMain = k < c_cond->main.size();
    const int row = isMain ? k : k - main;
    if (!isMain && row >= c_cond->minor.size()) return;
    result.setPage(ChapterTaskManager::isRowComplete(chapter, level, row, isMain) ? 1 : 0);
    cell.child("n2").setText(ChapterTaskManager::getTaskDesc(chapter, level, row, isMain, true));
}

}  // namespace GameWorld::UI::Panel
