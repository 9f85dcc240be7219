#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The tip at the top while a mine deployment is being chosen.
class DTipTop2 : public BasePanel {
public:
    static constexpr const char* NAME = "DTipTop2";

    DTipTop2();
};

}  // namespace GameWorld::UI::Panel
