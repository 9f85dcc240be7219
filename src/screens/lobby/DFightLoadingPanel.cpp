#include "screens/lobby/DFightLoadingPanel.h"

namespace GameWorld::UI::Panel {

void DFightLoadingPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightLoadingPanel::OnShowed() {
    NOT_BUILT();
}

void DFightLoadingPanel::OnHided() {
    NOT_BUILT();
}

void DFightLoadingPanel::HandleNotification(int, const Value&) {}

void DFightLoadingPanel::next() {
    NOT_BUILT();
}

void DFightLoadingPanel::onPackage(const Value&) {
    NOT_BUILT();
}

void DFightLoadingPanel::preloadNext() {
    NOT_BUILT();
}

void DFightLoadingPanel::onPreloaded(Handle<Node>, const Value&) {
    NOT_BUILT();
}

void DFightLoadingPanel::onLoading() {
    NOT_BUILT();
}

void DFightLoadingPanel::check() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
