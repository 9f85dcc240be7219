#include "screens/lobby/DNPCTalkPanel.h"

#include "platform/ui/Ui.h"
#include "ui/renders/SkeletonRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DNPCTalkPanel);

void DNPCTalkPanel::CreateComponents() {
    NOT_BUILT();
}
void DNPCTalkPanel::OnShowed() {
    NOT_BUILT();
}
void DNPCTalkPanel::OnHided() {
    NOT_BUILT();
}
void DNPCTalkPanel::showTalks() {
    NOT_BUILT();
}
void DNPCTalkPanel::showPortrait(int /*slot*/, int /*role*/, bool /*talking*/) {
    NOT_BUILT();
}
void DNPCTalkPanel::onPrint() {
    NOT_BUILT();
}
void DNPCTalkPanel::onIdle() {
    NOT_BUILT();
}
void DNPCTalkPanel::onSelfClick() {
    NOT_BUILT();
}
void DNPCTalkPanel::showLine(const TalkCfg::C_t_cfg& /*line*/) {
    NOT_BUILT();
}
void DNPCTalkPanel::putSpeakerInFront(int /*side*/) {
    NOT_BUILT();
}
void DNPCTalkPanel::changeRole(int /*side*/, int /*role*/) {
    NOT_BUILT();
}
void DNPCTalkPanel::endTalk() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
