/*
 * Moves a particle system forward at each update, by game time or by real time as `init` was told,
 * and does nothing without one.
 */
#include "frame/effects/ParticleSystemComonent.h"

#include "platform/core/Clocks.h"
#include "platform/render/Particles.h"

namespace GameWorld::Tool::Components {

void ParticleSystemComonent::init(Handle<Particles> particleSystem, bool followsGameTime) {
    _particleSystem = particleSystem;
    b = followsGameTime;
}

void ParticleSystemComonent::onUpdate() {
    if (_particleSystem) _particleSystem->advance(b ? clocks().delta() : clocks().realDelta());
}

}  // namespace GameWorld::Tool::Components
