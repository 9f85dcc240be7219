#pragma once

#include "screens/fight/FightEndScreen.h"

namespace GameWorld::UI::Panel {

/// Ends a lost stage. The player keeps what was picked up: it is granted and listed, with the waves cleared and the
/// level bar. Closing it, by its button or the back key, leaves the fight.
class DFightDefeatPanel : public FightEndScreen {
public:
    static constexpr const char* NAME = "DFightDefeatPanel";
    DFightDefeatPanel() : FightEndScreen(NAME) {}

    void OnClosePanel() override { onClose(); }

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void enableClose() override;
    void update();
    void fitKept();
    void RenderListItem(int index, ui::Component& cell);
    void onClickItem(ui::Component& cell);
    void onClose();

    Handle<ui::List> rewardlist;
    Handle<ui::Button> closebtn;
    Handle<ui::Text> m_wave;
    Handle<ui::Text> m_chapter;
    Handle<ui::Text> m_people;
    Handle<ui::Transition> t3;
};

}  // namespace GameWorld::UI::Panel
