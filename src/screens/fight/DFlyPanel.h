#pragma once

#include "data/config/TacticalCfg.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Flies the picture of a newly unlocked tactical item to its button.
class DFlyPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFlyPanel";

    DFlyPanel();

    /// Where "n0" stood when the children were bound.
    Vec2 orig;
    const TacticalCfg::C_t_cfg_fly* flycfg = nullptr;

    void Fly();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

private:
    void onArrived();

    Handle<ui::Component> gcom;
    Handle<ui::Image> loader;
};

}  // namespace GameWorld::UI::Panel
