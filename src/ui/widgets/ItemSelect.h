#pragma once

#include <vector>

#include "data/player/EquipData.h"
#include "platform/core/OrderedMap.h"
#include "platform/ui/Forward.h"

namespace GameWorld::UI::Component {

/// Lets the player pick materials from a list of cells such as "ui://Common/SelectItem".
class ItemSelect : public Shared {
public:
    /// Which screen hears of each change.
    enum SelectType { Nobody = 0, StarMaterials = 1, RecoverMaterials = 2 };

    ItemSelect(std::vector<Value> itemList, ui::List& list);

    /// Each row is an `EquipData` or an `int16_t` item id. Call `refresh` after changing it.
    std::vector<Value> _itemList;
    int selectType = Nobody;
    /// The most pieces that may be selected; 0 for any number.
    int _needEquipNum = 0;

    /// The selected count of each item, and the selected pieces.
    OrderedMap<int16_t, int> _select;
    std::vector<Ref<EquipData>> _selectEquip;

    void Clear();
    /// Cuts the selections down to what the player still owns, and redraws.
    void refresh();

private:
    void RenderListItem(int index, ui::Component& cell);
    void clickItem(ui::TouchEvent& click);
    int selectedCount(const Value& row) const;
    void setSelectedCount(const Value& row, int count);
    void showSelection(const Value& row, ui::Component& cell) const;

    Handle<ui::List> Baglist;
};

}  // namespace GameWorld::UI::Component
