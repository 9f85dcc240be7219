#pragma once

#include "ui/BaseTabPanel.h"

namespace GameWorld::UI::Panel {

/// Holds the skin screens as tabs; its panel-table row names them. It always opens on the first.
class DPlaceSkinPanel : public BaseTabPanel {
public:
    static constexpr const char* NAME = "DPlaceSkinPanel";
    DPlaceSkinPanel() : BaseTabPanel(NAME) {}

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
};

}  // namespace GameWorld::UI::Panel
