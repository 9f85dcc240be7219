/*
 * Registers the box; its behaviour comes from `QuestionBox`.
 */
#include "screens/lobby/DMessageBox.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMessageBox);

}  // namespace GameWorld::UI::Panel
