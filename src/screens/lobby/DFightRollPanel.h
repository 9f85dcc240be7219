#pragma once

#include <vector>

#include "data/config/ChapterAwards.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The lucky roll: a wheel of six prizes, spun by watching a video a few times a day with a wait between spins.
/// `RollManager` draws the segment; this turns the wheel to it, pays the prize and counts the spin.
class DFightRollPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightRollPanel";
    DFightRollPanel();

private:
    void CreateComponents() override;
    void OnShowed() override;
    /// Pays a segment drawn for this spin, if the spin's end has not paid it yet.
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    /// The six segments and their prizes.
    void UpdateRollPanel();
    /// Spins left, or the countdown to the end of the day when none are.
    void UpdateNum();
    void OnTimer();
    void UpdateBtnState();
    /// Turns the wheel to a segment.
    void ShowReward(int index);
    /// The spin's end: shows, pays and counts the prize.
    void OnPlayEnd();
    /// Flies gold and gems from the segment, then adds the prize.
    void giveLater();
    /// Adds the prize shown, once.
    void give();
    void onClickRoll();
    void onClickClose() override;

    Handle<ui::Component> n0;
    Handle<ui::Transition> t0;
    std::vector<Handle<ui::Component>> items;
    Handle<ui::Text> num_lb;
    Handle<ui::Button> btn;
    Handle<ui::Controller> c1;
    Handle<ui::Text> n21;
    Handle<ui::Button> close_btn;

    std::vector<const C_c_rollreward*> _rewards;
    /// The segment drawn for the spin under way; 0 for none.
    int _index = 0;
    /// A video or a spin is under way.
    bool _isPlaying = false;
    /// Seconds left in the day, once the spins are used up.
    int _endTime = 0;
    /// The prize shown and not yet added; 0 for none.
    int _payId = 0, _payCount = 0;
};

}  // namespace GameWorld::UI::Panel
