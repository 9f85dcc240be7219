#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::Manager {
class EquipData;
}

namespace GameWorld::UI::Component {
class DTextField;
class ModelRender2;
}  // namespace GameWorld::UI::Component

namespace GameWorld::UI::Panel {

/// The equipment tab of the main menu: the player's model with the worn weapon, the body slots, the score, and one
/// scrolling bag of every piece and then every stackable item. Only the cells in view are placed, from two pools.
class EquipmentMainPanel : public BasePanel {
public:
    static constexpr const char* NAME = "EquipmentMainPanel";
    EquipmentMainPanel()
        : BasePanel(NAME, {ID_UpdateBagItem, ID_AddBagItem, ID_UpdateBagItem2, ID_UpdateBodyEquip, ID_UpdatePlayerAtt,
                           ID_SelectEquip, ID_UpdateAllData, ID_AddBodyEquip, ID_UpdatePowerChange}) {}

    /// The height of one bag row.
    static constexpr int IconHeight = 215;
    /// Body slots 0 to 6 hold item types 101 to 107; 50 is a second weapon slot, 51 a second one for type 106.
    static constexpr int kBodySlots = 7;
    static constexpr int kSecondWeaponSlot = 50;
    static constexpr int kSecondTrinketSlot = 51;

    /// The bag piece that waits for the player to choose one of its two slots.
    Ref<EquipData> m_select;
    /// 1 sorts the pieces by type first, 0 by quality first.
    int m_sortType = 1;
    /// The item section's ids in display order.
    std::vector<int16_t> itemList;
    /// The cells placed in each section by position (an entry may be empty), and the row backgrounds by row.
    std::vector<Handle<ui::Component>> _equipIcon, _goodIcon;
    std::map<int, Handle<ui::Component>> _equipBg, _goodBg;
    /// The least height of the bag, measured when shown.
    int minBagHeight = 0;
    /// The weapon model now shown; 0 for none.
    int weapon_res = 0;

    /// Rebuilds the bag: sorts the items and the player's pieces, and places what is in view.
    void refresh();
    /// Places the rows in view; runs on every scroll.
    void showList();
    void updateBodyEquip();
    void updateAtt(bool counting);
    void updateRed();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    void showModel();
    void showModel2(int res);
    void onModelComplete();
    void changeSort();
    /// Places one section's rows between `start` and `end`, and answers where the section ends.
    int showIcon(bool equipSection, int rows, int top, int start, int end, std::vector<Handle<ui::Component>>& icons,
                 std::map<int, Handle<ui::Component>>& backgrounds);
    /// The bag piece that the running guide points at, or none.
    Ref<EquipData> findGuideEquip() const;
    bool onEquipSort(const Ref<EquipData>& a, const Ref<EquipData>& b) const;
    static bool onItemSort(int16_t a, int16_t b);
    void startChoice(const Ref<EquipData>& equip);
    void highlightSlot(int slot);

    void onClickItem(ui::TouchEvent& touch);
    void onBodyEquip(ui::TouchEvent& touch);
    void onWeapClick(ui::TouchEvent& touch);
    void onMaskClick();
    void onMore();
    void onRecover();
    void onBagUp();
    void onChangeSort();
    void OpenIncomePanelClick();

    Handle<ui::Component> _bgScroll, bag, m_itemTitle;
    Handle<ui::Button> MoreBtn;
    Handle<DTextField> m_score;  ///< the title of "MoreBtn", which counts
    Handle<ui::Text> m_value;
    Handle<ui::Transition> m_valueT0, _newT0;
    Handle<ui::Button> Btn1, BagBtn, m_sortBtn, income_btn;
    Handle<ui::Controller> combine_remind;
    Handle<ui::Component> Mask0;
    Handle<ui::Image> model;
    std::array<Handle<ui::Button>, kBodySlots> _body;
    std::array<Handle<ui::Controller>, kBodySlots> _bodyCon;
    std::array<Handle<ui::Component>, kBodySlots> _bodyCom;
    Handle<ui::Button> Equip50, Equip51;
    Handle<ui::Controller> Equip50Con, Equip51Con;
    Handle<ui::Component> Equip50Com, Equip51Com;
    /// The player, the weapon in hand, and the backdrop.
    Ref<ModelRender2> _model, _model2, _model3;
};

}  // namespace GameWorld::UI::Panel
