#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// A placeholder for a skill's description.
class DEquipSkillDes : public BasePanel {
public:
    static constexpr const char* NAME = "DEquipSkillDes";
    DEquipSkillDes() : BasePanel(NAME) {}

private:
    void CreateComponents() override;

    Handle<ui::Text> txt;
};

}  // namespace GameWorld::UI::Panel
