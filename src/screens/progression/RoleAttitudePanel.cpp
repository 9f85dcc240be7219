#include "screens/progression/RoleAttitudePanel.h"

#include "data/GlobalFunction.h"
#include "data/config/EquipCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kKeysPerFamily = 100;

}  // namespace

REGISTER_PANEL(RoleAttitudePanel);

void RoleAttitudePanel::CreateComponents() {
    bind(m_list, "m_list").itemRenderer = {this, &RoleAttitudePanel::RenderListItem};
}

void RoleAttitudePanel::OnShowed() {
    _data.clear();
    for (const int entry : GlobalConfigManager::EquipCfg2()->att_sort.rows()) {
        const auto id = static_cast<int16_t>(entry * kKeysPerFamily);
        if (PlayerManager::getPlayerAtt(id) > 0) _data.push_back(id);
    }
    m_list->setCount(countOf(_data));
    m_list->resizeToFit();
}

void RoleAttitudePanel::RenderListItem(int index, ui::Component& row) {
    const int16_t id = _data.at(index);
    row.child("Name").setText(GlobalFunction::attName(id / kKeysPerFamily));
    // The player service has already raised the value by its percentage; raising it again would count the boost twice.
    row.child("Value").setText(GlobalFunction::attName(id, PlayerManager::getPlayerAtt(id), true, true));
}

}  // namespace GameWorld::UI::Panel
