#include "screens/progression/DEquipSuccesPanel.h"

#include "data/player/EquipData.h"
#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DEquipSuccesPanel);

void DEquipSuccesPanel::CreateComponents() {
    NOT_BUILT();
}
void DEquipSuccesPanel::OnShowed() {
    NOT_BUILT();
}
void DEquipSuccesPanel::OnHided() {
    NOT_BUILT();
}
void DEquipSuccesPanel::collectRows(const Ref<EquipData>& /*before*/, const Ref<EquipData>& /*after*/) {
    NOT_BUILT();
}
void DEquipSuccesPanel::RenderListItem(int /*index*/, ui::Component& /*row*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
