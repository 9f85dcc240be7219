#pragma once

#include "Game.h"
#include "platform/scene/Scene.h"

namespace LauncherManager::Helpers {

/// Moves a node to the first scene, which is never unloaded.
inline Node& keepAcrossScenes(Node& node) {
    platform::Scene& first = *scenes().all().front();
    if (&node.scene() != &first) node.moveToScene(first);
    return node;
}

}  // namespace LauncherManager::Helpers
