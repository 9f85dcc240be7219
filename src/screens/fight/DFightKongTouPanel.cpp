#include "screens/fight/DFightKongTouPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightKongTouPanel);

void DFightKongTouPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DFightKongTouPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightKongTouPanel::OnShowed() {
    NOT_BUILT();
}

void DFightKongTouPanel::OnHided() {
    NOT_BUILT();
}

void DFightKongTouPanel::refresh() {
    NOT_BUILT();
}

void DFightKongTouPanel::RenderListItem(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightKongTouPanel::clickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightKongTouPanel::onAll() {
    NOT_BUILT();
}

void DFightKongTouPanel::selectGift(int /*id*/, bool /*runContinue*/, Handle<ui::Component> /*cell*/) {
    NOT_BUILT();
}

void DFightKongTouPanel::flyMoney(Handle<ui::Component> /*cell*/) {
    NOT_BUILT();
}

void DFightKongTouPanel::callBack() {
    NOT_BUILT();
}

bool DFightKongTouPanel::almostUnhurt() {
    NOT_BUILT();
    return {};
}

}  // namespace GameWorld::UI::Panel
