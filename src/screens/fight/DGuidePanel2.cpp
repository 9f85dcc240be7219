/*
 * Registers a guide panel that adds one behaviour to BasePanel: it ends the fight's pause when
 * hidden.
 */
#include "screens/fight/DGuidePanel2.h"

#include "fight/run/FightManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DGuidePanel2);

DGuidePanel2::DGuidePanel2() : BasePanel(NAME) {}

void DGuidePanel2::OnHided() {
    FightManager::pause(false);
}

}  // namespace GameWorld::UI::Panel
