#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The tip of a skill combination; its package holds the texts.
class DTempSkillCombTip : public BasePanel {
public:
    static constexpr const char* NAME = "DTempSkillCombTip";

    DTempSkillCombTip();

protected:
    void CreateComponents() override;

private:
    Handle<ui::Text> m_name, m_tal, m_des;
};

}  // namespace GameWorld::UI::Panel
