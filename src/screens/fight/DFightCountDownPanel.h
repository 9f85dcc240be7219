#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Spends an extra life: a short countdown, then the player stands up again with a fifth of the hit points.
class DFightCountDownPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightCountDownPanel";
    DFightCountDownPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void onEnd();

    /// Its length is the countdown's.
    Handle<ui::Transition> t0;
};

}  // namespace GameWorld::UI::Panel
