#include "screens/lobby/DSettingMainPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DSettingMainPanel);

void DSettingMainPanel::CreateComponents() {
    NOT_BUILT();
}

void DSettingMainPanel::OnShowed() {
    NOT_BUILT();
}

void DSettingMainPanel::OnHided() {
    NOT_BUILT();
}

void DSettingMainPanel::onMusic() {
    NOT_BUILT();
}

void DSettingMainPanel::onFightHand() {
    NOT_BUILT();
}

void DSettingMainPanel::onShock() {
    NOT_BUILT();
}

void DSettingMainPanel::onPush() {
    NOT_BUILT();
}

void DSettingMainPanel::onYaoGan() {
    NOT_BUILT();
}

void DSettingMainPanel::onQuality() {
    NOT_BUILT();
}

void DSettingMainPanel::onLanguage() {
    NOT_BUILT();
}

void DSettingMainPanel::onDebug() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
