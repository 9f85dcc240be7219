/*
 * Registers the panel under its name and adds nothing to BasePanel.
 */
#include "screens/fight/DTipTop2.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTipTop2);

DTipTop2::DTipTop2() : BasePanel(NAME) {}

}  // namespace GameWorld::UI::Panel
