#include "screens/progression/RoleAttitudePanel.h"

#include <algorithm>

#include "data/GlobalFunction.h"
#include "data/config/EquipCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

constexpr int kKeysPerFamily = 100;
// The sheet ends under its rows; past this many units of rows, the list scrolls.
constexpr float kMostRows = 780;
constexpr float kWellPadding = 2 * 20;
constexpr float kFrameMargin = 70;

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
    m_list->setHeight(std::min(m_list->height(), kMostRows));
    const Handle<ui::Component> well = m_list->parent();
    const Handle<ui::Component> frame = m_close2 ? m_close2->parent() : nullptr;
    if (!well || !frame) return;
    well->setHeight(m_list->height() + kWellPadding);
    frame->setHeight(well->y() + well->height() + kFrameMargin);
}

void RoleAttitudePanel::RenderListItem(int index, ui::Component& row) {
    const int16_t id = _data.at(index);
    row.child("Name").setText(GlobalFunction::attName(id / kKeysPerFamily));
    // The player service has already raised the value by its percentage; raising it again would count the boost twice.
    row.child("Value").setText(GlobalFunction::attName(id, PlayerManager::getPlayerAtt(id), true, true));
}

}  // namespace GameWorld::UI::Panel
