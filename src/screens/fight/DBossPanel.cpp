#include "screens/fight/DBossPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DBossPanel);

DBossPanel::DBossPanel() : BasePanel(NAME, {ID_ShowArrestBtn}) {}

void DBossPanel::onArrest() {
    NOT_BUILT();
}

void DBossPanel::CreateComponents() {
    NOT_BUILT();
}

void DBossPanel::OnShowed() {
    NOT_BUILT();
}

void DBossPanel::OnHided() {
    NOT_BUILT();
}

void DBossPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
