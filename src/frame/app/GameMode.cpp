/*
 * Loads the build mode from an optional asset and hands out one shared, changeable copy.
 */
#include "frame/app/GameMode.h"

#include "platform/assets/Assets.h"

namespace GameWorld {
namespace {

GameMode readGameMode() {
    const Ref<Document> asset = assets().find<Document>("GameMode");
    if (!asset) return {};
    return {.RELEASE = asset->tree().flag("RELEASE"), .DEBUG = asset->tree().flag("DEBUG")};
}

}  // namespace

GameMode& GameModeManager::Instance() {
    // Initialised by the first call alone, so the asset must be findable by then; without it the
    // defaults, release and no debug, hold for the run.
    static GameMode mode = readGameMode();
    return mode;
}

}  // namespace GameWorld
