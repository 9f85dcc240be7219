/*
 * Runs a routine that raises the alpha of one material, calls an action, and lowers the alpha
 * again. Enabling the component restarts that routine. While it runs, isFading makes addPasses
 * queue the material, whose colour the routine changes frame by frame.
 */
#include "frame/effects/ScreenFade.h"

#include "frame/assets/Shaders.h"
#include "platform/core/Clocks.h"

namespace GameWorld::Tool::Components {
namespace {

constexpr auto fadeInstruction = endOfFrame;

}  // namespace

REGISTER_COMPONENT(ScreenFade);

void ScreenFade::configure(const Element& element) {
    lastTime = element.number("lastTime", lastTime);
    fadeTime = element.number("fadeTime", fadeTime);
    fadeColor = element.color("fadeColor", fadeColor);
}

void ScreenFade::onCreated() {
    if (const Ref<Shader> shader = GameScripts::Manager::Shaders::Find("Unlit/ScreenFade")) {
        fadeMaterial = makeRef<Material>(shader);
    }
}

void ScreenFade::onEnabled() {
    // Two fades at once would both write the one material.
    routines().stopAll(this);
    routines().start(this, FadeIn());
}

Routine ScreenFade::FadeIn() {
    if (!fadeMaterial) {
        Log::error("fadeMaterial = null");
        co_return;
    }
    float elapsed = 0;
    Color color = fadeColor.withAlpha(0);
    fadeMaterial->setColor(fadeColor);
    isFading = true;

    while (elapsed < lastTime) {
        co_yield fadeInstruction;
        elapsed += clocks().delta();
        color.a += clamp01(clocks().delta() / lastTime);
        fadeMaterial->setColor(color);
    }
    // The overshoot counts towards brightening: with lastTime 2 and elapsed 2.01, 0.01 seconds are
    // already spent.
    elapsed -= lastTime;
    // Whatever goes wrong in the dark, the picture must come back.
    guarded(std::exchange(blackAction, nullptr));

    while (elapsed < fadeTime) {
        co_yield fadeInstruction;
        elapsed += clocks().delta();
        color.a -= clamp01(clocks().delta() / fadeTime);
        fadeMaterial->setColor(color);
    }
    isFading = false;
}

void ScreenFade::addPasses(std::vector<Ref<Material>>& passes) {
    // FadeIn raises the flag only once it has a material.
    if (isFading) passes.push_back(fadeMaterial);
}

}  // namespace GameWorld::Tool::Components
