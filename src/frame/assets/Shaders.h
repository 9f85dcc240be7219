#pragma once

#include <span>
#include <string>

#include "Game.h"
#include "platform/render/Material.h"

namespace GameWorld::GameScripts::Manager {

/// The run's shaders by name.
class Shaders {
public:
    /// From the cache, or else from the platform. Empty when there is none of that name.
    static Ref<Shader> Find(const std::string& name);
    /// Of two with one name, the first stays.
    static void Cache(std::span<const Ref<Shader>> shaders);
    static void CleanCache();
};

}  // namespace GameWorld::GameScripts::Manager
