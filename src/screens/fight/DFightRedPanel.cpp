#include "screens/fight/DFightRedPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightRedPanel);

DFightRedPanel::DFightRedPanel() : BasePanel(NAME) {}

void DFightRedPanel::onTimer() {
    NOT_BUILT();
}

void DFightRedPanel::OnShowed() {
    NOT_BUILT();
}

void DFightRedPanel::OnHided() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
