#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The shopkeeper's greeting, which leads into the shop. Its parameter is handed on to it.
class DFightShoptalkPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightShoptalkPanel";
    DFightShoptalkPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void onEnter();

    Handle<ui::Image> n4;
    /// Where the arrow was laid out.
    float arrowX = 0;
    Handle<ui::Controller> c1;
    Handle<ui::Text> n0;
};

}  // namespace GameWorld::UI::Panel
