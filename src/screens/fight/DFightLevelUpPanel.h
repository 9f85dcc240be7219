#pragma once

#include "screens/fight/PopupBurst.h"
#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Celebrates a new account level at the end of a fight, with the gems that a level pays.
class DFightLevelUpPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DFightLevelUpPanel";
    DFightLevelUpPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    /// Shows the effect behind the level.
    void changeMode();

    Handle<ui::Text> m_level;
    Handle<ui::Text> m_level2;
    Handle<ui::Text> m_money;
    Handle<ui::Graph> holder;
    PopupBurst _model;
};

}  // namespace GameWorld::UI::Panel
