#include "screens/fight/DPosArrowPanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DPosArrowPanel);

DPosArrowPanel::DPosArrowPanel() : DPosArrowPanel(NAME) {}

DPosArrowPanel::DPosArrowPanel(std::string name) : BasePanel(std::move(name), {ID_UpdateArrow}) {}

void DPosArrowPanel::UpdateMonsterList() {
    NOT_BUILT();
}

void DPosArrowPanel::UpdatePosArrow() {
    NOT_BUILT();
}

void DPosArrowPanel::CreateComponents() {
    NOT_BUILT();
}

void DPosArrowPanel::OnShowed() {
    NOT_BUILT();
}

void DPosArrowPanel::OnHided() {
    NOT_BUILT();
}

void DPosArrowPanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

ui::Object& DPosArrowPanel::arrowFor(int /*index*/) {
    NOT_BUILT();
    return *m_arrow;
}

}  // namespace GameWorld::UI::Panel
