#include "screens/lobby/DFightEnter.h"

#include "ui/renders/ModelRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightEnter);

DFightEnter::DFightEnter()
    : BasePanel(NAME,
                {ID_ChapterAwdSuc, ID_ChapterSceneLoaded, ID_ChapterChange, ID_ChapterPlaneBack, ID_UpdateChapterReward,
                 ID_UpdateChapterScroll, ID_ChapterScrollLevel, ID_ChapterPlaneIn, ID_UpdateTaskAward,
                 ID_UpdateDailyAward, ID_UpdateGunColl, ID_UpdateGunColl1, ID_UpdateSigninAwad, ID_SpanDay,
                 ID_UpdateDirectGift, ID_UpdateChapterMap, ID_RollTimeChange, ID_RollTimeEnd, ID_RollNumChange}) {}

void DFightEnter::CreateComponents() {
    NOT_BUILT();
}
void DFightEnter::OnShowed() {
    NOT_BUILT();
}
void DFightEnter::OnHided() {
    NOT_BUILT();
}
void DFightEnter::HandleNotification(int, const Value&) {
    NOT_BUILT();
}
void DFightEnter::onSceneLoaded() {
    NOT_BUILT();
}
void DFightEnter::onDelayMove() {
    NOT_BUILT();
}
void DFightEnter::resetPos() {
    NOT_BUILT();
}
void DFightEnter::onScroll() {
    NOT_BUILT();
}
void DFightEnter::scrollToLevel(int) {
    NOT_BUILT();
}
void DFightEnter::setScrollEnabled(bool) {
    NOT_BUILT();
}
void DFightEnter::updateStar() {
    NOT_BUILT();
}
void DFightEnter::showRewardHighlight() {
    NOT_BUILT();
}
void DFightEnter::removeRewardHighlight() {
    NOT_BUILT();
}
void DFightEnter::updateTaskRed() {
    NOT_BUILT();
}
void DFightEnter::updateColl() {
    NOT_BUILT();
}
void DFightEnter::updateColl1() {
    NOT_BUILT();
}
void DFightEnter::updateSigninRed() {
    NOT_BUILT();
}
void DFightEnter::updateGiftRed() {
    NOT_BUILT();
}
void DFightEnter::UpdateRollBtnShow() {
    NOT_BUILT();
}
void DFightEnter::onChapterReward() {
    NOT_BUILT();
}
void DFightEnter::onTask() {
    NOT_BUILT();
}
void DFightEnter::onSetting() {
    NOT_BUILT();
}
void DFightEnter::onColl() {
    NOT_BUILT();
}
void DFightEnter::onColl1() {
    NOT_BUILT();
}
void DFightEnter::onSignin() {
    NOT_BUILT();
}
void DFightEnter::onGift() {
    NOT_BUILT();
}
void DFightEnter::onRoll() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
