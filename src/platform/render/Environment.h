#pragma once

#include "platform/render/Atmosphere.h"
#include "platform/scene/Component.h"

namespace platform {

/// A level's sky, fog and light. The one enabled last holds.
class Environment final : public Component {
public:
    /// A sunny day when no environment is running.
    static const Atmosphere& current();

private:
    void configure(const Element& element) override;
    void onEnabled() override;
    void onDisabled() override;

    Atmosphere atmosphere_;
};

}  // namespace platform
