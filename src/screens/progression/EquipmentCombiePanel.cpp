/*
 * Builds a sorted list of combinable pieces, keeps the player's choice in _select and hands a full
 * choice to EquipManager. Taps on the list or on the selection slots change _select first, and
 * updateItem then redraws the slots, the counter and the button from it. The marks in the list are
 * read from _select as well, so a change that touches several rows sets the list's count again to
 * redraw them. The slider handlers serve the other page and share only CombieBtn with the choice.
 */
#include "screens/progression/EquipmentCombiePanel.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/player/EquipData.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "platform/ui/Ui.h"
#include "screens/progression/EquipPieces.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kBagPage = 0;
constexpr const char* kResultScreen = "DCombieSuccessPanel";

/// Better quality first, then by type and higher level.
bool comesBefore(const Ref<EquipData>& a, const Ref<EquipData>& b) {
    const ItemData* first = itemOfPiece(a);
    const ItemData* second = itemOfPiece(b);
    // Past this line both items exist, so their fields can be read.
    if (const auto decided = missingItemGoesLast(first, second)) return *decided;
    if (first->Qua != second->Qua) return first->Qua > second->Qua;
    if (first->Type != second->Type) return first->Type < second->Type;
    return a->Level > b->Level;
}

}  // namespace

REGISTER_PANEL(EquipmentCombiePanel);

void EquipmentCombiePanel::CreateComponents() {
    bindClick("m_close", &EquipmentCombiePanel::onClickClose);
    bind(Baglist, "Baglist").itemRenderer = {this, &EquipmentCombiePanel::RenderListItem};
    Baglist->onItemClick.add(this, &EquipmentCombiePanel::onClickItem);
    bind(c1, "c1").onChanged.add(this, &EquipmentCombiePanel::onTab);
    bind(CombieBtn, "CombieBtn").onClick.add(this, &EquipmentCombiePanel::onCombie);
    bind(m_count, "Combie1/m_count");
    for (int slot = 0; slot < countOf(_body); ++slot) {
        bind(_body[slot], "Combie1/Equip" + std::to_string(slot))
            .onClick.add(this, &EquipmentCombiePanel::onComibeItem);
        // Slots start with their index as user data; onComibeItem doesn't rely on it, because a
        // filled slot carries its piece there.
        _body[slot]->_key = slot;
        _body[slot]->setVisible(false);
    }
    for (int slot = 0; slot < countOf(_itemCom); ++slot) {
        bind(_itemCom[slot], "Combie2/Equip" + std::to_string(slot)).setVisible(false);
    }
    bind(_itemTarget, "Combie2/Equip10").setVisible(false);
    bind(m_itemNum, "Combie2/m_itemNum");
    bind(m_itemSlider, "Combie2/m_itemSlider").onChanged.add(this, &EquipmentCombiePanel::onItemNumChange);
    bindClick("Combie2/m_itemDown", &EquipmentCombiePanel::onItemDown);
    bindClick("Combie2/m_itemUp", &EquipmentCombiePanel::onItemUp);
    m_itemControl = child<ui::Component>("Combie2").controller("c1");
}

void EquipmentCombiePanel::OnShowed() {
    _select.clear();
    // The page is set before the list is filled, since RenderListItem leaves cells untouched on
    // any other page.
    c1->setPage(kBagPage);
    refresh();
    updateItem();
}

void EquipmentCombiePanel::HandleNotification(int notify_id, const Value&) {
    // Going through onTab keeps the rebuild to the bag page; a change that arrives on the other
    // page is picked up when the player switches back.
    if (notify_id == ID_UpdateBagItem) onTab();
}

void EquipmentCombiePanel::onTab() {
    if (c1->page() == kBagPage) refresh();
}

void EquipmentCombiePanel::refresh() {
    itemList.clear();
    for (const Ref<EquipData>& piece : DataManager::player->equip) {
        if (EquipManager::canCombie(piece)) itemList.push_back(piece);
    }
    // Worn pieces are kept apart from the bag, so they are collected separately; RenderListItem
    // marks them by isBody.
    for (const auto& [slot, piece] : DataManager::player->BodyEquip) {
        if (EquipManager::canCombie(piece)) itemList.push_back(piece);
    }
    // Pieces that tie on quality, type and level keep the order they were collected in, bag before
    // worn.
    std::ranges::stable_sort(itemList, comesBefore);
    Baglist->setCount(countOf(itemList));
    child("m_none").setVisible(itemList.empty());
}

void EquipmentCombiePanel::RenderListItem(int index, ui::Component& cell) {
    if (c1->page() != kBagPage) return;
    const Ref<EquipData>& piece = itemList.at(index);
    ItemRener::showItem(cell, piece, NAME);
    cell.child("m_useing").setVisible(piece->isBody);
    cell.child("m_select").setVisible(std::ranges::find(_select, piece) != _select.end());
}

void EquipmentCombiePanel::onClickItem(ui::Component& cell) {
    if (c1->page() != kBagPage) return;
    const Ref<EquipData> piece = cell._key.ref<EquipData>();
    if (!piece) return;
    const auto chosen = std::ranges::find(_select, piece);
    if (chosen == _select.end()) {
        // Not chosen yet: it joins while fewer than three are chosen and it matches the first.
        if (countOf(_select) < kChoice && (_select.empty() || _select.front()->id == piece->id)) {
            _select.push_back(piece);
            cell.child("m_select").setVisible(true);
        }
    } else if (chosen == _select.begin()) {
        // The first piece decides the others, so taking it back takes back the whole choice.
        _select.clear();
        // Several rows may lose their mark at once, so the whole list is redrawn instead of the
        // tapped cell alone.
        Baglist->setCount(countOf(itemList));
    } else {
        _select.erase(chosen);
        cell.child("m_select").setVisible(false);
    }
    updateItem();
}

void EquipmentCombiePanel::onComibeItem(ui::TouchEvent& touch) {
    const int slot = tappedSlot(_body, touch);
    if (slot == 0) {
        _select.clear();
    } else if (slot < countOf(_select)) {
        // Later pieces move up: with A, B and C chosen, a tap on slot 1 leaves A and C, and C is
        // then drawn in slot 1. A slot beyond the choice changes nothing.
        _select.erase(_select.begin() + slot);
    }
    Baglist->setCount(countOf(itemList));
    updateItem();
}

void EquipmentCombiePanel::updateItem() {
    for (int slot = 0; slot < kChoice; ++slot) {
        if (slot < countOf(_select)) {
            ItemRener::showItem(_body[slot], _select[slot]);
        } else {
            _body[slot]->setVisible(false);
        }
    }
    if (_select.empty()) _body[kChoice]->setVisible(false);
    CombieBtn->setEnabled(countOf(_select) == kChoice);
    m_count->setText(GlobalFunction::itemNumString(countOf(_select), kChoice, true));
}

void EquipmentCombiePanel::onItemNumChange() {
    const int count = roundToInt(m_itemSlider->value());
    // The rounded number is written back, so the slider and the text agree: 2.6 becomes 3 in both.
    m_itemSlider->setValue(count);
    m_itemNum->setText(std::to_string(count));
    CombieBtn->setEnabled(count > 0);
}

void EquipmentCombiePanel::onItemDown() {
    // The step is taken only from 1 upwards, so the count doesn't fall below 0. onItemNumChange is
    // then called directly to bring the text and the button up to date.
    if (m_itemSlider->value() >= 1) m_itemSlider->setValue(m_itemSlider->value() - 1);
    onItemNumChange();
}

void EquipmentCombiePanel::onItemUp() {
    if (m_itemSlider->value() < m_itemSlider->max()) m_itemSlider->setValue(m_itemSlider->value() + 1);
    onItemNumChange();
}

void EquipmentCombiePanel::onCombie() {
    // The compose page enables the button too, but fills nothing to combine.
    if (c1->page() != kBagPage || countOf(_select) != kChoice) return;
    // Held in its own reference because _select is emptied before the result screen receives it.
    const Ref<EquipData> after = _select.front();
    const Ref<EquipData> before = EquipManager::op_combie(_select);
    // Short of gold: the manager has offered the way to it, and the choice stays.
    if (!before) return;
    // The choice is emptied before the redraws, since both the list marks and the slots are drawn
    // from it.
    _select.clear();
    refresh();
    updateItem();
    PanelMgr::ShowPanel(kResultScreen, Params{before, after});
}

}  // namespace GameWorld::UI::Panel
