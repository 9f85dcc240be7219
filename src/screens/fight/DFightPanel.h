#pragma once

#include <array>

#include "data/GlobalFunction.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The heads-up display of a fight.
class DFightPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightPanel";

    /// The tactical slots. Each button's `_obj` is the item id in it.
    std::array<GlobalFunction::TacticalButton, 3> m_tempItem;
};

}  // namespace GameWorld::UI::Panel
