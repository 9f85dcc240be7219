#include "screens/fight/DFightRedPanel.h"

#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightRedPanel);

DFightRedPanel::DFightRedPanel() : BasePanel(NAME) {}

void DFightRedPanel::OnShowed() {
    // Each hit flashes once from nothing, and restarts the one timer, so the panel goes a second after the last.
    transition("pulse").play();
    timers().after(1, this, &DFightRedPanel::onTimer);
}

void DFightRedPanel::OnHided() {
    timers().remove(this, &DFightRedPanel::onTimer);
}

void DFightRedPanel::onTimer() {
    PanelMgr::hide(NAME);
}

}  // namespace GameWorld::UI::Panel
