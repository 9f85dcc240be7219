#pragma once

#include <array>
#include <vector>

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Opens when the fight's own level rises: three skill buttons, a refresh and the skill combinations. Picking and
/// refreshing do nothing yet.
class DLevelUpPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DLevelUpPanel";
    DLevelUpPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void onGetSkill() {}
    void clickRefresh() {}
    void onRefresh() {}
    void RenderListItem(int /*index*/, ui::Component& /*cell*/) {}
    /// A cell that holds a combination opens its tip.
    void onClickItem(ui::Component& cell);

    std::array<Handle<ui::Button>, 3> _skill;
    Handle<ui::Button> m_refresh;
    Handle<ui::Text> m_refCount;
    Handle<ui::List> m_list2;
    std::vector<int> _rndTalent;
};

}  // namespace GameWorld::UI::Panel
