#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A short line about an outright kill.
class DShootHeadPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DShootHeadPanel";

    DShootHeadPanel();

    void onTimer();

protected:
    void CreateComponents() override;
    void OnShowed() override;

private:
    Handle<ui::Text> anger;
};

}  // namespace GameWorld::UI::Panel
