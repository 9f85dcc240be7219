/*
 * Keeps one shared map from name to shader, which Find fills one at a time and Cache in bulk.
 */
#include "frame/assets/Shaders.h"

#include <map>

#include "platform/core/Lasting.h"

namespace GameWorld::GameScripts::Manager {
namespace {

std::map<std::string, Ref<Shader>>& shaderMap() {
    struct Cache {
        std::map<std::string, Ref<Shader>> byName;
    };
    return lasting<Cache>().byName;
}

}  // namespace

Ref<Shader> Shaders::Find(const std::string& name) {
    if (const auto cached = shaderMap().find(name); cached != shaderMap().end()) return cached->second;
    Ref<Shader> shader = Shader::find(name);
    // Stored under the shader's own name, the key that Cache uses too. A miss is not stored, so
    // the next Find asks the platform again.
    if (shader) shaderMap()[shader->name()] = shader;
    return shader;
}

void Shaders::Cache(std::span<const Ref<Shader>> shaders) {
    for (const Ref<Shader>& shader : shaders) shaderMap().try_emplace(shader->name(), shader);
}

void Shaders::CleanCache() {
    shaderMap().clear();
}

}  // namespace GameWorld::GameScripts::Manager
