#include "screens/lobby/DGuideNewPanel.h"

#include "monsters/MonsterObject.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DGuideNewPanel);

DGuideNewPanel::DGuideNewPanel() : BasePanel(NAME) {}

void DGuideNewPanel::CreateComponents() {
    NOT_BUILT();
}

void DGuideNewPanel::OnShowed() {
    NOT_BUILT();
}

void DGuideNewPanel::OnHided() {
    NOT_BUILT();
}

void DGuideNewPanel::updateAim() {
    NOT_BUILT();
}

Handle<MonsterObject> DGuideNewPanel::followed() const {
    NOT_BUILT();
    return nullptr;
}

}  // namespace GameWorld::UI::Panel
