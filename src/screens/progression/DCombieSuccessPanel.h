#pragma once

#include "ui/BasePanel.h"

namespace GameWorld::UI::Panel {

/// Shows the piece that a combination made, and its maximum level before and after. Its parameter is a list of two
/// `EquipData`: the piece before and after.
class DCombieSuccessPanel : public BasePanel {
public:
    static constexpr const char* NAME = "DCombieSuccessPanel";
    DCombieSuccessPanel() : BasePanel(NAME) {}

private:
    void CreateComponents() override;
    void OnShowed() override;

    Handle<ui::Component> icon;
    Handle<ui::Text> att1, att12, att2, att22;
};

}  // namespace GameWorld::UI::Panel
