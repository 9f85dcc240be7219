/*
 * Keeps the last started transition in one lasting slot, so a newcomer can finish it first.
 */
#include "screens/fight/FightTips.h"

#include "platform/core/Lasting.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {
namespace {

struct OnScreen {
    Handle<ui::Transition> tip;
};

}  // namespace

void FightTips::play(ui::Transition& tip, Action onComplete) {
    Handle<ui::Transition>& shown = lasting<OnScreen>().tip;
    // Replaying the same tip skips complete().
    if (shown && shown.get() != &tip && shown->isPlaying()) shown->complete();
    shown = &tip;
    tip.play(std::move(onComplete));
}

}  // namespace GameWorld::UI::Panel
