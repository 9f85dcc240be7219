#include "screens/fight/DFightTopPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightTopPanel);

DFightTopPanel::DFightTopPanel()
    : BasePanel(NAME, {ID_UpdateMyHp, ID_UpdateMyMaxHp, ID_UpdateTempExp, ID_UpdateMyLv, ID_UpdateChapter, ID_FlyMoney,
                       ID_UpdateTempMoney1, ID_UpdateTempMoney2, ID_FlyTextUp, ID_UpdateLevelPro, ID_UpdateWave,
                       ID_UpdateBossHp, ID_UpdateBossMaxHP, ID_TopBubbles, ID_ShowBossHp, ID_ShowNextWave,
                       ID_UpdateTempMoney3}) {}

DFightTopPanel::Person::Person(ui::Component& /*root*/) {
    NOT_BUILT();
}

void DFightTopPanel::Person::visible(bool /*shown*/) const {
    NOT_BUILT();
}

void DFightTopPanel::Person::Dispose() {
    NOT_BUILT();
}

Vec3 DFightTopPanel::moneyicopos(float /*dis*/) {
    NOT_BUILT();
    return {};
}

Vec3 DFightTopPanel::moneyicopos2(float /*dis*/) {
    NOT_BUILT();
    return {};
}

void DFightTopPanel::UpdateHp(int /*gain*/) {
    NOT_BUILT();
}

void DFightTopPanel::UpdateMaxHp() {
    NOT_BUILT();
}

void DFightTopPanel::updateWave(bool /*roll*/) {
    NOT_BUILT();
}

void DFightTopPanel::UpdateLevelPro() {
    NOT_BUILT();
}

void DFightTopPanel::onPlayNext() {
    NOT_BUILT();
}

void DFightTopPanel::onPlayComplete() {
    NOT_BUILT();
}

void DFightTopPanel::onPlayBossTrans() {
    NOT_BUILT();
}

void DFightTopPanel::hideBossTrans() {
    NOT_BUILT();
}

void DFightTopPanel::ShowPersonPro() {
    NOT_BUILT();
}

void DFightTopPanel::bubbles(bool /*b*/) {
    NOT_BUILT();
}

void DFightTopPanel::flyMoney(int /*itemId*/, bool /*kill*/, int /*killMoney*/) {
    NOT_BUILT();
}

void DFightTopPanel::updateBossHp(int /*v*/) {
    NOT_BUILT();
}

void DFightTopPanel::updateBossMaxHp(int /*max*/) {
    NOT_BUILT();
}

void DFightTopPanel::hideBossHp() {
    NOT_BUILT();
}

void DFightTopPanel::flyText(const Value& /*texts*/) {
    NOT_BUILT();
}

void DFightTopPanel::showNextWave(const std::string& /*text*/) {
    NOT_BUILT();
}

void DFightTopPanel::onPause() {
    NOT_BUILT();
}

void DFightTopPanel::RenderListItem(int /*index*/, ui::Object& /*item*/) {
    NOT_BUILT();
}

void DFightTopPanel::onClickItem(ui::TouchEvent& /*touch*/) {
    NOT_BUILT();
}

void DFightTopPanel::fightLeft() {
    NOT_BUILT();
}

void DFightTopPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightTopPanel::OnShowed() {
    NOT_BUILT();
}

void DFightTopPanel::OnHided() {
    NOT_BUILT();
}

void DFightTopPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

Vec3 DFightTopPanel::flyTarget(const ui::Object& /*icon*/, float /*dis*/) {
    NOT_BUILT();
    return {};
}

std::string DFightTopPanel::pickTip() const {
    NOT_BUILT();
    return {};
}

void DFightTopPanel::setBubbleMode(bool /*b*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
