#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A plot's light level; its parameter is the int plot. Hiding it tells the place screen to cancel that plot's light
/// mark.
class DPlaceLightPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceLightPanel";
    DPlaceLightPanel() : BasePanel(NAME) {}

    Handle<ui::Text> NameLv, Att1, Att2, m_toolName;
    Handle<ui::Image> m_toolIcon;
    Handle<ui::Button> m_ok;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
};

}  // namespace GameWorld::UI::Panel
