#pragma once

#include <array>

#include "ui/BaseTabPanel.h"

namespace GameWorld::UI::Panel {

/// A host of tabs about one piece, which its table row names. An int parameter picks the tab; with an `EquipData` the
/// first tab's badge tells whether the piece can be levelled.
class DEquipPanel : public BaseTabPanel {
public:
    static constexpr const char* NAME = "DEquipPanel";
    DEquipPanel() : BaseTabPanel(NAME, {ID_EquipLvSuc, ID_EquipStarSuc}) {}

    /// The badges "n4" of the tab buttons "TableBtn1" and "TableBtn2".
    std::array<Handle<ui::Component>, 2> TipTag;

    void updateRed();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    Handle<ui::Button> TableBtn2;
    Handle<ui::Controller> c2;
};

}  // namespace GameWorld::UI::Panel
