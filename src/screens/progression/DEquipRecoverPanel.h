#pragma once

#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Recovery: shows what taking a piece apart gives back, and takes it apart on confirmation. Its parameter is the
/// `EquipData`.
class DEquipRecoverPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DEquipRecoverPanel";
    DEquipRecoverPanel() : BasePanel(NAME) {}

    /// The refund as rows [item id, count], computed when shown.
    std::vector<std::vector<int>> _itemList;

    void updateItem();

private:
    void CreateComponents() override;
    void OnShowed() override { updateItem(); }

    void RenderListItem(int index, ui::Component& cell);
    void onClickItem(ui::Component& cell);
    void onConfirm();

    Handle<ui::List> attrList;
};

}  // namespace GameWorld::UI::Panel
