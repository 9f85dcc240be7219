#pragma once

#include <cstdint>
#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The fighter's attribute sheet: every attribute of the equipment table's order that is above 0, with its value.
class RoleAttitudePanel : public BasePanel {
public:
    static constexpr const char* NAME = "RoleAttitudePanel";
    RoleAttitudePanel() : BasePanel(NAME) {}

    /// The attribute ids shown, in order: 100 × the entries of `EquipCfg::att_sort`.
    std::vector<int16_t> _data;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void RenderListItem(int index, ui::Component& row);

    Handle<ui::List> m_list;
};

}  // namespace GameWorld::UI::Panel
