/*
 * Fills one tip panel for a plain item and picks its page by where it was opened and what the item
 * is. OnShowed reads the item id and sets the page of m_c1; that page then decides how far the
 * counter goes in upperBound and what onUse does. Each counter button changes m_useSelect through
 * setSelect, so number and text stay equal. The bag flag is static, so it has to be set before the
 * panel is shown.
 */
#include "screens/progression/DItemTipPanel1.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/EquipManager.h"
#include "meta/PlaceManager.h"
#include "platform/ui/Ui.h"
#include "ui/renders/MilkRender.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr float kHoldDelay = 0.1f;
constexpr float kHoldInterval = 0.2f;
constexpr const char* kSkinScreen = "DPlaceMilkPanel";

// Positions in the vector that isMilkItem fills; showMilk takes its three arguments in this order.
enum MilkItem { kOwned, kNeeded, kSkin };

}  // namespace

REGISTER_PANEL(DItemTipPanel1);

void DItemTipPanel1::CreateComponents() {
    bindClick("m_close", &DItemTipPanel1::onClickClose);
    bind(ItemIcon, "ItemIcon");
    bind(m_name, "m_name");
    bind(m_num, "m_num");
    bind(m_des, "m_des");
    bind(m_c1, "c1");
    bind(m_usenum, "m_usenum");
    bind(Btn1, "Btn1").onClick.add(this, &DItemTipPanel1::onUse);
    m_useBadge = Btn1->child<ui::Component>("n5");
    bindClick("m_min", &DItemTipPanel1::onMin);
    bindClick("m_max", &DItemTipPanel1::onMax);
    bindClick("m_itemDown", &DItemTipPanel1::onDown)
        .setLongPress(kHoldDelay, kHoldInterval, {this, &DItemTipPanel1::holdDown});
    bindClick("m_itemUp", &DItemTipPanel1::onUp)
        .setLongPress(kHoldDelay, kHoldInterval, {this, &DItemTipPanel1::holdUp});
    // Each new touch clears the held mark, so a hold whose release brought no click cannot swallow
    // the next tap.
    for (const char* counter : {"m_itemDown", "m_itemUp"})
        child(counter).onTouchBegin.add(this, &DItemTipPanel1::startPress);
    bindClick("n40", &DItemTipPanel1::onMilk);
    bind(m_milkDes, "n38");
    bind(m_milkBar, "n41");
    bind(CombiePro, "CombiePro");
    bind(m_milkPoint, "n42");
    bind(m_bonus, "V1");
}

void DItemTipPanel1::OnShowed() {
    id = _params.as<int16_t>();
    const ItemData* item = GlobalConfigManager::findItem(id);
    if (!item) return;

    ItemRener::showItem(*ItemIcon, id);
    m_name->setText(GlobalFunction::getItemName(id, true));
    m_des->setText(item->des);
    // The dot goes out first because only the fragment branch below can light it; otherwise one
    // left by an earlier item would stay.
    ItemRener::showRed(m_useBadge, ItemRener::Dot, 0);

    std::vector<int> milk;
    const bool isMilk = PlaceManager::isMilkItem(id, milk);
    // Outside the bag the item is only described: the count is hidden, and a gift or fragment gets
    // the plain page, where the use button does nothing.
    if (!m_isBag) {
        if (isMilk) {
            showMilk(milk[kOwned], milk[kNeeded], milk[kSkin]);
        } else {
            m_c1->setPage(kPlain);
        }
        m_num->setVisible(false);
        return;
    }

    const int owned = PlayerManager::getItemNum(id);
    if (GlobalFunction::isGift(id)) {
        m_c1->setPage(kGift);
        m_useSelect = 1;
    } else if (GlobalFunction::isPice(id)) {
        const int perCompose = GlobalConfigManager::ItemComCfg2(id)->n;
        m_c1->setPage(kFragment);
        CombiePro->setMax(perCompose);
        CombiePro->setValue(owned);
        m_useSelect = 1;
        // The dot lights once one whole compose is affordable: with 10 per compose, 9 owned leaves
        // it dark and 10 lights it.
        ItemRener::showRed(m_useBadge, ItemRener::Dot, owned >= perCompose ? 1 : 0);
    } else if (isMilk) {
        showMilk(milk[kOwned], milk[kNeeded], milk[kSkin]);
    } else {
        m_c1->setPage(kPlain);
    }
    if (m_c1->page() == kGift || m_c1->page() == kFragment) m_usenum->setText(std::to_string(m_useSelect));
    m_num->setVisible(true);
    m_num->setText(GlobalConfigManager::getContent("equip_17", owned));
}

void DItemTipPanel1::OnHided() {
    m_isBag = false;
    if (_milkRender) _milkRender->clear();
}

void DItemTipPanel1::showMilk(int owned, int needed, int skin) {
    // The renderer is made on the first milk item and kept; hiding only clears it, so later
    // showings reuse it.
    if (!_milkRender) _milkRender = makeRef<MilkRender>(*m_milkPoint, false);
    _milkRender->show(skin);
    const PlaceManager::SkinCfg* row = PlaceManager::getMilkShop(skin);
    if (row) m_milkPoint->setPosition({static_cast<float>(row->tippx), static_cast<float>(row->tippy)});
    m_c1->setPage(kMilk);
    m_milkBar->setMax(needed);
    m_milkBar->setValue(owned);
    m_milkDes->setText(GlobalConfigManager::findItem(id)->des);

    std::string bonus;
    // The shop row's own att comes first, and player_att is read only when att is absent. A
    // negative att value, or no row at all, leaves the bonus empty.
    if (row && row->att) {
        if (row->att[1] >= 0) bonus = GlobalConfigManager::getContent("place_1", row->att[1]);
    } else if (row && row->player_att) {
        bonus = GlobalFunction::attName(row->player_att[1], row->player_att[2]);
    }
    // Written even when empty, so the bonus of a skin shown earlier does not remain.
    m_bonus->setText(bonus);
}

void DItemTipPanel1::onMilk() {
    PanelMgr::ShowPanel(kSkinScreen, id);
    hide();
}

int DItemTipPanel1::upperBound() const {
    const int owned = PlayerManager::getItemNum(id);
    switch (m_c1->page()) {
        case kGift: return owned;
        case kFragment: {
            const auto* recipe = GlobalConfigManager::ItemComCfg2(id);
            // Whole composes only: 25 owned at 10 each gives 2. A missing recipe or a zero cost
            // gives 0, which also avoids a division by zero.
            return recipe && recipe->n > 0 ? owned / recipe->n : 0;
        }
        default: return 0;
    }
}

void DItemTipPanel1::setSelect(int count) {
    m_useSelect = count;
    m_usenum->setText(std::to_string(m_useSelect));
}

void DItemTipPanel1::startPress() {
    _held = false;
}

void DItemTipPanel1::onUp() {
    // Reads and clears the held mark in one step: after a long press the closing click is dropped,
    // while a plain tap finds the mark false and counts.
    if (!std::exchange(_held, false) && m_useSelect < upperBound()) setSelect(m_useSelect + 1);
}

void DItemTipPanel1::onDown() {
    if (!std::exchange(_held, false) && m_useSelect > 1) setSelect(m_useSelect - 1);
}

void DItemTipPanel1::holdUp() {
    // Set on every repeat, even at the limit, so the click after a hold is still recognised as its
    // end.
    _held = true;
    if (m_useSelect < upperBound()) setSelect(m_useSelect + 1);
}

void DItemTipPanel1::holdDown() {
    _held = true;
    if (m_useSelect > 1) setSelect(m_useSelect - 1);
}

void DItemTipPanel1::onMax() {
    // With nothing to use the bound is 0, and the test keeps the count at 1 instead of lowering
    // it.
    if (m_useSelect < upperBound()) setSelect(upperBound());
}

void DItemTipPanel1::onMin() {
    if (m_useSelect > 1) setSelect(1);
}

void DItemTipPanel1::onUse() {
    switch (m_c1->page()) {
        case kGift:
            // With none owned there is nothing to open, and a grant of nothing is no reward.
            if (PlayerManager::getItemNum(id) < 1) return;
            PlayerManager::useItem(id, m_useSelect);
            hide();
            break;
        case kFragment:
            // The panel closes only when the compose reports success; otherwise it stays open with
            // the chosen count.
            if (EquipManager::op_itemCom(id, m_useSelect)) hide();
            break;
        default: break;
    }
}

}  // namespace GameWorld::UI::Panel
