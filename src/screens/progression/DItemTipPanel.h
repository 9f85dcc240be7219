#pragma once

#include <optional>
#include <vector>

#include "data/config/CfgTypes.h"
#include "platform/core/OrderedMap.h"
#include "ui/BasePanel.h"

namespace GameWorld::GameScripts::Manager {
class EquipData;
struct ItemData;
}  // namespace GameWorld::GameScripts::Manager

namespace GameWorld::UI::Panel {

/// Tells about equipment. Its parameter is an `EquipData` or an `int16_t` item id. For an owned piece it also levels
/// it up, wears or swaps it, and sends it to recycling.
class DItemTipPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DItemTipPanel";
    DItemTipPanel() : BasePanel(NAME, {ID_ResetEquipLv}) {}

    /// It was opened from the bag.
    static inline bool m_isBag = false;

    /// Row codes of the attribute list besides attribute ids.
    enum RowCode {
        kFireSpeed = 10000,
        kMagazine = 20000,
        kNextNewAttribute = 30000,
        kOwnSkill = 40000,
        kNextSkill = 50000,
    };

    /// The piece shown; empty when the parameter is an item id.
    Ref<EquipData> equip;
    const ItemData* item = nullptr;
    std::vector<int> _attList;
    /// The attributes at the piece's level and at the next; `next_att` is empty for an id or at the top level.
    std::optional<OrderedMap<int, int>> cur_att, next_att;
    /// Skill rows of this item and of the first item along its evolution line that has one.
    const IntRows* cur_skill = nullptr;
    const IntRows* next_skill = nullptr;
    /// The first attribute gained along the evolution line, its value, and the item that brings it.
    int _newAttType = 0;
    int _newAttValue = 0;
    const ItemData* _newItem = nullptr;
    /// The item along the line that first has a skill.
    const ItemData* _newItem2 = nullptr;
    /// The list is being redrawn right after a level-up.
    bool _isLv = false;
    /// The player's score before the first level-up of this showing; 0 before one.
    int _oldPower = 0;

    void onLv();
    void onUse();
    void onRecover();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    void update();
    void showButtons(int level);
    void collectRows();
    void followEvolutionLine();
    void showCost();
    void fitFrame();
    void RenderListItem(int index, ui::Component& row);
    void onLvEnd();

    Handle<ui::Button> m_use, LvUpBtn;
    Handle<ui::Component> m_useBadge, m_lvBadge;  ///< the "n5" of each
    Handle<ui::Text> m_lvMoney;                   ///< "title2" of "LvUpBtn"
    Handle<ui::Controller> m_lvC1;                ///< "c1" of "LvUpBtn"
    Handle<ui::Text> m_pt, m_name, m_class, m_qua;
    Handle<ui::Component> ItemIcon;
    Handle<ui::Component> m_frame;   ///< the dialog that holds it all
    Handle<ui::Component> m_blocks;  ///< "n60"
    Handle<ui::Component> attCon;    ///< "n60.att"
    Handle<ui::List> att1;           ///< its list "n5"
    Handle<ui::Component> m_matCon;
    Handle<ui::Component> m_lvIcon;
    Handle<ui::Text> m_matNum, m_matName;
    Handle<ui::Controller> m_matC1;
    Handle<ui::Controller> m_c1;
    Handle<ui::Button> m_recover;  ///< "n46"
    Handle<ui::Transition> m_t1;   ///< the level-up
    float m_matConHeight = 0;      ///< as designed
};

}  // namespace GameWorld::UI::Panel
