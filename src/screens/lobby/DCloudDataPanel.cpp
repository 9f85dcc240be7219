#include "screens/lobby/DCloudDataPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DCloudDataPanel);

void DCloudDataPanel::onClickClose() {
    NOT_BUILT();
}

void DCloudDataPanel::CreateComponents() {
    NOT_BUILT();
}

void DCloudDataPanel::OnShowed() {
    NOT_BUILT();
}

void DCloudDataPanel::OnHided() {
    NOT_BUILT();
}

void DCloudDataPanel::bindCard(int /*index*/) {
    NOT_BUILT();
}

void DCloudDataPanel::fillCard(Card& /*card*/, const PlayerData& /*record*/) {
    NOT_BUILT();
}

void DCloudDataPanel::onYes() {
    NOT_BUILT();
}

void DCloudDataPanel::keepLocal() {
    NOT_BUILT();
}

void DCloudDataPanel::lookForGuides() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
