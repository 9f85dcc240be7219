#include "screens/lobby/DChapterNew.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DChapterNew);

void DChapterNew::CreateComponents() {
    NOT_BUILT();
}

void DChapterNew::OnShowed() {
    NOT_BUILT();
}

void DChapterNew::renderTal(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
