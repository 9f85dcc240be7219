/*
 * Two pieces arrive as a list: the second is drawn as the icon, and the maximum level of each is
 * looked up by item id and written side by side.
 */
#include "screens/progression/DCombieSuccessPanel.h"

#include "data/config/GlobalConfigManager.h"
#include "data/player/EquipData.h"
#include "meta/EquipManager.h"
#include "platform/ui/Ui.h"
#include "ui/PanelMgr.h"
#include "ui/widgets/ItemRener.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DCombieSuccessPanel);

void DCombieSuccessPanel::CreateComponents() {
    bindClick("CloseBtn", &DCombieSuccessPanel::onClickClose);
    bind(icon, "icon");
    bind(att1, "att1");
    bind(att12, "att12");
    bind(att2, "att2");
    bind(att22, "att22");
}

void DCombieSuccessPanel::OnShowed() {
    const Params* pieces = _params.tryAs<Params>();
    // Both elements are read below, so a shorter list or another parameter type draws nothing.
    if (!pieces || pieces->size() < 2) return;
    const Ref<EquipData> before = (*pieces)[0].ref<EquipData>();
    const Ref<EquipData> after = (*pieces)[1].ref<EquipData>();
    ItemRener::showItem(icon, after, NAME);
    // The levels need both pieces and their item rows, whereas the icon above is drawn beforehand.
    if (!before || !after || !GlobalConfigManager::findItem(before->id) || !GlobalConfigManager::findItem(after->id)) {
        return;
    }
    att1->setText(std::to_string(EquipManager::maxLv(before->id)));
    att12->setText(std::to_string(EquipManager::maxLv(after->id)));
}

}  // namespace GameWorld::UI::Panel
