/*
 * Shows the item whose id came as the panel's parameter and, on a press of the button, starts a
 * video for one unit of it. The fight is paused from OnShowed to OnHided. The press passes the id
 * on through TacticalPackageManager before the video starts.
 */
#include "screens/fight/DFightSupplyPanel.h"

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "fight/run/FightManager.h"
#include "meta/TacticalPackageManager.h"
#include "meta/advManager.h"
#include "platform/ui/Ui.h"
#include "services/MobileAdsManager.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightSupplyPanel);

void DFightSupplyPanel::CreateComponents() {
    bind(item, "n1");
    bind(itemName, "n13");
    bind(itemDes, "n8");
    bind(receiveBtn, "n9");
    receiveBtn->onClick.add(this, &DFightSupplyPanel::onRecrive);
}

void DFightSupplyPanel::OnShowed() {
    advManager::prepareVideo();
    FightManager::pause(true);
    // A parameter that is not an integer gives id 0.
    item_ID = static_cast<int16_t>(_params.isInteger() ? _params.toInt() : 0);
    GlobalFunction::showItemIcon(item_ID, *item);
    itemName->setText(GlobalFunction::getItemName(item_ID));
    if (const ItemData* data = GlobalConfigManager::findItem(item_ID)) itemDes->setText(data->des);
}

void DFightSupplyPanel::OnClosePanel() {
    if (!MobileAdsManager::isPlaying) BasePanel::OnClosePanel();
}

void DFightSupplyPanel::onRecrive() {
    // With no supply left the press does nothing, and the panel stays open.
    if (TacticalPackageManager::GetSupplyCount() <= 0) return;
    TacticalPackageManager::VoideItem = item_ID;
    advManager::playVoide(VideoReward::Supply);
}

void DFightSupplyPanel::OnHided() {
    // Pairs with the pause in OnShowed, whichever way the panel was closed.
    FightManager::pause(false);
}

}  // namespace GameWorld::UI::Panel
