#include "screens/lobby/DGuideNewPanel1.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DGuideNewPanel1);

DGuideNewPanel1::DGuideNewPanel1() : BasePanel(NAME, {ID_HideGudieFinger}) {}

void DGuideNewPanel1::CreateComponents() {
    NOT_BUILT();
}

void DGuideNewPanel1::OnShowed() {
    NOT_BUILT();
}

void DGuideNewPanel1::OnHided() {
    NOT_BUILT();
}

void DGuideNewPanel1::HandleNotification(int, const Value&) {
    NOT_BUILT();
}

void DGuideNewPanel1::liftTarget(ui::Object&) {
    NOT_BUILT();
}

void DGuideNewPanel1::putBackLifted() {
    NOT_BUILT();
}

void DGuideNewPanel1::pointAtRect(Rect) {
    NOT_BUILT();
}

void DGuideNewPanel1::onSlideEnd() {
    NOT_BUILT();
}

void DGuideNewPanel1::placeAreas(Vec2) {
    NOT_BUILT();
}

float DGuideNewPanel1::fingerRotation() const {
    NOT_BUILT();
    return 0;
}

}  // namespace GameWorld::UI::Panel
