#pragma once

#include <array>
#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::Manager {
class EquipData;
}

namespace GameWorld::UI::Panel {

/// Lists the pieces that can be combined now and lets the player choose three of one item id. The combination itself
/// is the evolution screen's.
class EquipmentCombiePanel : public BasePanel {
public:
    static constexpr const char* NAME = "EquipmentCombiePanel";
    EquipmentCombiePanel() : BasePanel(NAME, {ID_UpdateBagItem}) {}

    static constexpr int kChoice = 3;

    /// The pieces listed.
    std::vector<Ref<EquipData>> itemList;
    /// The chosen pieces; the first decides the item id of the others.
    std::vector<Ref<EquipData>> _select;

    void refresh();
    void updateItem();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    void RenderListItem(int index, ui::Component& cell);
    void onClickItem(ui::Component& cell);
    /// A tap on a selection slot: slot 0 clears the whole choice, another removes its piece.
    void onComibeItem(ui::TouchEvent& touch);
    void onTab();
    void onItemNumChange();
    void onItemDown();
    void onItemUp();
    /// Combines the three chosen pieces into the first, by the evolution's rules, and shows the result.
    void onCombie();

    Handle<ui::List> Baglist;
    Handle<ui::Controller> c1;
    Handle<ui::Button> CombieBtn;
    Handle<ui::Text> m_count, m_itemNum;
    std::array<Handle<ui::Button>, kChoice + 1> _body;
    std::array<Handle<ui::Button>, kChoice> _itemCom;
    Handle<ui::Button> _itemTarget;
    Handle<ui::Slider> m_itemSlider;
    Handle<ui::Controller> m_itemControl;
};

}  // namespace GameWorld::UI::Panel
