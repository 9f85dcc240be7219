/*
 * Lists chapters with a star bar and four boxes placed along it, and claims a box or shows its
 * contents in a popup. update sets the row count on each showing and on ID_UpdateChapterReward;
 * renderChapter then works out each row from ChapterManager and stores on its buttons the numbers
 * that the click handlers read back. The popup is one shared component, whose state is `open`,
 * `select` and `boxawd`.
 */
#include "screens/lobby/DChapterRewardPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Ui.h"
#include "ui/PanelMgr.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kBoxes = 4;
// Chapter * this + box, as a box button keeps it.
constexpr int kBoxKey = 100;

// Pages of a box button's "c1".
constexpr int kBoxShort = 0;
constexpr int kBoxClaimable = 1;
constexpr int kBoxClaimed = 2;
constexpr int kBoxLocked = 3;

// Pages of a row's "c1".
constexpr int kRowOpen = 0;
constexpr int kRowLocked = 1;
constexpr int kRowDone = 2;

// Elements of an award row.
constexpr int kItemId = 1;
constexpr int kCount = 2;

// Boxes count from 1 to 4; any other number would read outside the array.
const char* boxButtonName(int box) {
    static const char* const names[] = {"n7", "n8", "n9", "n10"};
    return names[box - 1];
}

}  // namespace

REGISTER_PANEL(DChapterRewardPanel);

DChapterRewardPanel::DChapterRewardPanel() : BasePanel(NAME, {ID_UpdateChapterReward}) {}

void DChapterRewardPanel::CreateComponents() {
    bindClick("m_close", &DChapterRewardPanel::onClickClose);
    bind(rewardlist, "rewardlist");
    rewardlist->itemRenderer = {this, &DChapterRewardPanel::renderChapter};
    bind(awdcom, "n20");
    startext = awdcom->child<ui::Text>("n4");
    boxlist = awdcom->child<ui::List>("n5");
    boxlist->itemRenderer = {this, &DChapterRewardPanel::renderBoxAward};
    posarrow = awdcom->child<ui::Image>("n1");
    boxtrans = awdcom->transition("t0");
}

void DChapterRewardPanel::OnShowed() {
    const int chapter = _params.isInteger() ? _params.toInt() : 0;
    // Chapter 0, which also stands for a missing parameter, becomes chapter 1, so the scroll index
    // below does not fall to -1.
    select_chapter = chapter == 0 ? 1 : chapter;
    update();
    // The list starts at the chapter asked for, so that its boxes are in view.
    rewardlist->scrollToItem(select_chapter - 1, ui::Scroll::AtOnce);
}

void DChapterRewardPanel::OnHided() {
    // Played back and stopped, the popup's transition stands at its start: closed.
    boxtrans->playReverse();
    boxtrans->stop();
    // Forgets the popup, so that the first tap after the next showing opens it, whichever box is
    // tapped.
    open = false;
    select = 0;
    NewGuideManager::FastGuide(NewGuideManager::Type_Equip_Hat, true);
}

void DChapterRewardPanel::HandleNotification(int notify_id, const Value& /*arg*/) {
    if (notify_id == ID_UpdateChapterReward) update();
}

void DChapterRewardPanel::update() {
    if (!isReady()) return;
    rewardlist->setCount(GlobalConfigManager::ChapterCfg2()->cfg.rowCount());
}

void DChapterRewardPanel::renderChapter(int index, ui::Component& item) {
    const int chapter = index + 1;
    item._obj = chapter;
    // Named by its place, so that a guide's path such as "rewardlist/0/n7" reaches a box of it.
    item.setName(std::to_string(index));
    item.child("n5").setText(GlobalConfigManager::getContent("DChapterRewardPanel_3", chapter));

    auto& bar = item.child<ui::ProgressBar>("n6");
    const int stars = ChapterManager::getChapterStar(chapter);
    bar.setMax(ChapterManager::getChapterStarTotal(chapter));
    bar.setValue(stars);
    const bool unlocked = ChapterManager::isUnLockChapter(chapter);
    bar.controller("c1").setPage(unlocked ? 0 : 1);

    auto& go = item.child<ui::Button>("n2");
    go._key = chapter;
    // Rows are rendered repeatedly, so the handler is taken off first and stays registered once.
    go.onClick.remove(this, &DChapterRewardPanel::onClickGo);
    go.onClick.add(this, &DChapterRewardPanel::onClickGo);

    int claimed = 0;
    for (int box = 1; box <= kBoxes; ++box) {
        auto& button = item.child<ui::Button>(boxButtonName(box));
        ui::Controller& look = button.controller("c1");
        const ChapterManager::BoxState state = ChapterManager::canGetChapterStarAward(chapter, box);
        if (!unlocked) {
            look.setPage(kBoxLocked);
        } else if (state == ChapterManager::Claimed) {
            look.setPage(kBoxClaimed);
            ++claimed;
        } else if (state == ChapterManager::Claimable) {
            // Through page 0, so that the claimable look starts over.
            look.setPage(kBoxShort);
            look.setPage(kBoxClaimable);
        } else {
            look.setPage(kBoxShort);
        }

        const ChapterCfg::C_c_cawd* record = ChapterManager::getChapterStarAwd(chapter, box);
        const int need = record ? record->star : 0;
        const float share = bar.max() > 0 ? static_cast<float>(need) / static_cast<float>(bar.max()) : 0.f;
        // The box's middle sits at its share of the bar: with the bar at 50 and 400 wide, 15 of 30
        // stars and a button 40 wide give 50 + 200 - 20 = 230. A box without a record needs 0 and
        // sits at the left end, as does every box when the total is 0.
        button.setX(bar.x() + share * bar.width() - button.width() / 2);
        button.setText(std::to_string(need));
        button._obj = need;
        button._key = stars;
        // Chapter 3, box 2 is kept as 302; the handlers get 3 by division and 2 by remainder.
        button._key2 = chapter * kBoxKey + box;
        button.onClick.remove(this, &DChapterRewardPanel::onClickBox);
        button.onClick.add(this, &DChapterRewardPanel::onClickBox);
    }

    // `claimed` grows only in unlocked rows, and only all four boxes make a row done.
    const int rowPage = !unlocked ? kRowLocked : claimed == kBoxes ? kRowDone : kRowOpen;
    item.controller("c1").setPage(rowPage);
}

void DChapterRewardPanel::onClickGo(ui::TouchEvent& event) {
    const int chapter = event.sender->_key.as<int>();
    // The map cannot switch to a chapter not yet reached, so say why nothing happens.
    if (!ChapterManager::isUnLockChapter(chapter)) {
        PanelMgr::showTip(GlobalConfigManager::getContent("chapter_6", chapter - 1));
    } else if (chapter != DataManager::player->chapter_select) {
        ChapterManager::change(chapter);
    }
    // Closes in each case, also after the tip for a locked chapter.
    hide();
}

void DChapterRewardPanel::onClickBox(ui::TouchEvent& event) {
    auto& button = event.sender->as<ui::Button>();
    const int key = button._key2.as<int>();
    const int chapter = key / kBoxKey;
    const int box = key % kBoxKey;
    // The state is asked for anew rather than read from the drawn page. Only a claimable box is
    // claimed; a short, claimed or locked one goes on to the popup instead.
    if (ChapterManager::canGetChapterStarAward(chapter, box) == ChapterManager::Claimable) {
        ChapterManager::getChapterStarAward(chapter, box);
        if (NewGuideManager::CurGuideType == NewGuideManager::Type_StarBox) NewGuideManager::NextGuide();
        return;
    }
    showBoxPop(button);
}

// Only the box's place in its row is compared, so the same box of another chapter closes the popup too.
void DChapterRewardPanel::showBoxPop(ui::Button& box) {
    const int key = box._key2.as<int>();
    const int chapter = key / kBoxKey;
    const int index = key % kBoxKey;
    if (index == select && open) {
        boxtrans->playReverse();
        open = false;
        return;
    }

    open = true;
    select = index;
    boxawd = ChapterManager::getChapterStarAwd(chapter, index);
    // The button's text is the star count that renderChapter wrote.
    startext->setText(GlobalConfigManager::getContent("chapter_12", box.text()));

    ui::Component& screen = *awdcom->parent();
    const Vec2 top = screen.fromRoot(box.toRoot({box.width() / 2, 0}));
    const float half = awdcom->width() / 2;
    // The sums take the popup's x as its middle. On a screen 700 wide, a popup 300 wide for a box
    // at 650 would end at 800, so it is held at 550, and the arrow moves 100 right of the middle
    // to stay over the box.
    awdcom->setPosition({top.x + half > screen.width() ? screen.width() - half : top.x, top.y});
    posarrow->setX(top.x - awdcom->x() + half - posarrow->width() / 2);

    // No record gives 0 rows, which keeps renderBoxAward from reading a null `boxawd`.
    boxlist->setCount(boxawd ? boxawd->awd.rowCount() : 0);
    boxtrans->play();
}

void DChapterRewardPanel::renderBoxAward(int index, ui::Component& cell) {
    const IntList& row = boxawd->awd[index + 1];
    ItemRener::showItem(cell, static_cast<int16_t>(row[kItemId]), NAME, row[kCount]);
}

}  // namespace GameWorld::UI::Panel
