#pragma once

#include "meta/NewGuideManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"

namespace GameWorld::UI::Panel {

/// Whether a touched object is, or lies inside, something of kind `T`, below `top`.
template <class T>
bool liesInside(Handle<ui::Object> target, const ui::Object& top) {
    for (Handle<ui::Object> at = target; at && at.get() != &top; at = at->parent()) {
        if (dynamic_cast<T*>(at.get())) return true;
    }
    return false;
}

/// The lesson that sends the player back to a stage ends as soon as the player reaches for the lobby's controls.
inline void stopCheckpointGuideOnTouch(const ui::TouchEvent& event, const ui::Object& top, bool barsCount) {
    if (NewGuideManager::CurGuideType != NewGuideManager::Type_Back_Checkpoint) return;
    const bool onControl =
        liesInside<ui::Button>(event.target, top) || (barsCount && liesInside<ui::ProgressBar>(event.target, top));
    if (onControl) NewGuideManager::StopGuide();
}

}  // namespace GameWorld::UI::Panel
