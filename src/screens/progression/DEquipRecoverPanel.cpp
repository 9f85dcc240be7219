/*
 * The refund is computed on showing, kept in _itemList and drawn from there. Confirming passes
 * that same list to op_recover, so the player is given the rows that were on screen.
 */
#include "screens/progression/DEquipRecoverPanel.h"

#include "data/player/EquipData.h"
#include "meta/EquipManager.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DEquipRecoverPanel);

void DEquipRecoverPanel::CreateComponents() {
    bindClick("confirmBtn", &DEquipRecoverPanel::onConfirm);
    bind(attrList, "attrList").itemRenderer = {this, &DEquipRecoverPanel::RenderListItem};
    attrList->onItemClick.add(this, &DEquipRecoverPanel::onClickItem);
}

void DEquipRecoverPanel::updateItem() {
    // With bbase the piece itself is refunded too, not only its levels.
    _itemList = EquipManager::recover_get(_params.ref<EquipData>(), true).value_or(AwardRows{});
    attrList->setCount(countOf(_itemList));
}

void DEquipRecoverPanel::RenderListItem(int index, ui::Component& cell) {
    const std::vector<int>& row = _itemList.at(index);
    // A row {7, 20} draws item 7 with a count of 20.
    ItemRener::showItem(cell, row.at(0), NAME, row.at(1));
}

void DEquipRecoverPanel::onClickItem(ui::Component& cell) {
    PanelMgr::showItemTip(cell._key, false);
}

void DEquipRecoverPanel::onConfirm() {
    // On failure the panel stays open with its list unchanged; it hides and notifies the others
    // only after the piece has been taken apart.
    if (!EquipManager::op_recover(_params.ref<EquipData>(), _itemList, true, true)) return;
    hide();
    NotificationIDsMgr::send(ID_UpdateBodyEquip);
}

}  // namespace GameWorld::UI::Panel
