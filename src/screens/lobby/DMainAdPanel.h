#pragma once

#include <map>
#include <vector>

#include "data/config/PlaceCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Component {
class MilkRender;
}

namespace GameWorld::UI::Panel {

/// The game's own advert, shown in place of a rewarded video that has not loaded: a carousel of the milk-tea skins
/// with a countdown. Closed after the countdown it pays the pending video's reward; closed before, it asks
/// `DMainAdMsgPanel` first.
class DMainAdPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DMainAdPanel";

    DMainAdPanel();

    /// The close button and the back key.
    void OnClosePanel() override;
    /// Opens the gift screen at its weekly gifts unless the first pack's first gift has been taken; its button
    /// "m_first".
    void OnOpenFristPanel();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void HandleNotification(int notify_id, const Value& arg) override;

private:
    /// The countdown, once a second.
    void OnTimer();
    /// The automatic page turn, once a second.
    void OnAdvChange();
    void OnUpdatePointShow();
    void renderPage(int index, ui::Component& page);
    void startTimers();
    void stopTimers();

    int _endTime = 0;     ///< seconds of countdown left
    int _closeTime = 3;   ///< ticks before the close button works
    int _time_close = 0;  ///< ticks counted toward it
    bool _iscanClose = false;
    /// The countdown ran out: the reward is due.
    bool _isRead = false;
    int _advtime = 0;  ///< seconds until the next automatic page turn
    const CfgList<PlaceCfg::C_p_privateAdv>* _privateAdv_cfgs = nullptr;
    std::map<int, Ref<MilkRender>> milkRenders;
    std::vector<Handle<ui::Button>> _pointBtns;

    Handle<ui::Button> close_btn;
    Handle<ui::Button> m_first;  ///< opens the gift screen
    Handle<ui::Controller> close_ctr;
    Handle<ui::Text> btn_lb;
    Handle<ui::Text> line1, line2, skinName;
    Handle<ui::List> n14;
};

}  // namespace GameWorld::UI::Panel
