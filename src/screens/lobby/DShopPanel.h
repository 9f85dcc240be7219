#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The shop tab of the main menu.
class DShopPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DShopPanel";

    /// The section that the next show scrolls to: 1 gold, 2 gems, 0 none.
    static inline int _scrollType = 0;
};

}  // namespace GameWorld::UI::Panel
