/*
 * Lays the chapters out as a row of cards that snaps page by page, and writes the chosen chapter
 * into the player's record. The scroll position is the state that everything follows: onScroll
 * turns it into card sizes, onTouchEnd into a page to settle on, and onScrollEnd into the centred
 * card and the state of the enter button. Because of the leading spacer, page p has card p + 1 in
 * the middle, and a card's index is its chapter number.
 */
#include "screens/lobby/DFightChapChoose.h"

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {
namespace {

// Three cards to a view: the centred one and its neighbours.
constexpr int kCardsInView = 3;
constexpr float kCentreGrowth = 0.24f;
constexpr float kFirstScalingDelay = 0.1f;

// Pages of a card's "c1" and "c2".
constexpr int kCardUnlocked = 0;
constexpr int kCardLocked = 1;
constexpr int kCardToCome = 2;
constexpr int kCardCentred = 0;
constexpr int kCardAside = 1;

int tableSize() {
    return GlobalConfigManager::ChapterCfg2()->cfg.size();
}

bool isReached(int chapter) {
    // Chapter 1 is open from the start, whatever the progress. Chapter 3 opens once the progress
    // key reaches 3 * kStagesPerChapter, its stage 0.
    return chapter == 1 || DataManager::player->chapter >= chapter * kStagesPerChapter;
}

}  // namespace

REGISTER_PANEL(DFightChapChoose);

void DFightChapChoose::CreateComponents() {
    bindClick("m_close", &DFightChapChoose::onClickClose);
    bind(ChapList, "ChapList");
    ChapList->itemRenderer = {this, &DFightChapChoose::renderCard};
    ChapList->scrollPane().onScroll.add(this, &DFightChapChoose::onScroll);
    ChapList->scrollPane().onScrollEnd.add(this, &DFightChapChoose::onScrollEnd);
    ChapList->onTouchEnd.add(this, &DFightChapChoose::onTouchEnd);
    bind(_enter, "_enter");
    _enter->onClick.add(this, &DFightChapChoose::onClickEnter);
    bind(UnlockTxt, "UnlockTxt");
}

void DFightChapChoose::OnShowed() {
    // A spacer at each end lets the first and the last card reach the middle.
    ChapList->setCount(tableSize() + 2);
    // onScroll needs the cards' places and widths. This run sizes them even when no scroll event
    // comes, as when the row already stands at the selected chapter.
    timers().after(kFirstScalingDelay, this, &DFightChapChoose::onScroll);
    _enter->setVisible(false);
    onTouchEnd();
    // Chapter 3 is on page 2: with a view 900 wide the pages are 300 wide, and x = 600 puts the
    // middle at 1050, within the fourth card of 300, index 3.
    ChapList->scrollPane().setX(static_cast<float>((DataManager::player->chapter_select - 1) * pageWidth()),
                                ui::Scroll::Animated);
}

void DFightChapChoose::OnHided() {
    timers().remove(this, &DFightChapChoose::onScroll);
}

int DFightChapChoose::pageWidth() const {
    // Never below 1, since the callers divide by it and the list may still have no width.
    return std::max(truncToInt(ChapList->width() / kCardsInView), 1);
}

void DFightChapChoose::renderCard(int index, ui::Component& item) {
    item.setPivot({0.5f, 0.5f});
    // Items are rendered as they are made, so the list's own count is not yet the whole.
    const int last = tableSize() + 1;
    // A spacer keeps its place in the row, so it is only see-through.
    const bool isSpacer = index == 0 || index == last;
    item.setAlpha(isSpacer ? 0.f : 1.f);
    item.setTouchable(!isSpacer);
    if (isSpacer) return;

    ui::Controller& kind = item.controller("c1");
    // With a table size of 7 there are 9 items: 0 and 8 are spacers, 1 to 6 are chapters, and 7 is
    // the card to come. That one has no row in the table, so it must return before cfg is read.
    if (index == last - 1) {
        kind.setPage(kCardToCome);
        item.child("ChapName").setText(GlobalConfigManager::getContent("chapter_7"));
        return;
    }

    const ChapterCfg::C_c_cfg& chapter = GlobalConfigManager::ChapterCfg2()->cfg[index];
    item.child("ChapName").setText(GlobalConfigManager::getContent(chapter.n));
    item.child("ChapLength").setText(GlobalConfigManager::getContent("chapter_3", chapter.list.rowCount()));
    item.child("ChapInfo").setText(GlobalConfigManager::getContent(chapter.des));
    item.child("icon").setIcon(EquipManager::getIconPath(IconKind::Chapter, index));
    kind.setPage(isReached(index) ? kCardUnlocked : kCardLocked);
}

void DFightChapChoose::onScroll() {
    if (!isReady()) return;
    const float middle = ChapList->scrollPane().position().x + ChapList->width() / 2;
    for (int index = 0; index < ChapList->count(); ++index) {
        ui::Component& card = ChapList->itemAt(index);
        const float distance = std::abs(middle - card.x() - card.width() / 2);
        // Growth falls off in a straight line: 1.24 in the middle, 1.12 at half a card's width
        // away, and 1 from a full width on.
        const float scale = distance > card.width() ? 1.f : 1.f + (1.f - distance / card.width()) * kCentreGrowth;
        card.setScale(scale);
    }
}

void DFightChapChoose::onTouchEnd() {
    const int width = pageWidth();
    // With pages of 300, a position of 430 rounds to page 1 and slides back to 300.
    const int page = roundToInt(ChapList->scrollPane().position().x / static_cast<float>(width));
    ChapList->scrollPane().setX(static_cast<float>(page * width), ui::Scroll::Animated);
    // Called without waiting for the slide. The position before it and the one after it round to
    // the same page, so the marks are already right.
    onScrollEnd();
}

void DFightChapChoose::onScrollEnd() {
    if (!isReady()) return;
    const int page = roundToInt(ChapList->scrollPane().position().x / static_cast<float>(pageWidth()));
    for (int index = 0; index < ChapList->count(); ++index) {
        ChapList->itemAt(index).controller("c2").setPage(index == page + 1 ? kCardCentred : kCardAside);
    }

    const int centred = page + 1;
    if (DataManager::player->chapter < centred * kStagesPerChapter) {
        _enter->setVisible(false);
        // The card to come has no chapter that could be cleared to open it, so it shows neither
        // the button nor the hint. For the others the hint names the chapter before.
        const bool isToCome = centred >= tableSize();
        UnlockTxt->setVisible(!isToCome);
        if (!isToCome) UnlockTxt->setText(GlobalConfigManager::getContent("chapter_6", centred - 1));
    } else {
        _enter->setVisible(true);
        _enter->_obj = centred;
        UnlockTxt->setVisible(false);
    }
}

void DFightChapChoose::onClickEnter() {
    // Takes the chapter that onScrollEnd last stored on the button, and writes it before the
    // notification so that listeners read the new choice.
    DataManager::player->chapter_select = _enter->_obj.as<int>();
    NotificationIDsMgr::send(ID_UpdateChapterSelect);
    hide();
}

}  // namespace GameWorld::UI::Panel
