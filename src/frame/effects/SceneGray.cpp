/*
 * Queues one pass that greys the camera's picture, with a material made at the first request and
 * dropped on disabling.
 */
#include "frame/effects/SceneGray.h"

#include "frame/effects/FilterShader.h"

namespace GameWorld::Tool::Components {

REGISTER_COMPONENT(SceneGray);

Ref<Material> PostEffectsBase::CheckShaderAndCreateMaterial(const Ref<Shader>& shader, const Ref<Material>& material) {
    if (!shader) return nullptr;
    // A material of another shader is not reused.
    return material && material->shader() == shader ? material : makeRef<Material>(shader);
}

const Ref<Material>& SceneGray::material() {
    if (!curMaterial) curMaterial = CheckShaderAndCreateMaterial(curShader, curMaterial);
    return curMaterial;
}

void SceneGray::addPasses(std::vector<Ref<Material>>& passes) {
    if (!curShader) return;
    // The amount is public and may have changed since the last update, so it is clamped again
    // here.
    material()->setFloat("_LuminosityAmount", clamp01(grayScaleAmount));
    passes.push_back(material());
}

void SceneGray::configure(const Element& element) {
    curShader = shaderNamedBy(element, "curShader");
    grayScaleAmount = element.number("grayScaleAmount", grayScaleAmount);
}

}  // namespace GameWorld::Tool::Components
