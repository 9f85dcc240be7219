/*
 * Shows one plot's light level and, on hiding, passes its own parameter on with ID_CancelLight, so
 * the receiver knows which plot was meant.
 */
#include "screens/progression/DPlaceLightPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "platform/ui/Ui.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DPlaceLightPanel);

void DPlaceLightPanel::CreateComponents() {
    bindClick("m_close", &DPlaceLightPanel::onClickClose);
    bind(m_ok, "m_ok");
    bind(NameLv, "NameLv");
    bind(Att1, "Att1");
    bind(Att2, "Att2");
    bind(m_toolName, "m_toolName");
    bind(m_toolIcon, "m_toolIcon");
}

void DPlaceLightPanel::OnShowed() {
    const int plot = _params.isInteger() ? _params.toInt() : 0;
    // A plot without a table row leaves the text untouched, while one with a row but no player
    // data reads as level 0.
    if (!PlaceManager::getFruits(plot)) return;
    const Ref<FruitsData> data = valueOr(DataManager::player->fruitsData, plot, nullptr);
    NameLv->setText(GlobalConfigManager::getContent("place_13", data ? data->light : 0));
}

void DPlaceLightPanel::OnHided() {
    NotificationIDsMgr::send(ID_CancelLight, _params);
}

}  // namespace GameWorld::UI::Panel
