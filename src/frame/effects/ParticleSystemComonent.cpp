#include "frame/effects/ParticleSystemComonent.h"

#include "platform/core/Clocks.h"
#include "platform/render/Particles.h"

namespace GameWorld::Tool::Components {

void ParticleSystemComonent::init(Handle<Particles> particleSystem, bool b) {
    _particleSystem = particleSystem;
    followsGameTime_ = b;
}

void ParticleSystemComonent::onUpdate() {
    if (_particleSystem) _particleSystem->advance(followsGameTime_ ? clocks().delta() : clocks().realDelta());
}

}  // namespace GameWorld::Tool::Components
