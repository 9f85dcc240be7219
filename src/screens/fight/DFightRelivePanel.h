#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Offers a knocked-down player a revive for gems or a video, while the fight stands still and a countdown runs.
/// Giving up, by the close button, the back key or the countdown, leads to the result.
class DFightRelivePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightRelivePanel";
    DFightRelivePanel() : BasePanel(NAME) {}

    /// Gives up, as the close button does; not while a video plays, which the key closes.
    void OnClosePanel() override;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    /// Shows the whole seconds left, or gives up once they are over.
    void onTimer();
    void onExit();
    void onAlive();
    void onAlive2();

    Handle<ui::Button> m_close;
    Handle<ui::Button> m_ok;
    Handle<ui::Button> m_ok2;
    Handle<ui::Text> m_time;
    /// 1 while the video revive cools down.
    Handle<ui::Controller> c1;
    /// 1 while the first-time hint shows.
    Handle<ui::Controller> c2;
    /// When the offer lapses, in real seconds since start.
    float _endTime = 0;
};

}  // namespace GameWorld::UI::Panel
