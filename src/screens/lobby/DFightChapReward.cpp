#include "screens/lobby/DFightChapReward.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DFightChapReward);

void DFightChapReward::CreateComponents() {
    NOT_BUILT();
}

void DFightChapReward::OnShowed() {
    NOT_BUILT();
}

void DFightChapReward::update() {
    NOT_BUILT();
}

void DFightChapReward::renderAward(int /*index*/, ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightChapReward::onClickItem(ui::Component& /*cell*/) {
    NOT_BUILT();
}

void DFightChapReward::onClickGet() {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
