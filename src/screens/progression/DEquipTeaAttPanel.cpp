#include "screens/progression/DEquipTeaAttPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DEquipTeaAttPanel);

int DEquipTeaAttPanel::shownValue(int /*id*/, int value) {
    NOT_BUILT();
    return value;
}

int DEquipTeaAttPanel::incomePerHour(int /*perPeriod*/, float /*periodSeconds*/) {
    NOT_BUILT();
    return 0;
}

std::vector<std::string> DEquipTeaAttPanel::rowsOf(FruitEnum /*group*/) {
    NOT_BUILT();
    return {};
}

void DEquipTeaAttPanel::CreateComponents() {
    NOT_BUILT();
}

void DEquipTeaAttPanel::OnShowed() {
    NOT_BUILT();
}

void DEquipTeaAttPanel::RenderListItem(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DEquipTeaAttPanel::OnSonBtnClick(ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

void DEquipTeaAttPanel::rebuildRows(int /*group*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
