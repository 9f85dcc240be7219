/*
 * Fills a list with granted items and uncovers them one by one. Showing rewards resets any earlier
 * run, copies the rows, sizes the card around them and starts a delay, after which a repeating
 * timer reveals a cell per tick until the list ends. Cells are filled hidden, so the timer alone
 * makes them appear for good.
 */
#include "screens/progression/RewardScreen.h"

#include <algorithm>

#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kRevealDelay = 0.25f;
constexpr float kRevealInterval = 0.1f;
// Under the rows, the button; under the button, the card's edge.
constexpr float kButtonGap = 14;
constexpr float kCardMargin = 28;

}  // namespace

void RewardScreen::CreateComponents() {
    bind(m_list, "m_list");
    m_list->itemRenderer = {this, &RewardScreen::fillCell};
    m_list->onItemClick.add(this, &RewardScreen::openTip);
    // Taken before any fitting changes the height, as it is the upper limit for every later show.
    m_listHeight = m_list->height();
}

void RewardScreen::showRewards(int firstRow, int multiplier) {
    // A reveal from an earlier show would otherwise go on with the new rows.
    stopReveal();
    // The first row's number is also the column of the id. With 1, row 0 is skipped and a row [_,
    // 5, 2] under multiplier 3 shows item 5 with count 6. Both fields must be set before the list
    // is filled.
    idColumn_ = firstRow;
    multiplier_ = multiplier;
    m_curIdx = 0;

    _awd.clear();
    const AwardRows* rows = _params.tryAs<AwardRows>();
    if (rows && firstRow < countOf(*rows)) _awd.assign(rows->begin() + firstRow, rows->end());
    m_list->setCount(countOf(_awd));
    fitCard();
    if (!_awd.empty()) timers().after(kRevealDelay, this, &RewardScreen::startReveal);
}

// The card ends under the rows that the rewards fill, so that one row leaves no empty half; more than it was made for
// scroll. The cells are measured as they will stand once all are revealed.
void RewardScreen::fitCard() {
    const Handle<ui::Component> card = m_list->parent();
    if (!card || !m_close2 || m_list->count() == 0) return;
    const auto showCells = [this](bool shown) {
        for (int index = 0; index < m_list->count(); ++index) m_list->itemAt(index).setVisible(shown);
    };
    showCells(true);
    m_list->resizeToFit();
    showCells(false);
    m_list->setHeight(std::min(m_list->height(), m_listHeight));
    m_close2->setY(m_list->y() + m_list->height() + kButtonGap);
    card->setHeight(m_close2->y() + m_close2->height() + kCardMargin);
}

void RewardScreen::fillCell(int index, ui::Component& cell) {
    const std::vector<int>& row = _awd.at(index);
    if (!row.empty()) {
        const auto id = static_cast<int16_t>(row.at(idColumn_));
        cell._key = id;
        // The product is formed in 64 bits and then clamped, so a large count cannot wrap around.
        ItemRener::showItem(cell, id, strName, saturate(int64_t{row.at(idColumn_ + 1)} * multiplier_));
    }
    cell.setVisible(false);
}

void RewardScreen::openTip(ui::Component& cell) {
    PanelMgr::showItemTip(cell._key, false);
}

void RewardScreen::startReveal() {
    timers().every(kRevealInterval, this, &RewardScreen::revealNext);
}

void RewardScreen::revealNext() {
    // The timer ends on the tick after the last cell.
    if (m_curIdx >= m_list->count()) return stopReveal();

    const int index = m_curIdx++;
    // An empty row uses up its tick and its cell stays hidden.
    if (_awd.at(index).empty()) return;
    ui::Component& cell = m_list->itemAt(index);
    cell.setVisible(true);
    cell.transition("t5").play();
}

void RewardScreen::stopReveal() {
    // Either timer may be waiting, depending on whether the first delay has passed.
    timers().remove(this, &RewardScreen::startReveal);
    timers().remove(this, &RewardScreen::revealNext);
}

}  // namespace GameWorld::UI::Panel
