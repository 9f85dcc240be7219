/*
 * Reads filter shaders from content, pairs each with a material, and queues those materials as
 * camera passes. The flag that Check sets decides whether anything is queued. PostEffects repeats
 * one pair, while ScreenEffectScript picks a pair whenever it is enabled.
 */
#include "frame/effects/PostEffects.h"

#include "frame/effects/FilterShader.h"

void PostEffectsBase::configure(const platform::Element& element) {
    const auto readPair = [&](std::string_view attribute, auto& pairShader, auto& pairMaterial) {
        pairShader = GameWorld::shaderNamedBy(element, attribute);
        if (pairShader) pairMaterial = platform::makeRef<platform::Material>(pairShader);
    };
    readPair("shader", shader, material);
    readPair("GaussShader", GaussShader, GaussMat);
    readPair("RadialShader", RadialShader, RadialMat);
}

namespace GameWorld {

REGISTER_COMPONENT(PostEffects);
REGISTER_COMPONENT(ScreenEffectScript);

void PostEffects::configure(const Element& element) {
    ::PostEffectsBase::configure(element);
    times = element.integer("times", times);
}

void PostEffects::addPasses(std::vector<Ref<Material>>& passes) {
    if (!effect_enable) return;
    for (int pass = 0; pass < times; ++pass) passes.push_back(material);
}

void ScreenEffectScript::onEnabled() {
    shader = Gauss ? GaussShader : RadialShader;
    material = Gauss ? GaussMat : RadialMat;
}

void ScreenEffectScript::addPasses(std::vector<Ref<Material>>& passes) {
    // onEnabled may have chosen a pair without a shader since the flag was set, so the material is
    // tested too.
    if (effect_enable && material) passes.push_back(material);
}

}  // namespace GameWorld
