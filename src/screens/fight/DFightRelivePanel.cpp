#include "screens/fight/DFightRelivePanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightRelivePanel);

void DFightRelivePanel::CreateComponents() {
    NOT_BUILT();
}

void DFightRelivePanel::OnShowed() {
    NOT_BUILT();
}

void DFightRelivePanel::OnHided() {
    NOT_BUILT();
}

void DFightRelivePanel::onTimer() {
    NOT_BUILT();
}

void DFightRelivePanel::onExit() {
    NOT_BUILT();
}

void DFightRelivePanel::onAlive() {
    NOT_BUILT();
}

void DFightRelivePanel::onAlive2() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
