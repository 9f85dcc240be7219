/*
 * Keeps the list of enabled renderers that cameras walk, and decides whether a renderer wears a
 * shared material or its own copy. `ownsMaterial_` carries that choice: `material()` sets it and a
 * change through `setMaterial` clears it.
 */
#include "platform/render/Renderer.h"

#include "platform/assets/Assets.h"
#include "platform/core/Lasting.h"

namespace platform {
namespace {

struct Running {
    std::vector<Renderer*> renderers;
};

}  // namespace

const std::vector<Renderer*>& Renderer::running() {
    return lasting<Running>().renderers;
}

const Ref<Material>& Renderer::sharedMaterial() {
    if (!material_) material_ = makeRef<Material>(Shader::find("Lit"));
    return material_;
}

void Renderer::setMaterial(Ref<Material> material) {
    if (material == material_) return;
    material_ = std::move(material);
    ownsMaterial_ = false;
}

const Ref<Material>& Renderer::material() {
    // The flag is set by the first call, so later calls return the same copy.
    if (!std::exchange(ownsMaterial_, true)) material_ = sharedMaterial()->copy();
    return material_;
}

void Renderer::configure(const Element& element) {
    if (element.has("material")) material_ = assets().get<Material>(element.text("material"));
    // Read last, so a child element wins over an address.
    if (const Element* inPlace = element.child("material")) material_ = Material::read(*inPlace);
}

void Renderer::copyFrom(const Component& original) {
    const auto& renderer = checkedCast<const Renderer>(original);
    material_ = renderer.ownsMaterial_ ? renderer.material_->copy() : renderer.material_;
}

void Renderer::onEnabled() {
    std::vector<Renderer*>& renderers = lasting<Running>().renderers;
    placeInRunning_ = renderers.size();
    renderers.push_back(this);
}

void Renderer::onDisabled() {
    std::vector<Renderer*>& renderers = lasting<Running>().renderers;
    // The last renderer fills the gap, which makes removal quick but changes the order. Its stored
    // place must be corrected before the pop, and this also works when the last one is this one.
    renderers.back()->placeInRunning_ = placeInRunning_;
    renderers[placeInRunning_] = renderers.back();
    renderers.pop_back();
}

}  // namespace platform
