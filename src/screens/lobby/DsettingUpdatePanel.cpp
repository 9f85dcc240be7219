#include "screens/lobby/DsettingUpdatePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DsettingUpdatePanel);

void DsettingUpdatePanel::CreateComponents() {
    NOT_BUILT();
}

void DsettingUpdatePanel::OnShowed() {
    NOT_BUILT();
}

void DsettingUpdatePanel::OnHided() {
    NOT_BUILT();
}

void DsettingUpdatePanel::onFilled() {
    NOT_BUILT();
}

void DsettingUpdatePanel::finish() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
