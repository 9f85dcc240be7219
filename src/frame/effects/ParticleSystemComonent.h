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
    /// It follows either game time or real time.
    void init(Handle<Particles> particleSystem, bool followsGameTime);

private:
    void onUpdate() override;

    Handle<Particles> _particleSystem;
    bool b = false;  ///< Whether it follows game time.
};

}  // namespace GameWorld::Tool::Components
