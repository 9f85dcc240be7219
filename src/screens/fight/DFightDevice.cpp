#include "screens/fight/DFightDevice.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightDevice);

DFightDevice::DFightDevice() : BasePanel(NAME, {ID_StartShoot, ID_ChangeGun, ID_DeadShot}) {}

void DFightDevice::updateSkin() {
    NOT_BUILT();
}

void DFightDevice::update(const Value& /*shot*/) {
    NOT_BUILT();
}

void DFightDevice::updateColor(bool /*b*/) {
    NOT_BUILT();
}

void DFightDevice::CreateComponents() {
    NOT_BUILT();
}

void DFightDevice::OnShowed() {
    NOT_BUILT();
}

void DFightDevice::OnHided() {
    NOT_BUILT();
}

void DFightDevice::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
