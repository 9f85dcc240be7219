/*
 * Switches debug mode: sets the flag, stores it as 1 or 0 and passes it on to the DGM panel's
 * display.
 */
#include "screens/lobby/DebugManager.h"

#include "platform/core/Preferences.h"
#include "screens/lobby/DGMPanel.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {

void DebugManager::debugChange(bool isOn) {
    debug = isOn;
    preferences().setInt("debug", isOn ? 1 : 0);
    PanelMgr::ShowPanel(DGMPanel::NAME, isOn);
}

}  // namespace GameWorld::GameScripts::Manager
