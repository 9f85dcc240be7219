/*
 * Binds its single text field and writes nothing into it.
 */
#include "screens/progression/DEquipSkillDes.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DEquipSkillDes);

void DEquipSkillDes::CreateComponents() {
    bind(txt, "txt");
}

}  // namespace GameWorld::UI::Panel
