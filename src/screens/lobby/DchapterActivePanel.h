#pragma once

#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The ladder of one-time awards for lifetime activity points, opened from the daily tab's activity bar.
class DchapterActivePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DchapterActivePanel";
    DchapterActivePanel() : BasePanel(NAME) {}

    /// The bar's fill, 0 to 100 (negative below the first award), for lifetime points against awards `v` of 1 .. n.
    static float barValue(int points, const std::vector<int>& v);

private:
    void CreateComponents() override;
    void OnShowed() override;

    void refresh();
    void renderItem(int index, ui::Component& item);
    void onClickAwd(ui::TouchEvent& touch);
    void onClickCell(ui::TouchEvent& touch);

    Handle<ui::Text> m_value;
    Handle<ui::ProgressBar> m_pro;
    Handle<ui::List> m_list;
    Handle<ui::List> m_list2;
};

}  // namespace GameWorld::UI::Panel
