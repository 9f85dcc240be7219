#pragma once

#include <vector>

#include "screens/fight/FightEndScreen.h"

namespace GameWorld::UI::Panel {

/// Freezes the fight and shows its talents and objectives, with the sound, vibration and joystick switches. The player
/// goes on or leaves the fight.
class DFightPausePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightPausePanel";
    DFightPausePanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    /// Also when the fight's exit or the app's return hides it.
    void OnHide() override;
    void UpdateTaskCondition();
    void RenderTaskListItem(int index, ui::Component& cell);
    void RenderListItem(int index, ui::Component& cell);
    void onStart();
    void onMusic();
    void onShock();
    void onJoyStickClick();
    void onExit();
    void onOk();

    Handle<ui::Button> ContinueBtn;
    Handle<ui::Button> GoMainBtn;
    /// Selected: music off.
    Handle<ui::Button> MusicBtn;
    /// Selected: vibration off.
    Handle<ui::Button> ShockBtn;
    /// Selected: joystick shown.
    Handle<ui::Button> joystickBtn;
    Handle<ui::List> t_list;
    Handle<ui::List> m_list;

    std::vector<int> m_talent;
    FightObjectives objectives;
};

}  // namespace GameWorld::UI::Panel
