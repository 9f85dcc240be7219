#pragma once

#include "platform/render/model/Attributes.h"
#include "platform/render/pipeline/Look.h"

namespace platform {

// A particle as it was born. Its path is a formula of its age, so it costs nothing in frames that are not drawn.
struct Particle {
    Vec3 origin;
    Vec3 velocity;
    Vec3 tumbleAxis;
    Vec4 color;
    float birth = 0;
    float life = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
};

// What a <Particles> element says. A Vec2 is a random range.
struct Spray {
    enum class Facing { Camera, Up, Forward, Motion };

    explicit Spray(const Element& element);

    // In the emitter's own space.
    Particle bear(Dice& dice) const;
    Vec3 positionOf(const Particle& particle, float age) const;
    // `share` is of its life.
    float sizeOf(const Particle& particle, float share) const;
    Vec4 colorOf(const Particle& particle, float share) const;

    int burst, most;
    float rate, duration, delay;
    bool loops, autoplay, isLocal, isUnscaled, hasShapes;

    float radius, ring;
    Vec3 box, offset, direction;
    float spread, gravity, drag, stretch;
    Vec2 speed, outward, life, size, angle, spin;

    std::vector<Vec4> birthColors, colors;
    std::vector<float> sizes, fade;
    Facing facing;
    Look look;
};

}  // namespace platform
