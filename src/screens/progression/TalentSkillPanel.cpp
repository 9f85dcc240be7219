#include "screens/progression/TalentSkillPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

IconRender::IconRender(ui::Button&, TalentSkillPanel&, int, int) {
    NOT_BUILT();
}
void IconRender::onClick() {
    NOT_BUILT();
}
void IconRender::update(bool) {
    NOT_BUILT();
}

void TalentSkillPanel::CreateComponents() {
    NOT_BUILT();
}
void TalentSkillPanel::OnShowed() {
    NOT_BUILT();
}
void TalentSkillPanel::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void TalentSkillPanel::onLevelClick() {
    NOT_BUILT();
}
void TalentSkillPanel::lv_succ(int) {
    NOT_BUILT();
}
void TalentSkillPanel::updateCost() {
    NOT_BUILT();
}
void TalentSkillPanel::startPlay(int) {
    NOT_BUILT();
}
void TalentSkillPanel::onSpinStep(int) {
    NOT_BUILT();
}
void TalentSkillPanel::onDelayGet(const Value&) {
    NOT_BUILT();
}
void TalentSkillPanel::showTip(bool) {
    NOT_BUILT();
}
void TalentSkillPanel::updateAttr(int, int) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
