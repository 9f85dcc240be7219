#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The red flash of a hit: each opening flashes it once; the panel stays up until 1 s after it was last opened.
class DFightRedPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightRedPanel";

    DFightRedPanel();

    void onTimer();

protected:
    void OnShowed() override;
    void OnHided() override;
};

}  // namespace GameWorld::UI::Panel
