#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A short burst of light over the fight.
class DFightPerfectPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightPerfectPanel";

    DFightPerfectPanel();

    void onTimer();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

private:
    Handle<ui::Graph> holder;
    Ref<ModelRender> _model;
};

}  // namespace GameWorld::UI::Panel
