#pragma once

#include "ui/BaseTabPanel.h"

namespace GameWorld::UI::Panel {

/// The caption of a close-up on a monster: its name and a short text. The close button unlocks after the caption's
/// animation and the close-up's reading time; every hide ends the close-up. Its parameter is the monster's row
/// (`MonsterCfg::C_m_cfg*`).
class DCloseUpPanel : public BaseTabPanel {
public:
    static constexpr const char* NAME = "DCloseUpPanel";
    DCloseUpPanel() : BaseTabPanel(NAME) {}

    /// Reading time when the close-up's row gives none.
    static constexpr float kDefaultReadSeconds = 1.5f;

private:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;
    void unlockClose();

    Handle<ui::Text> m_name, m_Txt;
    Handle<ui::Transition> t1;
};

}  // namespace GameWorld::UI::Panel
