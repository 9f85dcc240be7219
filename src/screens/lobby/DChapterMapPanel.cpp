#include "screens/lobby/DChapterMapPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DChapterMapPanel);

void DChapterMapPanel::CreateComponents() {
    NOT_BUILT();
}

void DChapterMapPanel::OnShowed() {
    NOT_BUILT();
}

void DChapterMapPanel::update() {
    NOT_BUILT();
}

void DChapterMapPanel::onClickChapter(ui::TouchEvent& /*event*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
