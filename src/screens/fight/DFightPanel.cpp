#include "screens/fight/DFightPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightPanel);

DFightPanel::DFightPanel()
    : BasePanel(NAME, {ID_UpdateBulletLeft,    ID_UpdateTempItem,
                       ID_UpdateTopTask,       ID_UpdateTactical,
                       ID_FlyTactical,         ID_ShowMonsterSpec,
                       ID_UpdateTacticalEquip, ID_ShowGuide,
                       ID_GunTempComplete,     ID_ShowFightTip,
                       ID_ShowPlayerAlive,     ID_TopBubbles,
                       ID_GetGiftTip,          ID_ShowGuideDesc,
                       ID_GiftChangeUpdate,    ID_UpdateBoomBtn,
                       ID_UpdatePlayerClamp,   ID_SwitchCrabEff,
                       ID_ShowChangeGuide,     ID_ShowAddBulletTransion,
                       ID_AressBoss,           ID_Reload,
                       ID_MaHuaTextGuide,      ID_ContinueStart,
                       ID_ContinueEnd,         ID_UpdateContinueKill}) {}

void DFightPanel::OnTweenMoveHander(bool /*isbegin*/) {
    NOT_BUILT();
}

void DFightPanel::updateBullet() {
    NOT_BUILT();
}

void DFightPanel::UpdateGunIcon() {
    NOT_BUILT();
}

void DFightPanel::updateBulletIcon(int /*slot*/) {
    NOT_BUILT();
}

void DFightPanel::onSelectGun() {
    NOT_BUILT();
}

void DFightPanel::changeGun() {
    NOT_BUILT();
}

void DFightPanel::onAddBullet() {
    NOT_BUILT();
}

void DFightPanel::OnDelayDoing() {
    NOT_BUILT();
}

void DFightPanel::OnToAddBullet() {
    NOT_BUILT();
}

void DFightPanel::BubbleHide(bool /*b*/) {
    NOT_BUILT();
}

void DFightPanel::updateBoomBtn() {
    NOT_BUILT();
}

void DFightPanel::onBoomClick() {
    NOT_BUILT();
}

void DFightPanel::hideBubble() {
    NOT_BUILT();
}

void DFightPanel::UpdateClamp() {
    NOT_BUILT();
}

void DFightPanel::OnMutClamp() {
    NOT_BUILT();
}

void DFightPanel::showTip(int /*type*/) {
    NOT_BUILT();
}

void DFightPanel::ShowPlayerAlive(const Value& /*key*/) {
    NOT_BUILT();
}

void DFightPanel::ShowMonsterSpec(const Value& /*key*/) {
    NOT_BUILT();
}

void DFightPanel::ShowGuideDesc(const Value& /*key*/) {
    NOT_BUILT();
}

void DFightPanel::onResolution() {
    NOT_BUILT();
}

void DFightPanel::SetJoystickState(bool /*isshow*/) {
    NOT_BUILT();
}

void DFightPanel::UpdateTouchAreaState(bool /*isshow*/) {
    NOT_BUILT();
}

void DFightPanel::UpdateJoystick() {
    NOT_BUILT();
}

void DFightPanel::OnYaoGanChange() {
    NOT_BUILT();
}

void DFightPanel::CloseJoystick() {
    NOT_BUILT();
}

void DFightPanel::UpdateJoystickShow() {
    NOT_BUILT();
}

void DFightPanel::UpdateJoyStickState() {
    NOT_BUILT();
}

void DFightPanel::OnTouchBegin(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}

void DFightPanel::OnTouchMove(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}

void DFightPanel::OnTouchEnd(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}

void DFightPanel::OnTouchUp(const CoreFoundation::Inputs::InputManager::Records& /*records*/) {
    NOT_BUILT();
}

void DFightPanel::startKill() {
    NOT_BUILT();
}

void DFightPanel::endKill() {
    NOT_BUILT();
}

void DFightPanel::updateKill() {
    NOT_BUILT();
}

void DFightPanel::updateCombe() {
    NOT_BUILT();
}

void DFightPanel::updateKillNum(int /*killNum*/) {
    NOT_BUILT();
}

void DFightPanel::updateKillNum2(int /*killNum*/) {
    NOT_BUILT();
}

void DFightPanel::updateKillImg(int /*killNum*/, bool /*isSend*/, const std::vector<int>& /*numCfg*/) {
    NOT_BUILT();
}

void DFightPanel::playEff(int /*effectId*/) {
    NOT_BUILT();
}

void DFightPanel::playCombeeff(int /*effectId*/) {
    NOT_BUILT();
}

void DFightPanel::flymoney(int /*coins*/, int /*count*/) {
    NOT_BUILT();
}

void DFightPanel::updateTactical(int /*openid*/) {
    NOT_BUILT();
}

void DFightPanel::selectTemp(int /*index*/) {
    NOT_BUILT();
}

void DFightPanel::onTactical(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}

void DFightPanel::showGuide(int /*itemId*/, int /*state*/) {
    NOT_BUILT();
}

void DFightPanel::hideGuide(const Value& /*slot*/) {
    NOT_BUILT();
}

void DFightPanel::FlyTactical(const Value& /*item*/) {
    NOT_BUILT();
}

void DFightPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightPanel::OnShowed() {
    NOT_BUILT();
}

void DFightPanel::OnHided() {
    NOT_BUILT();
}

void DFightPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DFightPanel::onGuideEntered() {
    NOT_BUILT();
}

void DFightPanel::onGuideLeft() {
    NOT_BUILT();
}

void DFightPanel::onMaHuaEnded() {
    NOT_BUILT();
}

void DFightPanel::releaseStick() {
    NOT_BUILT();
}

void DFightPanel::onStickHome() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
