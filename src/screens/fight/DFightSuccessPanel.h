#pragma once

#include "screens/fight/FightEndScreen.h"

namespace GameWorld::UI::Panel {

/// Ends a won stage: pays everything the stage gives in one grant, and shows the rewards, the stars, the objectives
/// and the level bar. Closing it leaves the fight.
class DFightSuccessPanel : public FightEndScreen {
public:
    static constexpr const char* NAME = "DFightSuccessPanel";
    DFightSuccessPanel() : FightEndScreen(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void enableClose() override;
    /// Assembles the rewards, grants them and saves.
    void update();
    void RenderListItem(int index, ui::Component& cell);
    /// The address of the cell for a row: heads and collection pieces have their own.
    std::string getItemName(int index) const;
    void onClickItem(ui::Component& cell);
    void onClaim();

    Handle<ui::Controller> m_star;
    Handle<ui::Transition> t0, t2;
    Handle<ui::List> rewardlist;
    Handle<ui::List> conditionlist;
    Handle<ui::Button> getBtn;
    Handle<ui::Text> m_people;
    Handle<ui::Text> m_chapter;

    FightObjectives objectives;
    /// The collection piece on show, 0 when none.
    int _collId = 0;
};

}  // namespace GameWorld::UI::Panel
