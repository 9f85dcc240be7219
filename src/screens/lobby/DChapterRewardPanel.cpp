#include "screens/lobby/DChapterRewardPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DChapterRewardPanel);

DChapterRewardPanel::DChapterRewardPanel() : BasePanel(NAME, {ID_UpdateChapterReward}) {}

void DChapterRewardPanel::CreateComponents() {
    NOT_BUILT();
}

void DChapterRewardPanel::OnShowed() {
    NOT_BUILT();
}

void DChapterRewardPanel::OnHided() {
    NOT_BUILT();
}

void DChapterRewardPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DChapterRewardPanel::update() {
    NOT_BUILT();
}

void DChapterRewardPanel::renderChapter(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DChapterRewardPanel::renderBoxAward(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DChapterRewardPanel::onClickGo(ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

void DChapterRewardPanel::onClickBox(ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

void DChapterRewardPanel::showBoxPop(ui::Button& /*box*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
