#pragma once

#include "data/config/TacticalCfg.h"
#include "screens/fight/PopupBurst.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Introduces a newly unlocked tactical item, whose record is the parameter. Closing it puts the item into a slot.
class DFightNewfunctionPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightNewfunctionPanel";
    DFightNewfunctionPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void changeMode();

    const TacticalCfg::C_t_cfg* cfg = nullptr;
    int itemdid = 0;
    PopupBurst _model;
    Handle<ui::Text> title;
    Handle<ui::Image> ico;
    Handle<ui::Text> fname;
    Handle<ui::Graph> holder;
};

}  // namespace GameWorld::UI::Panel
