/*
 * Registers the panel and hands its name to the base, without subscribing to any notification.
 */
#include "screens/lobby/DguideMisicPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DguideMisicPanel);

DguideMisicPanel::DguideMisicPanel() : BasePanel(NAME) {}

void DguideMisicPanel::CreateComponents() {
    NOT_BUILT();
}

void DguideMisicPanel::OnShowed() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
