#include "screens/lobby/DNPCTalkPanel2.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DNPCTalkPanel2);

void DNPCTalkPanel2::CreateComponents() {
    NOT_BUILT();
}
void DNPCTalkPanel2::OnShowed() {
    NOT_BUILT();
}
void DNPCTalkPanel2::OnHided() {
    NOT_BUILT();
}
void DNPCTalkPanel2::showTalks() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
