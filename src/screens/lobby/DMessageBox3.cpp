/*
 * Registers the box; its behaviour comes from `QuestionBox`.
 */
#include "screens/lobby/DMessageBox3.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMessageBox3);

}  // namespace GameWorld::UI::Panel
