#pragma once

#include <array>

#include "data/config/CfgTypes.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The campaign's milestones: three around the next one to claim, its rewards and its claim button. They are claimed
/// in order, once each.
class DFightChapReward : public BasePanel {
public:
    static constexpr const char* NAME = "DFightChapReward";

    DFightChapReward() : BasePanel(NAME) {}

    void update();
    void renderAward(int index, ui::Component& cell);
    void onClickItem(ui::Component& cell);
    void onClickGet();

    std::array<Handle<ui::Component>, 3> _icon;
    Handle<ui::List> ItemList;
    /// The rows of the milestone shown, [item id, count] from row 0.
    const IntRows* _curAwd = nullptr;
    /// Its `_obj` holds the milestone's index.
    Handle<ui::Button> GetBtn;
    Handle<ui::Text> ConditionTxt;
    /// "RewardStatus": 0 reached, 1 still ahead.
    Handle<ui::Controller> c1;

protected:
    void CreateComponents() override;
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
