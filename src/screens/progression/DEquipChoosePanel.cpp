/*
 * Takes the piece from the panel's parameter on showing and holds a reference to it.
 */
#include "screens/progression/DEquipChoosePanel.h"

#include "data/player/EquipData.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DEquipChoosePanel);

void DEquipChoosePanel::OnShowed() {
    equip = _params.ref<EquipData>();
}

}  // namespace GameWorld::UI::Panel
