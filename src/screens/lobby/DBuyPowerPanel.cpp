#include "screens/lobby/DBuyPowerPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DBuyPowerPanel);

DBuyPowerPanel::DBuyPowerPanel() : BasePanel(NAME, {ID_UpdatePower}) {}

void DBuyPowerPanel::update() {
    NOT_BUILT();
}

void DBuyPowerPanel::CreateComponents() {
    NOT_BUILT();
}

void DBuyPowerPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DBuyPowerPanel::onClickBuy(ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
