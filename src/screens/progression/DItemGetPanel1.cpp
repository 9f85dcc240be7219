/*
 * Resets the opening arguments on hiding, stops the reveal and triggers the guide before raising
 * `closedBack`.
 */
#include "screens/progression/DItemGetPanel1.h"

#include "meta/NewGuideManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DItemGetPanel1);

void DItemGetPanel1::OnHided() {
    startIndex = 0;
    doubleNum = 1;
    stopReveal();
    NewGuideManager::OnTriggerGuide();
    closedBack.raise();
}

}  // namespace GameWorld::UI::Panel
