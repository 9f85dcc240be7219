#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The strip over the lobby: stamina with its refill countdown, the level with its experience, gold and gems. It also
/// plays the stamina that a starting fight takes.
class DMainTopPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DMainTopPanel";

    DMainTopPanel();

    void updatePower();
    void updateLv();
    void updateMoney1();
    void updateMoney2();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    /// Counts down to the next stamina point, once a second while below the cap.
    void onTimer();
    void playCost(int cost);
    /// Gold at once, or counting from the number on show.
    void showGold(bool counting);
    void onClickPower();
    void onClickMoney1();
    void onClickMoney2();
    void onTouchBegin(ui::TouchEvent& event);
    /// Hides what the map's panels show while it lies under the bar, as the map scrolls it up there.
    void hideLabelsUnderTheBar();
    /// Bought stamina past the cap reads as a bonus, in its own colour, not as a count gone wrong.
    void showPowerAs(int power);
    void showLabelsAgain();

    Handle<ui::Button> m_power;
    Handle<ui::ProgressBar> powerBar;               ///< "n42"
    Handle<ui::Controller> powerLook;               ///< "bonus" of the bar: page 1 past the cap
    Handle<ui::Text> costText;                      ///< "n46"
    Handle<ui::Transition> boughtTrans, costTrans;  ///< "t0", "t1"
    Handle<ui::Text> countdown;                     ///< "n48"
    Handle<ui::ProgressBar> m_lvPro;
    Handle<ui::Text> levelText;       ///< "LevelTxt"
    Handle<ui::Object> maxLevelMark;  ///< "Txt"
    Handle<ui::Button> m_money1, m_money2;
    /// A `DTextField` once the game has loaded.
    Handle<ui::Text> goldText;
};

}  // namespace GameWorld::UI::Panel
