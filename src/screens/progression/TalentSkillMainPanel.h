#pragma once

#include "ui/BaseTabPanel.h"

namespace GameWorld::UI::Panel {

/// The main menu's talent tab: a host of the tabs that its panel-table row names, always opening on the first. Its tab
/// button "n45" is refused with a toast.
class TalentSkillMainPanel : public BaseTabPanel {
public:
    static constexpr const char* NAME = "TalentSkillMainPanel";
    TalentSkillMainPanel();

protected:
    void CreateComponents() override;
    void OnShowed() override;
    void OnHided() override;

private:
    void onRefusedTab(ui::TouchEvent& event);
};

}  // namespace GameWorld::UI::Panel
