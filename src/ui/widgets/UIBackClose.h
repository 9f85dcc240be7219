#pragma once

#include "Game.h"
#include "platform/scene/Component.h"

namespace GameWorld::UI::Component {

/// Lets the back key close the front panel in the middle of the screen. The launcher scene carries the only one.
class UIBackClose : public platform::Component {
private:
    void onUpdate() override;
    static void closePanel(const std::string& panelName);
};

}  // namespace GameWorld::UI::Component
