#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Shows the text of a star bonus that a plot has just reached; its parameter is that text.
class DPlaceGetStarPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DPlaceGetStarPanel";
    DPlaceGetStarPanel() : BasePanel(NAME) {}

    Handle<ui::Text> _tex;

private:
    void CreateComponents() override;
    void OnShowed() override;
};

}  // namespace GameWorld::UI::Panel
