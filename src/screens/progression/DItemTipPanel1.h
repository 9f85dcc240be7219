#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Tells about a plain item. Its parameter is the `int16_t` item id.
class DItemTipPanel1 : public BasePanel {
public:
    static constexpr const char* NAME = "DItemTipPanel1";
    DItemTipPanel1() : BasePanel(NAME) {}

    /// It was opened from the bag.
    static inline bool m_isBag = false;
};

}  // namespace GameWorld::UI::Panel
