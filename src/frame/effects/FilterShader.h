#pragma once

#include "frame/assets/Shaders.h"
#include "platform/core/Element.h"

namespace GameWorld {

/// The shader that an attribute names; empty without the attribute. Throws for an unknown name.
inline Ref<Shader> shaderNamedBy(const Element& element, std::string_view attribute) {
    if (!element.has(attribute)) return nullptr;
    Ref<Shader> shader = Shaders::Find(element.text(attribute));
    if (!shader) element.reject(fmt::format("there is no shader \"{}\"", element.text(attribute)));
    return shader;
}

}  // namespace GameWorld
