#pragma once

#include "screens/fight/DPosArrowPanel.h"

namespace GameWorld::UI::Panel {

/// A simpler arrow panel, opened only by name: the arrow image turns itself and follows the monster's position.
class PosArrowPanel : public DPosArrowPanel {
public:
    static constexpr const char* NAME = "PosArrowPanel";

    PosArrowPanel();

    void UpdatePosArrow() override;
};

}  // namespace GameWorld::UI::Panel
