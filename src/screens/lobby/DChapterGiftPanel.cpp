/*
 * Draws gift levels from the shop table as rows and turns a tap into a claim, a jump, a video or a
 * product purchase. OnShowed builds `immbuyList`, then updateType picks a tab, sorts its levels
 * into `sortLevels` and sets the row count, which renderLevel answers through one Render per item.
 * A purchase comes back as ID_UpdateDirectGift: its key is kept in `buyBackId`, and sorting waits
 * until closedBack has read the old order. Both pointer lists keep a null element 0, so their
 * indexes run from 1 while the list widgets count from 0.
 */
#include "screens/lobby/DChapterGiftPanel.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "meta/DataManager.h"
#include "meta/DirectGiftManager.h"
#include "meta/EquipManager.h"
#include "meta/ShopManager.h"
#include "meta/TimeToolManager.h"
#include "meta/advManager.h"
#include "platform/core/Text.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DShopPanel.h"
#include "screens/progression/DItemGetPanel.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

using Level = ShopCfg::C_s_immbuy2_level;

constexpr float kCountdownInterval = 5;
constexpr float kSlideSeconds = 1;
// A level is known by its gift type * this + its number, in messages and video kinds.
constexpr int kLevelSpan = 100;
// Added to keyOf to name a video: gift type 2, level 3 plays kind 8203.
constexpr int kVideoKindBase = 8000;
// The first-pack gift's only week.
constexpr int kFirstWeek = 1;

// Pages of the content's "c1".
constexpr int kPageWithFirstPack = 1;
constexpr int kPageWeekly = 2;
constexpr int kPageWithoutFirstPack = 3;
// Pages of a row's button and of the row.
constexpr int kPriceVideo = 0;
constexpr int kPricePlain = 1;
constexpr int kPriceSoldOut = 2;
constexpr int kRowOnSale = 0;
constexpr int kRowSoldOut = 1;

// Elements of an award row.
constexpr int kItemId = 1;
constexpr int kCount = 2;

// The parts of a first-pack `jump`: panel, parameter, scroll section, and the panel that the section belongs to.
constexpr int kJumpParts = 4;

int priceKind(const Level& level) {
    return truncToInt(level.price.valueOr(1));
}

// Type 2, level 3 gives 203. Keys stay distinct only while level numbers are below kLevelSpan:
// level 100 of type 1 would equal level 0 of type 2.
int keyOf(const Level& level) {
    return level.node_type * kLevelSpan + level.level;
}

int leftToTake(const Level& level) {
    return DirectGiftManager::getBuyNum(level.node_type, DirectGiftManager::getWeekIndex(level.node_type), level.level);
}

// The levels of a gift's week, from 1; an empty list when the table has none for it.
const CfgList<Level>& weekLevels(const ShopCfg::C_s_immbuy2& gift, int week) {
    // Static, because a reference to it is returned and must outlive the call.
    static const CfgList<Level> none;
    const CfgList<Level>* levels = gift.level.find(week);
    return levels ? *levels : none;
}

void openJump(const Level& level) {
    const std::vector<std::string> parts = split(level.jump, '.');
    if (countOf(parts) != kJumpParts) {
        Log::error("A first-pack jump needs {} parts: {}", kJumpParts, std::string(level.jump));
        return;
    }
    if (parts[3] == DShopPanel::NAME) DShopPanel::_scrollType = parseInt(parts[2]).value_or(0);
    PanelMgr::ShowPanelByJump(level.jump);
}

}  // namespace

REGISTER_PANEL(DChapterGiftPanel);

DChapterGiftPanel::DChapterGiftPanel() : BasePanel(NAME, {ID_UpdateDirectGift}) {}

DChapterGiftPanel::Render::Render(DChapterGiftPanel& owner, ui::Component& item) : panel(owner), root(item) {
    getButton = item.child<ui::Button>("n3");
    preTextField = getButton->child<ui::Text>("n4");
    labelTextField = getButton->child<ui::Text>("n5");
    preController = getButton->controller("c1");
    redCom = getButton->child<ui::Component>("n10");
    itemList = item.child<ui::List>("n5");
    itemList->itemRenderer = {this, &Render::renderAward};
    itemList->onItemClick.add(this, &Render::onClickItem);
    nameGift = item.child<ui::Text>("n4");
    buyController = item.controller("c1");
    getButton->onClick.add(this, &Render::onClickGet);
}

void DChapterGiftPanel::Render::update(const Level& level) {
    // Set before setCount, since renderAward reads the awards through it.
    _cfg = &level;
    itemList->setCount(level.award.rowCount());
    nameGift->setText(GlobalConfigManager::getContent(level.title));

    const int week = DirectGiftManager::getWeekIndex(level.node_type);
    const int bought = DirectGiftManager::getSingleGiftNum(level.node_type, week, level.level);
    // A max of 3 with 2 bought leaves 1 and stays on sale; with 3 bought the row turns sold out. A
    // max below 1 sets no limit on the row's page, so it stays on sale whatever was bought.
    const bool isLeft = level.max - bought > 0;
    if (level.max < 1 || isLeft) {
        buyController->setPage(kRowOnSale);
        switch (priceKind(level)) {
            case DirectGiftManager::ByVideo:
                preController->setPage(kPriceVideo);
                labelTextField->setText(GlobalConfigManager::getContent("direct_1"));
                ItemRener::showRed(redCom, ItemRener::Dot, isLeft ? 1 : 0);
                break;
            case DirectGiftManager::ByClaim:
                preController->setPage(kPricePlain);
                preTextField->setText(
                    GlobalConfigManager::getContent(DirectGiftManager::isRecharged() ? "direct_3" : "direct_2"));
                ItemRener::showRed(redCom, ItemRener::Dot, 0);
                break;
            case DirectGiftManager::ByProduct:
                preController->setPage(kPricePlain);
                ItemRener::showRed(redCom, ItemRener::Dot, 0);
                break;
            default: break;
        }
    } else {
        ItemRener::showRed(redCom, ItemRener::Dot, 0);
        preController->setPage(kPriceSoldOut);
        buyController->setPage(kRowSoldOut);
    }

    // Runs last, because it replaces the dot set above: a first-pack row is marked by an unclaimed
    // award after a recharge, not by its price kind.
    if (level.node_type == DirectGiftManager::FirstTime) {
        const bool isWaiting = DirectGiftManager::isRecharged() && !DirectGiftManager::isGetFirstAwd(level.level);
        ItemRener::showRed(redCom, ItemRener::Dot, isWaiting ? 1 : 0);
    }
}

void DChapterGiftPanel::Render::renderAward(int index, ui::Component& cell) {
    const IntList& row = _cfg->award[index + 1];
    ItemRener::showItem(cell, static_cast<int16_t>(row[kItemId]), NAME, row[kCount]);
}

void DChapterGiftPanel::Render::onClickItem(ui::Component& cell) {
    PanelMgr::showItemTip(cell._key);
}

void DChapterGiftPanel::Render::onClickGet() {
    if (!_cfg) return;
    const Level& level = *_cfg;

    // The first pack is settled here and never reaches the takes-left check. Before a recharge the
    // button only leads to the jump target; after it, the same button claims, and a tap on a
    // claimed level gets a tip.
    if (level.node_type == DirectGiftManager::FirstTime) {
        if (DirectGiftManager::isRecharged()) {
            if (DirectGiftManager::isGetFirstAwd(level.level)) {
                PanelMgr::showTip(GlobalConfigManager::getContent("direct_5"));
                return;
            }
            DirectGiftManager::addAward(DirectGiftManager::FirstTime, kFirstWeek, level.level);
            if (level.close) panel.hide();
        } else if (!level.jump.empty()) {
            openJump(level);
            panel.hide();
        }
        return;
    }

    // A jump outranks the price: such a level opens its panel and buys nothing here.
    if (!level.jump.empty()) {
        PanelMgr::ShowPanel(level.jump);
        return;
    }
    if (leftToTake(level) <= 0) {
        PanelMgr::showTip(GlobalConfigManager::getContent("direct_4"));
        return;
    }
    switch (priceKind(level)) {
        case DirectGiftManager::ByVideo: advManager::playVoide(kVideoKindBase + keyOf(level)); break;
        case DirectGiftManager::ByProduct: ShopManager::give(level.id); break;
        default: break;
    }
}

void DChapterGiftPanel::CreateComponents() {
    bindClick("n8/m_close", &DChapterGiftPanel::onClickClose);
    typeList = child<ui::Component>("n0").child<ui::List>("n6");
    typeList->itemRenderer = {this, &DChapterGiftPanel::renderType};
    typeList->onItemClick.add(this, &DChapterGiftPanel::onClickType);
    bind(timeTextField, "n6");
    bind(typeController, "c1");
    bind(awdList, "n3");
    awdList->itemRenderer = {this, &DChapterGiftPanel::renderLevel};
    firstList = child<ui::Component>("n12").child<ui::List>("n3");
    firstList->itemRenderer = {this, &DChapterGiftPanel::renderFirst};
    // Taken before updateType can shrink the list; read later, it might hold the shorter height
    // beside the first pack.
    height2 = awdList->height();
}

void DChapterGiftPanel::OnShowed() {
    advManager::prepareVideo();
    awdList->setTouchable(true);
    firstList->setTouchable(true);
    // Removed first, so that a second showing without a hide between does not leave the handler
    // registered twice.
    DItemGetPanel::closedBack.remove(this, &DChapterGiftPanel::closedBack);
    DItemGetPanel::closedBack.add(this, &DChapterGiftPanel::closedBack);

    // Rebuilt on each showing in table order. The null at 0 makes an index here equal to the tab
    // number: the first gift kept lands at 1.
    immbuyList = {nullptr};
    int redTab = 0;
    for (const auto& gift : GlobalConfigManager::ShopCfg()->immbuy2.rows()) {
        if (gift.type == DirectGiftManager::FirstTime) continue;
        immbuyList.push_back(&gift);
        if (redTab == 0 && DirectGiftManager::hasRead(gift.type)) redTab = countOf(immbuyList) - 1;
    }
    typeList->setCount(countOf(immbuyList) - 1);

    int tab = 1;
    // An integer parameter is a gift type, not a tab number. When no tab has that type, tab 1
    // opens; the marked tab counts only without an integer parameter.
    if (_params.isInteger()) {
        bool isFound = false;
        for (int index = 1; index < countOf(immbuyList); ++index) {
            if (immbuyList[index]->type != _params.toInt()) continue;
            updateType(index);
            isFound = true;
        }
        if (isFound) {
            updateFirst();
            return;
        }
    } else if (redTab > 0) {
        tab = redTab;
    }
    updateType(tab);
    updateFirst();
}

void DChapterGiftPanel::OnHided() {
    DItemGetPanel::closedBack.remove(this, &DChapterGiftPanel::closedBack);
    timers().remove(this, &DChapterGiftPanel::onTime);
    stopMove();
    // An empty list also makes HandleNotification and updateType return early until the next
    // showing fills it.
    immbuyList.clear();
}

void DChapterGiftPanel::HandleNotification(int notify_id, const Value& arg) {
    if (notify_id != ID_UpdateDirectGift || !isReady() || countOf(immbuyList) <= Curidx) return;
    // Must come before updateType, which sorts only while this is 0; the rows then still stand
    // where the player saw them.
    if (arg.isInteger()) buyBackId = arg.toInt();
    updateType(Curidx);
    updateFirst();
    typeList->setCount(countOf(immbuyList) - 1);
}

void DChapterGiftPanel::updateType(int index) {
    if (index < 1 || index >= countOf(immbuyList)) return;
    Curidx = index;
    immbuy2 = immbuyList[index];
    curType = immbuy2->type;
    typeController->setPage(curType - 1);
    typeList->setSelectedIndex(index - 1);

    if (!DirectGiftManager::isGetAllFirstAwd()) {
        if (curType == DirectGiftManager::Daily) {
            typeController->setPage(kPageWithFirstPack);
            const ui::Component& header = child<ui::Component>("n0");
            const ui::Component& first = child<ui::Component>("n12");
            const ui::Component& footer = child<ui::Component>("n8");
            // What the header, the first-pack block with its offset and the footer leave over: of
            // 1000, with 100 + 20 + 200 + 80 taken, 600 remains.
            height1 = content()->height() - (header.height() + first.y() + first.height() + footer.height());
            awdList->setHeight(height1);
        } else if (curType == DirectGiftManager::Weekly) {
            typeController->setPage(kPageWeekly);
            awdList->setHeight(height2);
        }
    } else if (curType == DirectGiftManager::Daily) {
        typeController->setPage(kPageWithoutFirstPack);
        awdList->setHeight(height2);
    }

    // While a bought level waits to slide out, the rows keep their order.
    if (buyBackId == 0) updateSort();
    awdList->setCount(weekLevels(*immbuy2, DirectGiftManager::getWeekIndex(curType)).rowCount());

    if (curType != DirectGiftManager::FirstTime) {
        // One timer serves all tabs, so a change of tab must not add another. The direct call
        // fills the text at once instead of after the first interval.
        if (!timers().isPending(this, &DChapterGiftPanel::onTime)) {
            timers().every(kCountdownInterval, this, &DChapterGiftPanel::onTime);
        }
        onTime();
    }
    awdList->scrollToItem(0, ui::Scroll::AtOnce);
}

// Videos with takes left come first, then the levels with more takes left. The pairwise rule that this follows does
// not order every trio, so the videos are set apart first and a stable sort keeps the table's order among equals.
void DChapterGiftPanel::updateSort() {
    sortLevels = {nullptr};
    if (!immbuy2) return;
    for (const Level& level : weekLevels(*immbuy2, DirectGiftManager::getWeekIndex(immbuy2->type)).rows()) {
        sortLevels.push_back(&level);
    }
    const auto isVideoLeft = [](const Level* level) {
        return priceKind(*level) == DirectGiftManager::ByVideo && leftToTake(*level) > 0;
    };
    // Sorting starts past the null at 0, which the comparison would dereference. Takes left of 2
    // on a product, 1 on a video, 5 on a product and 0 on a video come out as video 1, product 5,
    // product 2, video 0.
    std::stable_sort(sortLevels.begin() + 1, sortLevels.end(), [&](const Level* left, const Level* right) {
        if (isVideoLeft(left) != isVideoLeft(right)) return isVideoLeft(left);
        return leftToTake(*left) > leftToTake(*right);
    });
}

void DChapterGiftPanel::updateFirst() {
    if (DirectGiftManager::isGetAllFirstAwd()) {
        typeController->setPage(kPageWithoutFirstPack);
        awdList->setHeight(height2);
        return;
    }
    const ShopCfg::C_s_immbuy2* first = DirectGiftManager::getImmCfgByType(DirectGiftManager::FirstTime);
    // Without a first-pack entry the block has no rows. Its levels always come from week 1,
    // whatever the current week.
    firstList->setCount(first ? weekLevels(*first, kFirstWeek).rowCount() : 0);
}

void DChapterGiftPanel::onTime() {
    if (curType == DirectGiftManager::Daily) {
        timeTextField->setText(
            GlobalConfigManager::getContent("direct_13", GlobalFunction::TimeStr3(TimeToolManager::GetResidueTime())));
    } else if (curType == DirectGiftManager::Weekly) {
        timeTextField->setText(GlobalConfigManager::getContent(
            "direct_13", GlobalFunction::TimeStr3(TimeToolManager::GetResidueTimeByWeek())));
    }
}

void DChapterGiftPanel::closedBack() {
    if (buyBackId == 0 || !isReady()) return;
    moverObjects.clear();
    const int bought = buyBackId;
    // Cleared before the early return below, so that this closing uses up the purchase and later
    // updateType calls sort again.
    buyBackId = 0;

    const int rows = std::min(countOf(sortLevels) - 1, awdList->count());
    int from = -1;
    for (int index = 0; index < rows; ++index) {
        if (keyOf(*sortLevels[index + 1]) == bought) from = index;
    }
    // The last row has nothing below it to slide up.
    if (from < 0 || from == rows - 1) return;
    for (int index = from; index < rows; ++index) moverObjects.push_back(awdList->itemAt(index));

    isMoveing = true;
    awdList->setTouchable(false);
    firstList->setTouchable(false);
    // The places are noted before anything moves, since each row goes to the old place of the one
    // above: at 0, 100 and 200, the last two move to 0 and 100.
    std::vector<float> ys;
    for (const Handle<ui::Component>& row : moverObjects) ys.push_back(row->y());
    moverObjects.front()->setVisible(false);
    for (int index = 1; index < countOf(moverObjects); ++index) {
        moverObjects[index]->tweenY(ys[index - 1], kSlideSeconds).ease(Ease::BackInOut);
    }
    timers().after(kSlideSeconds, this, &DChapterGiftPanel::afterMove);
}

void DChapterGiftPanel::afterMove() {
    if (!isShowing()) return;
    // Redraws in the new order while the bought row's item is still hidden; stopMove then shows
    // that item with whatever level the sort put there.
    updateType(Curidx);
    stopMove();
}

// Serves both the end of a slide and a hide in the middle of one; with no slide running, the row
// steps are skipped. The hidden row must be shown again here, because closedBack hid the item
// itself, not its level, and another level may be drawn in it.
void DChapterGiftPanel::stopMove() {
    timers().remove(this, &DChapterGiftPanel::afterMove);
    for (const Handle<ui::Component>& row : moverObjects) {
        if (row) tweens().kill(*row);
    }
    if (!moverObjects.empty() && moverObjects.front()) moverObjects.front()->setVisible(true);
    moverObjects.clear();
    if (isReady()) {
        awdList->setTouchable(true);
        firstList->setTouchable(true);
    }
    isMoveing = false;
}

void DChapterGiftPanel::renderType(int index, ui::Component& item) {
    const ShopCfg::C_s_immbuy2& gift = *immbuyList[index + 1];
    item._key = index + 1;
    item.child<ui::Image>("n5").setIcon(EquipManager::getIconPath(IconKind::ChapterGift, gift.type));
    ItemRener::showRed(item.findChild<ui::Component>("n9"), ItemRener::Dot, DirectGiftManager::hasRead(gift.type));
}

void DChapterGiftPanel::onClickType(ui::Component& item) {
    updateType(item._key.as<int>());
}

void DChapterGiftPanel::renderLevel(int index, ui::Component& item) {
    // The list's count comes from the table, while `sortLevels` may be left from before when
    // sorting was put off; rows past its end are skipped.
    if (index + 1 >= countOf(sortLevels)) return;
    renderOf(item).update(*sortLevels[index + 1]);
}

void DChapterGiftPanel::renderFirst(int index, ui::Component& item) {
    const ShopCfg::C_s_immbuy2* first = DirectGiftManager::getImmCfgByType(DirectGiftManager::FirstTime);
    if (!first) return;
    renderOf(item).update(weekLevels(*first, kFirstWeek)[index + 1]);
}

DChapterGiftPanel::Render& DChapterGiftPanel::renderOf(ui::Component& item) {
    // The constructor adds click listeners, so a second Render for the same item would handle each
    // tap twice. An item drawn again keeps its Render, and update only swaps the level.
    auto& slot = renders[&item];
    if (!slot) slot = std::make_unique<Render>(*this, item);
    return *slot;
}

}  // namespace GameWorld::UI::Panel
