#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The income boost that videos pay for: the videos left of five, the time that it still runs, and the button that
/// asks for a video.
class DPlaceAdvPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceAdvPanel";
    DPlaceAdvPanel() : BasePanel(NAME, {ID_VideoSuc}) {}

    Handle<ui::Text> Time;
    Handle<ui::ProgressBar> m_pro;
    Handle<ui::Button> GetBtn;
    Handle<ui::Controller> _control;
    Handle<ui::Text> m_count;
    /// `adv_num` when it was shown.
    int _advCount = 0;

    void update();
    void onTimer();
    void onGet();

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;
};

}  // namespace GameWorld::UI::Panel
