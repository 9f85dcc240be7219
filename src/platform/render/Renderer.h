#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace platform {

class DrawList;

/// Whatever a camera draws while it is running. Content gives its material as `material="address"` or in a
/// `<material>` child; without one it is plainly lit.
class Renderer : public Component {
public:
    /// The material that it wears, which others may wear too.
    const Ref<Material>& sharedMaterial();
    void setMaterial(Ref<Material> material);

    /// A copy that only this renderer wears, made on first use. Change properties on this one.
    const Ref<Material>& material();

    // For cameras.
    static const std::vector<Renderer*>& running();
    virtual void collect(DrawList& list) = 0;

protected:
    void configure(const Element& element) override;
    void copyFrom(const Component& original) override;
    void onEnabled() override;
    void onDisabled() override;

    /// `plain` when it has no material.
    const Look& lookOr(const Look& plain) const { return material_ ? material_->look() : plain; }

private:
    Ref<Material> material_;
    bool ownsMaterial_ = false;
    size_t placeInRunning_ = 0;
};

}  // namespace platform
