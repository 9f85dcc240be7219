#include "screens/progression/DExchangePanel.h"

#include "platform/ui/Ui.h"
#include "ui/widgets/DTextField.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DExchangePanel);

void DExchangePanel::CreateComponents() {
    NOT_BUILT();
}
void DExchangePanel::OnShowed() {
    NOT_BUILT();
}
void DExchangePanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}
void DExchangePanel::update() {
    NOT_BUILT();
}
void DExchangePanel::updateItem() {
    NOT_BUILT();
}
void DExchangePanel::updateMoney1() {
    NOT_BUILT();
}
void DExchangePanel::updateMoney2() {
    NOT_BUILT();
}

bool DExchangePanel::isSpacer(int /*i*/, int /*max*/) {
    NOT_BUILT();
    return false;
}

int DExchangePanel::slotsFor(int /*count*/) {
    NOT_BUILT();
    return 0;
}

std::string DExchangePanel::slotUrl(int /*i*/) const {
    NOT_BUILT();
    return {};
}

void DExchangePanel::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}
void DExchangePanel::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
