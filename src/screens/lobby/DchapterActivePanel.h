#pragma once

#include <set>
#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The ladder of one-time awards for lifetime activity points, opened from the daily tab's activity bar.
class DchapterActivePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DchapterActivePanel";
    DchapterActivePanel() : BasePanel(NAME) {}

    /// The bar's fill, up to 100, for lifetime points against the awards' `v`, the first award's at 0. The awards sit
    /// at equal steps along the bar; below the first one it is negative, which shows empty.
    static float barValue(int points, const std::vector<int>& v);

private:
    void CreateComponents() override;
    void OnShowed() override;

    void refresh();
    void renderItem(int index, ui::Component& item);
    void onClickAwd(ui::TouchEvent& touch);
    void onClickCell(ui::TouchEvent& touch);

    /// Buttons and cells whose click is bound: each is bound on its first render only.
    std::set<const ui::Object*> _bound;

    Handle<ui::Text> m_value;
    Handle<ui::ProgressBar> m_pro;
    Handle<ui::List> m_list;
    Handle<ui::List> m_list2;
};

}  // namespace GameWorld::UI::Panel
