#include "screens/progression/DItemTipPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DItemTipPanel);

void DItemTipPanel::onLv() {
    NOT_BUILT();
}

void DItemTipPanel::onUse() {
    NOT_BUILT();
}

void DItemTipPanel::onRecover() {
    NOT_BUILT();
}

void DItemTipPanel::CreateComponents() {
    NOT_BUILT();
}

void DItemTipPanel::OnShowed() {
    NOT_BUILT();
}

void DItemTipPanel::OnHided() {
    NOT_BUILT();
}

void DItemTipPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DItemTipPanel::update() {
    NOT_BUILT();
}

void DItemTipPanel::showButtons(int /*level*/) {
    NOT_BUILT();
}

void DItemTipPanel::collectRows() {
    NOT_BUILT();
}

void DItemTipPanel::followEvolutionLine() {
    NOT_BUILT();
}

void DItemTipPanel::showCost() {
    NOT_BUILT();
}

void DItemTipPanel::RenderListItem(int /*index*/, ui::Component& /*row*/) {
    NOT_BUILT();
}

void DItemTipPanel::onLvEnd() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
