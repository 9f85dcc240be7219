#pragma once

#include "data/config/CfgTypes.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The lobby's home and the main menu's first tab: a see-through scroll area over the chapter map, whose scrolling
/// moves the map's camera along its path, and the buttons round it (star rewards, tasks, settings, the two gun
/// collections, sign-in, gift packs, the lucky roll), each with its red dot or progress.
class DFightEnter : public BasePanel {
public:
    static constexpr const char* NAME = "DFightEnter";
    DFightEnter();

private:
    void CreateComponents() override;
    /// The whole show sequence; `ID_UpdateChapterMap` runs it again.
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

    /// The map has loaded, or was only refreshed.
    void onSceneLoaded();
    /// Scrolls, animated, to the next level to play.
    void onDelayMove();
    /// Sets the scroll area and the map camera to where the player should be.
    void resetPos();
    /// The player's scrolling moves the map camera with it.
    void onScroll();
    /// Sets the scroll area to a level at once, with the camera following.
    void scrollToLevel(int level);
    void setScrollEnabled(bool enabled);
    /// The star reward button: the first claimable reward of any chapter, else the chapter on view's next goal.
    void updateStar();
    void showRewardHighlight();
    void removeRewardHighlight();
    void updateTaskRed();
    void updateColl();
    void updateColl1();
    void updateSigninRed();
    void updateGiftRed();
    void UpdateRollBtnShow();

    /// Shifts the map's labels out from under the side columns and in from the screen's edges, as the map scrolls them
    /// there; one with no room between the columns, or reaching under the tab bar, hides.
    void keepLabelsClearOfTheSides();
    void releaseLabels();

    void onChapterReward();
    void onTask();
    void onSetting();
    void onColl();
    void onColl1();
    void onSignin();
    void onGift();
    void onRoll();

    Handle<ui::Component> m_scroll;
    Handle<ui::Component> sideL, sideR;
    Handle<ui::Button> ChapterReward;
    Handle<ui::Controller> ChapterRewardStatus;
    Handle<ui::Graph> m_model;
    Handle<ui::Button> m_task;
    Handle<ui::Controller> m_taskRed;
    Handle<ui::Button> n37;
    Handle<ui::Button> n11;
    Handle<ui::ProgressBar> n11Bar;
    Handle<ui::Button> n43;
    Handle<ui::ProgressBar> n43Bar;
    Handle<ui::Button> m_qiandao;
    Handle<ui::Component> m_qiandaoRed;
    Handle<ui::Button> m_libao;
    Handle<ui::Component> m_libaoRed;
    Handle<ui::Button> n42;
    Handle<ui::Text> n14;
    Handle<ui::Controller> n42Cooling;
    Handle<ui::Component> n42Red;

    /// Until the first show of the run.
    static inline bool _gc = true;
    /// The star reward's 3D highlight, only while a reward can be claimed.
    Ref<ModelRender> _model;
};

}  // namespace GameWorld::UI::Panel
