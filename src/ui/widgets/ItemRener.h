#pragma once

#include <string_view>

#include "Game.h"
#include "platform/ui/Forward.h"

namespace GameWorld::GameScripts::Manager {
class EquipData;
}

namespace GameWorld::UI::Component {

/// Fills item cells, such as "ui://Common/Item", and red-dot badges. A cell may lack any of its parts.
class ItemRener {
public:
    /// The pages of a badge. `Count` and `Stock` show the number.
    enum Badge { Dot = 0, Count = 1, Stock = 2, Wearable = 5, New = 6 };
    static constexpr int kOwnStatus = -1;

    /// Shows `num` of an item, and keeps the id in the cell's `_key` as an `int16_t`. An unknown id changes nothing.
    /// `panel` is the name of the calling screen, `op` the page of the cell's "c1", and `status` forces its "status".
    static void showItem(ui::Component& obj, int id, std::string_view panel = {}, int num = 1, bool isEquipMark = false,
                         const Ref<EquipData>& equip = nullptr, bool isShowBody = false, int op = 0,
                         bool showtex = true, int status = kOwnStatus);
    /// Shows a piece of equipment, and keeps it in the cell's `_key`. Without a piece the cell is hidden.
    static void showItem(Handle<ui::Component> obj, const Ref<EquipData>& equip, std::string_view panel = {},
                         bool isShowBody = false, int op = 0);

    /// Shows a badge, such as "ui://Common/Red", or hides it when `num` is 0.
    static void showRed(Handle<ui::Component> c, int type, int num);
    static void playItemNumTrans(Handle<ui::Component> obj);
    /// Shows the name and icon of a fight talent on a button.
    static void showTal(Handle<ui::Component> obj, int idx);
};

}  // namespace GameWorld::UI::Component
