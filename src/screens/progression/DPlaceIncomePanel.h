#pragma once

#include <optional>

#include "data/player/AwardRows.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Pays out what the shop has earned, plainly or at half as much again after a video.
class DPlaceIncomePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceIncomePanel";
    DPlaceIncomePanel();

    /// Set on every show: the planting lesson runs, so the video button pays the bonus without a video. The reward
    /// screen clears it when the lesson's first income has been paid, and then tells the lesson's talk.
    static inline bool _guide = false;

    /// The hang income and the gifts, as they were when it was shown.
    int m_money = 0;
    std::optional<AwardRows> _awd;

    /// Gold a minute from all the plots, as the screen shows it.
    static int incomePerMinute();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    void update();
    void onTimer();
    void onCD();
    void updateSkin();
    void RenderListItem(int index, ui::Component& item);
    void onGet();
    void onGetVideo();
    void onAtt1();
    void onAtt2();
    void onSkin();
    void onItem(ui::Component& item);

    Handle<ui::Text> Income, m_time, m_time2, m_credit;
    Handle<ui::Button> GetBtn, GetBtn2;
    Handle<ui::Object> videoMark, skinRed;
    Handle<ui::List> m_list;
    Handle<ui::Image> n34;
    Handle<ui::Controller> c1;
};

}  // namespace GameWorld::UI::Panel
