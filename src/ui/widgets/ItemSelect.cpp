/*
 * Keeps what the player has picked, items by count in `_select` and pieces in `_selectEquip`, and
 * draws it into the cells of a list. A cell holds the index of its row in `_obj`, so a click can
 * find the row again, and the `_key` of the clicked button tells adding from taking away. Each
 * click changes the selection through `setSelectedCount`, redraws that one cell and notifies the
 * screen that `selectType` names.
 */
#include "ui/widgets/ItemSelect.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Component {
namespace {

// The `_key` of a cell's two buttons.
constexpr int kAddButton = 1;
constexpr int kMinusButton = 2;

/// The pages of a cell's "c1".
enum Page { Unselected = 0, Counted = 1, Ticked = 2 };

bool isEquipment(const Value& row) {
    // A row given as an item id can be equipment too. It then counts as a single thing, though it
    // is kept in `_select` like any item.
    return row.ref<EquipData>() || GlobalFunction::isEquip(row.as<int16_t>());
}

int ownedCount(const Value& row) {
    return isEquipment(row) ? 1 : PlayerManager::getItemNum(row.as<int16_t>());
}

}  // namespace

ItemSelect::ItemSelect(std::vector<Value> itemList, ui::List& list) : _itemList(std::move(itemList)), Baglist(list) {
    list.itemRenderer = {this, &ItemSelect::RenderListItem};
}

void ItemSelect::Clear() {
    _select.clear();
    _selectEquip.clear();
}

void ItemSelect::refresh() {
    // The map is emptied into a temporary and filled again, since `setSelectedCount` may erase
    // entries. With 5 picked and 3 left the count becomes 3; with none left the item drops out.
    for (const auto& [id, count] : std::exchange(_select, {})) {
        setSelectedCount(id, std::min(count, PlayerManager::getItemNum(id)));
    }
    std::erase_if(_selectEquip,
                  [&](const Ref<EquipData>& piece) { return std::ranges::count(_itemList, Value(piece)) == 0; });
    Baglist->setCount(countOf(_itemList));
}

void ItemSelect::RenderListItem(int index, ui::Component& cell) {
    if (index >= countOf(_itemList)) return;
    const Value& row = _itemList[index];
    cell._obj = index;

    ui::Component& container = cell.child<ui::Component>("container");
    if (const Ref<EquipData> piece = row.ref<EquipData>()) {
        ItemRener::showItem(container, piece);
    } else {
        // The count of 0 hides the number inside the container, because `showSelection` writes the
        // numbers into "txt".
        ItemRener::showItem(container, row.as<int16_t>(), {}, 0);
    }
    showSelection(row, cell);

    // Must come after `showItem`, which has stored the item in this same `_key`; `clickItem`
    // expects the button's number there.
    container._key = kAddButton;
    container.onClick.set(this, &ItemSelect::clickItem);
    if (const Handle<ui::Button> minus = cell.findChild<ui::Button>("n5")) {
        minus->_key = kMinusButton;
        minus->onClick.set(this, &ItemSelect::clickItem);
    }
}

void ItemSelect::clickItem(ui::TouchEvent& click) {
    ui::Component& cell = *click.sender->owner();
    const int index = cell._obj.as<int>();
    if (index >= countOf(_itemList)) return;

    const Value& row = _itemList[index];
    const int selected = selectedCount(row);
    const bool isFull = _needEquipNum > 0 && countOf(_selectEquip) >= _needEquipNum;
    // Clicking selected equipment again puts it back, whereas another item counts up: with 3
    // owned, four clicks give 1, 2, 3 and 3.
    if (click.sender->_key.as<int>() == kMinusButton || (selected > 0 && isEquipment(row))) {
        setSelectedCount(row, selected - 1);
    } else if (selected > 0) {
        setSelectedCount(row, std::min(selected + 1, ownedCount(row)));
    } else if (isFull && row.ref<EquipData>()) {
        PanelMgr::showTip(GlobalConfigManager::getContent("equip_23"));
        return;
    } else {
        setSelectedCount(row, 1);
    }
    showSelection(row, cell);

    if (selectType == StarMaterials) NotificationIDsMgr::send(NotificationIDs::ID_EquipStarMat);
    if (selectType == RecoverMaterials) NotificationIDsMgr::send(NotificationIDs::ID_EquipRecoverMat);
}

int ItemSelect::selectedCount(const Value& row) const {
    const Ref<EquipData> piece = row.ref<EquipData>();
    return piece ? static_cast<int>(std::ranges::count(_selectEquip, piece)) : valueOr(_select, row.as<int16_t>());
}

void ItemSelect::setSelectedCount(const Value& row, int count) {
    if (const Ref<EquipData> piece = row.ref<EquipData>()) {
        // Erased first in either case, so a piece never stands in the list twice.
        std::erase(_selectEquip, piece);
        if (count > 0) _selectEquip.push_back(piece);
    } else if (count > 0) {
        _select[row.as<int16_t>()] = count;
    } else {
        _select.erase(row.as<int16_t>());
    }
}

void ItemSelect::showSelection(const Value& row, ui::Component& cell) const {
    const Handle<ui::Object> label = cell.findChild("txt");
    const int selected = selectedCount(row);
    Page page = Unselected;
    // Without a label to explain the tick, selected equipment uses the counted page as well.
    if (selected > 0) page = label && isEquipment(row) ? Ticked : Counted;
    cell.controller("c1").setPage(page);

    if (!label) return;
    const int owned = ownedCount(row);
    label->setText(page == Counted ? formatText("{0}/{1}", selected, owned) : std::to_string(owned));
}

}  // namespace GameWorld::UI::Component
