#include "screens/lobby/DOpeningPanel.h"

#include "platform/ui/Ui.h"
#include "ui/renders/ModelRender.h"
#include "ui/renders/SkeletonRender.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DOpeningPanel);

void DOpeningPanel::CreateComponents() {
    NOT_BUILT();
}
void DOpeningPanel::OnShowed() {
    NOT_BUILT();
}
void DOpeningPanel::OnHided() {
    NOT_BUILT();
}
void DOpeningPanel::changeMode() {
    NOT_BUILT();
}
void DOpeningPanel::Play(int /*idx*/) {
    NOT_BUILT();
}
void DOpeningPanel::onPrint() {
    NOT_BUILT();
}
void DOpeningPanel::onNext() {
    NOT_BUILT();
}
void DOpeningPanel::onClickDown() {
    NOT_BUILT();
}
void DOpeningPanel::onClickClose() {
    NOT_BUILT();
}
void DOpeningPanel::onPageTransitionEnded() {
    NOT_BUILT();
}
void DOpeningPanel::finishCaption() {
    NOT_BUILT();
}
void DOpeningPanel::actCharacters(int /*page*/) {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
