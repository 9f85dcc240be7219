#include "screens/lobby/DMainPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DMainPanel);

DMainPanel::DMainPanel()
    : BaseTabPanel(NAME,
                   {ID_UpdateMoney1, ID_UpdateMoney2, ID_UpdateAllData, ID_ReadMailSucced, ID_NewMail, ID_UpdateTalent,
                    ID_UpdateChapterReward, ID_RequestMailInfoBack, ID_RequestMialListBack, ID_FightEnterShowed,
                    ID_UpdateMainRed, ID_AddBagItem, ID_UpdateBodyEquip, ID_ShopBuySuc, ID_ChangeMilkSkin}) {}

bool DMainPanel::ChangeChildSelect(int /*index*/) {
    NOT_BUILT();
    return false;
}

bool DMainPanel::isOpen(int /*index*/) const {
    NOT_BUILT();
    return false;
}

int DMainPanel::GetTweenStartIndex(int index) {
    NOT_BUILT();
    return index;
}

void DMainPanel::CreateComponents() {
    NOT_BUILT();
}

void DMainPanel::OnShowed() {
    NOT_BUILT();
}

void DMainPanel::OnHided() {
    NOT_BUILT();
}

void DMainPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DMainPanel::welcomeBack() {
    NOT_BUILT();
}

void DMainPanel::updateLock() {
    NOT_BUILT();
}

void DMainPanel::updateMenuL() {
    NOT_BUILT();
}

void DMainPanel::updateMenuR() {
    NOT_BUILT();
}

void DMainPanel::updateMenu(int /*side*/) {
    NOT_BUILT();
}

void DMainPanel::renderMenuItem(int /*side*/, int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DMainPanel::onClickMenuItem(int /*side*/, ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

void DMainPanel::onTabPage(int /*page*/) {
    NOT_BUILT();
}

void DMainPanel::addRedTimer() {
    NOT_BUILT();
}

void DMainPanel::updateRed() {
    NOT_BUILT();
}

void DMainPanel::onTouchBegin(ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
