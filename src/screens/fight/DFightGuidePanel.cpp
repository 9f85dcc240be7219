#include "screens/fight/DFightGuidePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightGuidePanel);

DFightGuidePanel::DFightGuidePanel() : BasePanel(NAME) {}

void DFightGuidePanel::CreateComponents() {
    NOT_BUILT();
}

void DFightGuidePanel::OnShowed() {
    NOT_BUILT();
}

void DFightGuidePanel::OnHided() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
