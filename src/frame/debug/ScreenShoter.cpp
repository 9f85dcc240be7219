/*
 * Keeps its node across scene changes and, if `Custom` is set, hands the configured width and
 * height to `ResolutionManager` once, at start.
 */
#include "frame/debug/ScreenShoter.h"

#include "frame/device/ResolutionManager.h"
#include "frame/helpers/Persistence.h"

namespace GameWorld {

REGISTER_COMPONENT(ScreenShoter);

void ScreenShoter::configure(const Element& element) {
    Custom = element.flag("Custom");
    width = element.integer("width", width);
    height = element.integer("height", height);
}

void ScreenShoter::onCreated() {
    keepAcrossScenes(node());
}

void ScreenShoter::onStarted() {
    if (Custom) ResolutionManager::SetResolution(width, height);
}

}  // namespace GameWorld
