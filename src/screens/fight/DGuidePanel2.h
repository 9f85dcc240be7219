#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A blocking guide layer of its own package; hiding it lets the fight go on.
class DGuidePanel2 : public BasePanel {
public:
    static constexpr const char* NAME = "DGuidePanel2";

    DGuidePanel2();

protected:
    void OnHided() override;
};

}  // namespace GameWorld::UI::Panel
