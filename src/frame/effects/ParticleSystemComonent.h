#pragma once

#include "Game.h"
#include "platform/scene/Component.h"

namespace platform {
class Particles;
}

namespace GameWorld::Tool::Components {

/// Drives a particle system by hand ("component"), so that it can play on while game time stands still.
class ParticleSystemComonent final : public Component {
public:
    /// With `b` it follows game time, without it real time.
    void init(Handle<Particles> particleSystem, bool b);

private:
    void onUpdate() override;

    Handle<Particles> _particleSystem;
    bool followsGameTime_ = false;
};

}  // namespace GameWorld::Tool::Components
