#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Tells about equipment. Its parameter is an `EquipData` or an `int16_t` item id.
class DItemTipPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DItemTipPanel";
    DItemTipPanel() : BasePanel(NAME) {}

    /// It was opened from the bag.
    static inline bool m_isBag = false;
};

}  // namespace GameWorld::UI::Panel
