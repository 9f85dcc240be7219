#include "screens/fight/DFightShoptalkPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightShoptalkPanel);

void DFightShoptalkPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightShoptalkPanel::OnShowed() {
    NOT_BUILT();
}

void DFightShoptalkPanel::onEnter() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
