#include "screens/fight/DTempSkillCombTip.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTempSkillCombTip);

DTempSkillCombTip::DTempSkillCombTip() : BasePanel(NAME) {}

void DTempSkillCombTip::CreateComponents() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
