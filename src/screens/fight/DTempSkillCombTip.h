#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// The tip of a skill combination: its name, the talents that make it and what it does.
class DTempSkillCombTip : public BasePanel {
public:
    static constexpr const char* NAME = "DTempSkillCombTip";

    DTempSkillCombTip();

protected:
    void CreateComponents() override;
    void OnShowed() override;

private:
    void fitFrame();

    Handle<ui::Text> m_name, m_tal, m_des;
};

}  // namespace GameWorld::UI::Panel
