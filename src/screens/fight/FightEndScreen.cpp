#include "screens/fight/FightEndScreen.h"

#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

void FightEndScreen::addAward(OrderedMap<int, int>& /*counts*/, int /*id*/, int /*count*/) {
    NOT_BUILT();
}

AwardRows FightEndScreen::toRows(const OrderedMap<int, int>& /*counts*/) {
    NOT_BUILT();
    return {};
}

void FightEndScreen::playeff() {
    NOT_BUILT();
}

void FightEndScreen::removeEffect() {
    NOT_BUILT();
}

void FightEndScreen::showLevelBefore() {
    NOT_BUILT();
}

void FightEndScreen::onPlayCompelet() {
    NOT_BUILT();
}

void FightEndScreen::updateLv() {
    NOT_BUILT();
}

void FightEndScreen::onTimeEnd() {
    NOT_BUILT();
}

void FightEndScreen::stopLevelBar() {
    NOT_BUILT();
}

void FightEndScreen::onCloseAllowed() {
    NOT_BUILT();
}

void FightObjectives::show(ui::List& /*list*/) {
    NOT_BUILT();
}

void FightObjectives::clear() {
    NOT_BUILT();
}

void FightObjectives::RenderListItemCond(int /*index*/, ui::Component& /*cell*/) const {
    NOT_BUILT();
}

}  // namespace GameWorld::UI::Panel
