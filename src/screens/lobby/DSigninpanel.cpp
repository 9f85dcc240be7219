#include "screens/lobby/DSigninpanel.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DSigninpanel);

DSigninpanel::DSigninpanel() : BasePanel(NAME, {ID_UpdateSigninAwad, ID_SpanDay}) {}

DSigninpanel::Render::Render(ui::Component& item) : root(item) {}

void DSigninpanel::Render::update(int /*day*/) {
    NOT_BUILT();
}

void DSigninpanel::Render::onClickGet() {
    NOT_BUILT();
}

void DSigninpanel::Render::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DSigninpanel::Render::renderAward(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DSigninpanel::CreateComponents() {
    NOT_BUILT();
}

void DSigninpanel::OnShowed() {
    NOT_BUILT();
}

void DSigninpanel::OnHided() {
    NOT_BUILT();
}

void DSigninpanel::HandleNotification(int /*notify_id*/, const Value& /*arg*/) {
    NOT_BUILT();
}

void DSigninpanel::update() {
    NOT_BUILT();
}

void DSigninpanel::renderDay(int /*index*/, ui::Component& /*item*/) {
    NOT_BUILT();
}

void DSigninpanel::onTime() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
