/*
 * Reads the settings of a particle emitter and works out its particles by formula. All chance is
 * spent in bear; afterwards place, size and colour follow from the particle and its age alone and
 * change nothing, so they can be asked for at any moment and in any order. The place takes the age
 * itself, while size and colour take the share of life that has passed.
 */
#include "platform/render/model/Spray.h"

#include <algorithm>

#include "platform/core/Element.h"

namespace platform {
namespace {

constexpr int kMostParticles = 5000;

// A direction within `degrees` of z, evenly spread.
Vec3 withinCone(Dice& dice, float degrees) {
    // Equal slices of z cover equal areas of a sphere, so drawing z instead of the angle avoids
    // crowding at the middle. 180 degrees gives z from -1 to 1, the whole sphere; 0 gives z
    // itself.
    const float z = dice.within({std::cos(degrees * kDegToRad), 1});
    const float around = dice.within({0, 2 * kPi});
    const float radius = std::sqrt(std::max(1 - z * z, 0.0f));
    return {radius * std::cos(around), radius * std::sin(around), z};
}

template <class T>
T overLife(const std::vector<T>& keys, float share) {
    // No keys means no change, as the result is used as a factor.
    if (keys.empty()) return T(1);
    // Keys are spaced evenly over the life. With 3 keys a share of 0.75 gives place 1.5, halfway
    // between the second and the third. At 1 the index is already the last, so its neighbour is
    // capped.
    const float place = clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return glm::mix(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

// Members are initialized in the order of their declaration, so `rate` must be declared before
// `loops`, and `hasShapes` before `size`, whose defaults depend on them.
Spray::Spray(const Element& element)
    : burst(readCount(element, "burst", 0, kMostParticles)),
      most(readCount(element, "max", 200, kMostParticles)),
      rate(element.number("rate", 0)),
      duration(element.number("duration", 1)),
      delay(element.number("delay", 0)),
      loops(element.flag("loop", rate > 0)),
      autoplay(element.flag("autoplay", true)),
      isLocal(element.choice("space", {"world", "local"}) == 1),
      isUnscaled(element.flag("unscaled")),
      hasShapes(std::ranges::any_of(element.children, [](const Element& child) { return child.tag != "material"; })),
      radius(element.number("radius", 0)),
      ring(element.number("ring", 0)),
      box(element.vec3("box", kZero)),
      offset(element.vec3("offset", kZero)),
      direction(element.vec3("direction", kUp)),
      spread(element.number("spread", 0)),
      gravity(element.number("gravity", 0)),
      drag(element.number("drag", 0)),
      stretch(element.number("stretch", 0)),
      speed(element.vec2("speed", Vec2{0})),
      outward(element.vec2("outward", Vec2{0})),
      life(element.vec2("life", Vec2{1})),
      size(element.vec2("size", Vec2{hasShapes ? 1 : 0.2f})),
      angle(element.vec2("angle", Vec2{0})),
      spin(element.vec2("spin", Vec2{0})),
      birthColors(readColors(element, "color")),
      colors(readColors(element, "colors")),
      sizes(element.numbers("sizes")),
      fade(element.numbers("fade")),
      facing(static_cast<Facing>(element.choice("facing", {"camera", "up", "forward", "motion"}))),
      look{.additive = element.flag("additive"), .sprite = readSprite(element, Sprite::Soft)} {
    if (duration <= 0 || life.x <= 0 || life.y <= 0) element.reject("needs a duration and a life above 0");
    if (rate < 0 || rate > kMostParticles) element.reject("rate is out of range");
}

Particle Spray::bear(Dice& dice) const {
    const float around = dice.within({0, 2 * kPi});
    const Vec3 anyWay = withinCone(dice, 180);
    // The cube root fills the ball evenly: a share of 0.125 lies at half the radius, which holds
    // an eighth of the volume. Ball, ring and box add up, and those left at 0 contribute nothing.
    const Vec3 place = anyWay * radius * std::cbrt(dice.share()) + Vec3{std::cos(around), 0, std::sin(around)} * ring +
                       box * Vec3{dice.either(0.5f), dice.either(0.5f), dice.either(0.5f)};
    const Vec3 heading = lookRotation(direction) * withinCone(dice, spread);
    // A particle born exactly at the centre has no outward direction, so it takes its random one.
    const Vec3 away = isZero(place) ? anyWay : normalized(place);
    return {.origin = offset + place,
            .velocity = heading * dice.within(speed) + away * dice.within(outward),
            .tumbleAxis = anyWay,
            .color = birthColors.empty() ? Vec4{1} : dice.pick(birthColors),
            .life = dice.within(life),
            .size = dice.within(size),
            .angle = dice.within(angle),
            .spin = dice.within(spin)};
}

Vec3 Spray::positionOf(const Particle& particle, float age) const {
    // With drag the speed decays exponentially and the path has a limit: at drag 2 a speed of 10
    // covers at most 10 / 2 = 5. Without drag these formulas would divide by 0, so the plain ones
    // are used: after 2 units of time, gravity 10 has pulled it down by 10 * 4 / 2 = 20.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    return particle.origin + particle.velocity * coasted - kUp * gravity * fallen;
}

float Spray::sizeOf(const Particle& particle, float share) const {
    return particle.size * overLife(sizes, share);
}

Vec4 Spray::colorOf(const Particle& particle, float share) const {
    // The fade acts on alpha alone, on top of any alpha in the colour keys.
    return particle.color * overLife(colors, share) * Vec4{1, 1, 1, overLife(fade, share)};
}

}  // namespace platform
