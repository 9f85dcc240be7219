#pragma once

#include <vector>

#include "data/config/PlaceCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The income screen's breakdown: with the int 1 the income per minute of every planted plot, with any other the
/// plots' drop values and what the mystery gift can hold.
class DPlaceAttPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceAttPanel";
    DPlaceAttPanel() : BasePanel(NAME) {}

    /// The pages of "c1".
    enum View { kIncome, kGift };

    Handle<ui::List> m_list, m_list2;
    Handle<ui::Controller> c1;
    /// The gift library shown.
    const PlaceCfg::C_p_gift_lib* m_item = nullptr;
    /// The planted plots shown, in the player record's order.
    std::vector<int> _fruit;
    /// Never bound.
    Handle<ui::Button> GetBtn;

    void fitFrame();
    void RenderListItem(int index, ui::Component& item);
    void RenderListItem2(int index, ui::Component& item);
    void onClickItem(ui::Component& item);

private:
    void CreateComponents() override;
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
