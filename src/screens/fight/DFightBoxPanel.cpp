#include "screens/fight/DFightBoxPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
REGISTER_PANEL(DFightBoxPanel);

void DFightBoxPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DFightBoxPanel::CreateComponents() {
    NOT_BUILT();
}

void DFightBoxPanel::OnShowed() {
    NOT_BUILT();
}

void DFightBoxPanel::OnHided() {
    NOT_BUILT();
}

void DFightBoxPanel::onStart() {
    NOT_BUILT();
}

void DFightBoxPanel::onBoxBack(int /*id*/) {
    NOT_BUILT();
}

void DFightBoxPanel::onPlay() {
    NOT_BUILT();
}

void DFightBoxPanel::onTweenUpdate(float /*v*/) {
    NOT_BUILT();
}

void DFightBoxPanel::onSpinEnd() {
    NOT_BUILT();
}

void DFightBoxPanel::grant() {
    NOT_BUILT();
}

void DFightBoxPanel::showDefaultAni() {
    NOT_BUILT();
}

void DFightBoxPanel::playAwdani() {
    NOT_BUILT();
}

void DFightBoxPanel::onAwdaniEnd() {
    NOT_BUILT();
}

void DFightBoxPanel::flyItem(int /*id*/) {
    NOT_BUILT();
}

void DFightBoxPanel::showAwards() {
    NOT_BUILT();
}

void DFightBoxPanel::updateNum() {
    NOT_BUILT();
}

void DFightBoxPanel::showMode() {
    NOT_BUILT();
}

void DFightBoxPanel::initLight() {
    NOT_BUILT();
}

void DFightBoxPanel::OnPlayEndComplete() {
    NOT_BUILT();
}

void DFightBoxPanel::PlayEff() {
    NOT_BUILT();
}

void DFightBoxPanel::removeHint() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
