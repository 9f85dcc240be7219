#include "screens/fight/DFightBuff.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightBuff);

DFightBuff::DFightBuff() : BasePanel(NAME, {ID_UpdateTopIcon}) {}

void DFightBuff::update() {
    NOT_BUILT();
}

void DFightBuff::RenderListItem(int /*index*/, ui::Object& /*item*/) {
    NOT_BUILT();
}

void DFightBuff::onTimer() {
    NOT_BUILT();
}

void DFightBuff::CreateComponents() {
    NOT_BUILT();
}

void DFightBuff::OnShowed() {
    NOT_BUILT();
}

void DFightBuff::OnHided() {
    NOT_BUILT();
}

void DFightBuff::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
