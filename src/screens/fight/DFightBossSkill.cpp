#include "screens/fight/DFightBossSkill.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightBossSkill);

DFightBossSkill::DFightBossSkill() : BasePanel(NAME) {}

void DFightBossSkill::onUpdate() {
    NOT_BUILT();
}

void DFightBossSkill::UpdateNum() {
    NOT_BUILT();
}

void DFightBossSkill::onUpdateDamage() {
    NOT_BUILT();
}

void DFightBossSkill::CreateComponents() {
    NOT_BUILT();
}

void DFightBossSkill::OnShowed() {
    NOT_BUILT();
}

void DFightBossSkill::OnHided() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
