/*
 * Lays out the offers of the chosen tab with spacers between them, and opens `DExchangeItemPanel`
 * for the one clicked. `update` picks the tab's config and slot count; the list then asks
 * `slotUrl` for the kind of each slot and `RenderListItem` for its content. Pages of `m_tab` count
 * from 0, but config tabs and daily counts use numbers from 1, hence the repeated `page() + 1`.
 */
#include "screens/progression/DExchangePanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "meta/EquipManager.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/DTextField.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr const char* kSpacer = "ui://Equipment/Comp_Exchange2";
constexpr const char* kOfferScreen = "DExchangeItemPanel";
constexpr int kRowsPerTab = 1000;
constexpr int kSoldOutPage = 1;

// Elements of an offer row.
constexpr int kGiven = 1;
constexpr int kPrice = 2;
constexpr int kLimit = 3;
constexpr int kCount = 4;

}  // namespace

REGISTER_PANEL(DExchangePanel);

void DExchangePanel::CreateComponents() {
    bindClick("m_close", &DExchangePanel::onClickClose);
    ui::List& list = bind(m_list, "m_list/m_list");
    list.itemRenderer = {this, &DExchangePanel::RenderListItem};
    list.itemProvider = [this](int i) { return slotUrl(i); };
    list.onItemClick.add(this, &DExchangePanel::onClickItem);
    // A change of tab redraws the list alone; the currency counters do not depend on it.
    bind(m_tab, "c1").onChanged.add(this, &DExchangePanel::update);
    bind(paneltitle, "paneltitle");
    bind(_money1, "money/money1/title");
    bind(_money2, "money/money2/title");
    bind(_money3, "money/m_lvPro/title");
    bind(_money4, "money/m_power/title");
}

void DExchangePanel::OnShowed() {
    update();
    updateItem();
    updateMoney1();
    updateMoney2();
}

void DExchangePanel::HandleNotification(int notify_id, const Value&) {
    switch (notify_id) {
        case ID_ExchangeSuc:
            // A finished exchange changes both the remaining counts in the list and the
            // currencies. Gold and gems follow their own notifications.
            update();
            updateItem();
            break;
        case ID_UpdateMoney1: updateMoney1(); break;
        case ID_UpdateMoney2: updateMoney2(); break;
        default: break;
    }
}

void DExchangePanel::update() {
    const int page = m_tab->page();
    paneltitle->setText(GlobalConfigManager::getContent("equip_10" + std::to_string(page)));
    _shopCfg = GlobalConfigManager::ExchangeCfg()->list.find(page + 1);
    // Set before `setCount`, because `slotUrl` tells the last slot by `_max`.
    _max = _shopCfg ? slotsFor(_shopCfg->list.size()) : 0;
    // Spacers and offers are items of different kinds, so every slot is made afresh.
    m_list->clearItems();
    m_list->setCount(_max);
}

// One element is the placeholder, and its place in the count pays for the spacer at the end; the
// division adds the spacers between lines. A count of 6 is 5 offers: 6 + 4 / 4 = 7 slots, with
// spacers at 4 and 6. A count of 1 or 0 gives no slots.
int DExchangePanel::slotsFor(int count) {
    const int offers = count - 1;
    if (offers < 1) return std::max(offers, 0);
    return count + (count - 2) / kLine;
}

bool DExchangePanel::isSpacer(int i, int max) {
    return i % (kLine + 1) == kLine || i + 1 >= max;
}

std::string DExchangePanel::slotUrl(int i) const {
    return isSpacer(i, _max) ? kSpacer : "";
}

void DExchangePanel::RenderListItem(int index, ui::Component& cell) {
    // This catches the spacer after a full line. One that ends a partly filled line passes, but
    // its row lies one past the last offer, so the lookup below finds nothing: with 5 offers, slot
    // 6 asks for row 6.
    if (index % (kLine + 1) == kLine || !_shopCfg) return;
    const int row = rowOfSlot(index);
    const IntList* offer = _shopCfg->list.find(row);
    if (!offer) return;

    GlobalFunction::showItemIcon(_shopCfg->id, cell.child<ui::Image>("icon"));
    ItemRener::showItem(cell.child<ui::Component>("item"), (*offer)[kGiven], NAME, (*offer)[kCount]);
    cell.child("name").setText(GlobalFunction::getItemName(static_cast<int16_t>((*offer)[kGiven])));
    cell.child("price").setText(std::to_string((*offer)[kPrice]));
    const int used = EquipManager::dayExChangeCount(m_tab->page() + 1, row);
    cell.child("num").setText(std::to_string((*offer)[kLimit] - used));
    // Only offers get a key, which is how `onClickItem` tells them from spacers.
    cell._key = row;
    cell.controller("c1").setPage(used >= (*offer)[kLimit] ? kSoldOutPage : 0);
}

void DExchangePanel::onClickItem(ui::Component& cell) {
    if (!cell._key.is<int>()) return;
    // Page 1 and row 3 become 2003, which the offer screen splits again.
    PanelMgr::ShowPanel(kOfferScreen, (m_tab->page() + 1) * kRowsPerTab + cell._key.as<int>());
}

void DExchangePanel::updateItem() {
    const auto& tabs = GlobalConfigManager::ExchangeCfg()->list;
    // A tab missing from the config counts as 0 instead of failing.
    const auto countOfTab = [&](int tab) {
        const ExchangeCfg::C_e_list* found = tabs.find(tab);
        return found ? PlayerManager::getItemNum(found->id) : 0;
    };
    // Exchange currencies come in counts that the player spends one by one: shown in full, not shortened like gold.
    _money3->setText(std::to_string(countOfTab(1)));
    _money4->setText(std::to_string(countOfTab(2)));
    // Gold and gems have counters of their own already.
    const ExchangeCfg::C_e_list* second = tabs.find(2);
    const bool repeats = second && (second->id == ItemId::Gold || second->id == ItemId::Gems);
    // Hides the parent rather than the text, so the whole counter goes.
    _money4->parent()->setVisible(!repeats);
}

void DExchangePanel::updateMoney1() {
    _money1->setText(GlobalFunction::numToStr(PlayerManager::getItemNum(ItemId::Gold)));
}

void DExchangePanel::updateMoney2() {
    _money2->setText(GlobalFunction::numToStr(PlayerManager::getItemNum(ItemId::Gems)));
}

}  // namespace GameWorld::UI::Panel
