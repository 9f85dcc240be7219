#include "screens/fight/DTempSkillCombTip.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DTempSkillCombTip);

DTempSkillCombTip::DTempSkillCombTip() : BasePanel(NAME) {}

void DTempSkillCombTip::CreateComponents() {
    // The texts stay as the package has them.
    bind(m_name, "m_name");
    bind(m_tal, "m_tal");
    bind(m_des, "m_des");
}

}  // namespace GameWorld::UI::Panel
