#include "screens/progression/DEquipChoosePanel.h"

#include "data/player/EquipData.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DEquipChoosePanel);

void DEquipChoosePanel::OnShowed() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
