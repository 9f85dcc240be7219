#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Offers one unit of a tactical item, whose id is the parameter, for a video.
class DFightSupplyPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightSupplyPanel";
    DFightSupplyPanel() : BasePanel(NAME) {}

    /// Closes it, but not while its video plays.
    void OnClosePanel() override;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void onRecrive();

    int16_t item_ID = 0;
    Handle<ui::Image> item;
    Handle<ui::Text> itemName;
    Handle<ui::Text> itemDes;
    Handle<ui::Button> receiveBtn;
};

}  // namespace GameWorld::UI::Panel
