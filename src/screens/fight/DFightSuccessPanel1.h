#pragma once

#include <array>

#include "screens/fight/FightEndScreen.h"

namespace GameWorld::UI::Panel {

/// The victory screen of a special stage. Nothing is paid until the player claims, plainly or multiplied by a video.
/// Closing it leaves the fight.
class DFightSuccessPanel1 : public FightEndScreen {
public:
    static constexpr const char* NAME = "DFightSuccessPanel1";
    static constexpr int kSlots = 5;

    DFightSuccessPanel1() : FightEndScreen(NAME) {}

    /// Grants the result, multiplied by the stage's factor when `awdmul` is 1. Once in a showing.
    void UpdateData(int awdmul);
    /// Before a claim, once it is allowed, the back key makes the normal claim.
    void OnClosePanel() override;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void enableClose() override;
    void UpdateAWD(int awdmul);
    void ShowRewards();
    void ItemTip(int index);
    void onMultiply();
    void onNormal();

    Handle<ui::Controller> m_star;
    Handle<ui::Transition> t0, t2;
    Handle<ui::Image> texLoader;
    std::array<Handle<ui::Component>, kSlots> arrCom;
    Handle<ui::Button> multiplyBtn;
    Handle<ui::Text> multiplyText;
    Handle<ui::Button> normalBtn;
    /// The claim of this showing has been made.
    bool claimed = false;
    bool canClaim = false;
};

}  // namespace GameWorld::UI::Panel
