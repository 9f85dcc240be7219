#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A blocking hint of the tap guide; the fight waits while it is up.
class DFightGuidePanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightGuidePanel";

    DFightGuidePanel();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

private:
    Handle<ui::Button> btnclose;
};

}  // namespace GameWorld::UI::Panel
