#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The warning before a wave, which brings the wave in 2 s later.
class DFightWarnPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightWarnPanel";

    DFightWarnPanel();

    void onTimer();

protected:
    void CreateComponents() override;
    void OnShowed() override;

private:
    Handle<ui::Text> m_num;
    Handle<ui::Component> m_bg;
};

}  // namespace GameWorld::UI::Panel
