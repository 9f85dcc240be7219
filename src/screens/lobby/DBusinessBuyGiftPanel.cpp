/*
 * Fills one list with two header items followed by the packs of the current weekday. Each pack
 * item is driven by a RenderAwd, stored both in renderAwds and in the item's _obj, which is how a
 * tap on the list finds its pack. The weekday is read once per showing, and the rows are dropped
 * on hiding. Taking a pack goes through ShopManager, after which the row fills itself again from
 * the same config.
 */
#include "screens/lobby/DBusinessBuyGiftPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/ShopManager.h"
#include "meta/TimeToolManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

// The first two items of the list are its headers.
constexpr int kTitleItem = 0;
constexpr int kTimeItem = 1;
constexpr int kHeaders = 2;
constexpr const char* kTitleUrl = "ui://ShopMall/Comp_BuyGiftTitle";
constexpr const char* kTimeUrl = "ui://ShopMall/Comp_BuyGiftTime";
constexpr const char* kPackUrl = "ui://ShopMall/Comp_BuyGiftItem";

// Elements of a pack's `price`.
constexpr int kPriceKind = 1;
constexpr int kPriceShown = 2;
constexpr int kFormerPrice = 3;
constexpr int kValueMultiple = 4;
// Price kinds that the row shows apart.
constexpr int kPaidInGems = 2;
constexpr int kPaidWithVideo = 5;

// Pages of a row's "c4".
constexpr int kOnOffer = 0;
constexpr int kTaken = 1;

// Elements of an award row.
constexpr int kAwardItem = 1;
constexpr int kAwardCount = 2;

const ShopCfg::C_s_immbuy& packsOfTheDay() {
    return *GlobalConfigManager::ShopCfg()->immbuy;
}

}  // namespace

REGISTER_PANEL(DBusinessBuyGiftPanel);

DBusinessBuyGiftPanel::RenderAwd::RenderAwd(ui::Component& obj, const ShopCfg::C_s_immbuy_gift& awd)
    : obj(obj),
      cuencyctr(obj.controller("c1")),
      pricectr(obj.controller("c2")),
      mulctr(obj.controller("c3")),
      name(obj.child<ui::Text>("name")),
      multiple(obj.child<ui::Text>("multiple")),
      price(obj.child<ui::Text>("price")),
      price2(obj.child<ui::Text>("price2")),
      n10(obj.child<ui::List>("n10")),
      TipTag(obj.child<ui::Component>("TipTag")),
      takenctr(obj.controller("c4")) {
    // Must be set before update, whose setCount has the cells drawn through it.
    n10->itemRenderer = {this, &RenderAwd::renderCell};
    update(awd);
}

void DBusinessBuyGiftPanel::RenderAwd::update(const ShopCfg::C_s_immbuy_gift& awd) {
    // Set before setCount, because renderCell reads its awards from m_awd.
    m_awd = &awd;
    id = awd.id;
    currentype = awd.price.valueOr(kPriceKind);
    // Rows are filled more than once, so the dot is cleared first and put back only for a video
    // pack.
    ItemRener::showRed(TipTag, ItemRener::Dot, 0);
    n10->setCount(awd.award.rowCount());
    name->setText(GlobalConfigManager::getContent(awd.n));
    price->setText(std::to_string(awd.price.valueOr(kPriceShown)));

    const int former = awd.price.valueOr(kFormerPrice);
    // Page 1 means no former price: 0 selects page 1 and leaves price2 alone, while 30 selects
    // page 0 and is written there. The multiple below follows the same rule.
    pricectr->setPage(former < 1 ? 1 : 0);
    if (former >= 1) price2->setText(std::to_string(former));
    const int times = awd.price.valueOr(kValueMultiple);
    mulctr->setPage(times < 1 ? 1 : 0);
    if (times >= 1) multiple->setText(GlobalConfigManager::getContent("DBusinessBuyGiftPanel_1", times));

    // Price kind 2 selects page 1, kind 5 page 2, and the rest, the tap-granted kind 6 among them,
    // page 0.
    if (currentype == kPaidInGems) {
        cuencyctr->setPage(1);
    } else if (currentype == kPaidWithVideo) {
        cuencyctr->setPage(2);
        ItemRener::showRed(TipTag, ItemRener::Dot, 1);
    } else {
        cuencyctr->setPage(0);
    }
    // Read afresh on each update, which is why onClick calls update after giving the pack.
    takenctr->setPage(ShopManager::isPackOfTheDayTaken(id) ? kTaken : kOnOffer);
}

void DBusinessBuyGiftPanel::RenderAwd::renderCell(int index, ui::Component& cell) {
    // Award rows count from 1 and cells from 0, so cell 0 shows row 1.
    const IntList& award = m_awd->award[index + 1];
    const auto item = static_cast<int16_t>(award[kAwardItem]);
    ItemRener::showItem(cell, item, NAME, award[kAwardCount]);
    cell._obj = item;
    // The cell's own click, so that a tap on a prize shows it instead of taking the pack.
    cell.onClick.add(this, &RenderAwd::onClickCell);
}

void DBusinessBuyGiftPanel::RenderAwd::onClickCell(ui::TouchEvent& event) {
    // Stops the tap here, before the list's onItemClick can lead it to onClick.
    event.isStopped = true;
    const Value& item = event.sender->_obj;
    if (!item.isNone()) PanelMgr::showItemTip(item, false);
}

// Price kinds other than kGrantedOnTap end here without a message. The taken test comes before
// give, so a second tap on a granted pack only brings up the tip.
void DBusinessBuyGiftPanel::RenderAwd::onClick() {
    if (currentype != kGrantedOnTap) return;
    if (ShopManager::isPackOfTheDayTaken(id)) {
        PanelMgr::showTip(GlobalConfigManager::getContent("direct_5"));
        return;
    }
    ShopManager::give(id);
    update(*m_awd);
}

DBusinessBuyGiftPanel::DBusinessBuyGiftPanel() : BasePanel(NAME) {}

void DBusinessBuyGiftPanel::CreateComponents() {
    bindClick("m_close", &DBusinessBuyGiftPanel::onClickClose);
    bind(n38, "n38");
    n38->itemProvider = [this](int index) { return provide(index); };
    n38->itemRenderer = {this, &DBusinessBuyGiftPanel::renderItem};
    n38->onItemClick.add(this, &DBusinessBuyGiftPanel::onClickItem);
}

void DBusinessBuyGiftPanel::OnShowed() {
    // Has to precede setCount, since the renderer looks the packs up by this weekday. It is not
    // read again while the panel is open.
    weak = GlobalFunction::week();
    n38->setCount(packsOfToday().size() + 1);
}

void DBusinessBuyGiftPanel::OnHided() {
    renderAwds.clear();
}

const CfgList<ShopCfg::C_s_immbuy_gift>& DBusinessBuyGiftPanel::packsOfToday() const {
    // The weekday, 1 to 7, is the index itself, with no shift.
    return packsOfTheDay().gift[weak];
}

// Picks the template by position, so the two headers have to stay at indices 0 and 1.
std::string DBusinessBuyGiftPanel::provide(int index) const {
    if (index == kTitleItem) return kTitleUrl;
    if (index == kTimeItem) return kTimeUrl;
    return kPackUrl;
}

void DBusinessBuyGiftPanel::renderItem(int index, ui::Component& item) {
    // Headers are recognised by their child elements, not by index, so a template with a "title"
    // or "time" child gets that text.
    if (const Handle<ui::Text> title = item.findChild<ui::Text>("title")) {
        title->setText(GlobalConfigManager::getContent(packsOfTheDay().title));
    }
    if (const Handle<ui::Text> time = item.findChild<ui::Text>("time")) {
        // Worked out when the item is drawn; nothing here counts it down afterwards.
        time->setText(GlobalConfigManager::getContent(
            "DBusinessBuyGiftPanel_2", TimeToolManager::GetHMSBySecondsStr3(TimeToolManager::GetResidueTime())));
    }
    if (index < kHeaders) return;

    // Index 2 is row 0 of renderAwds and entry 1 of the day's packs, which count from 1.
    const int row = index - kHeaders;
    const ShopCfg::C_s_immbuy_gift& pack = packsOfToday()[row + 1];
    if (row < countOf(renderAwds)) {
        renderAwds[row]->update(pack);
    } else {
        // Appending fits only if rows first arrive in order: row 1 before row 0 would be stored at
        // 0, and the lookup below would miss it.
        renderAwds.push_back(makeRef<RenderAwd>(item, pack));
    }
    item._obj = renderAwds[row];
}

void DBusinessBuyGiftPanel::onClickItem(ui::Component& item) {
    // renderItem returns before setting _obj on a header, so a tap there finds no row and does
    // nothing.
    if (const Ref<RenderAwd> render = item._obj.ref<RenderAwd>()) render->onClick();
}

}  // namespace GameWorld::UI::Panel
