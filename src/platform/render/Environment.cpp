/*
 * Keeps the atmospheres of the enabled environments in order, the last being the current one.
 * Disabling takes one out wherever it stands, so the one enabled before it holds again.
 */
#include "platform/render/Environment.h"

#include "platform/core/Lasting.h"

namespace platform {
namespace {

struct Running {
    // The default atmosphere is never removed, so `back()` is valid without any environment.
    std::vector<const Atmosphere*> oldestFirst = {&lasting<Atmosphere>()};
};

}  // namespace

REGISTER_COMPONENT(Environment);

const Atmosphere& Environment::current() {
    return *lasting<Running>().oldestFirst.back();
}

void Environment::configure(const Element& element) {
    atmosphere_.sky = element.color("sky", atmosphere_.sky);
    atmosphere_.horizon = element.color("horizon", atmosphere_.horizon);
    atmosphere_.light = element.color("light", atmosphere_.light);
    atmosphere_.shade = element.color("shade", atmosphere_.shade);
    atmosphere_.floor = element.number("floor", atmosphere_.floor);
    const Vec2 fog = element.vec2("fog", Vec2{atmosphere_.fogStart, atmosphere_.fogEnd});
    atmosphere_.fogStart = fog.x;
    atmosphere_.fogEnd = fog.y;
    if (element.has("sun")) atmosphere_.toSun = fromEuler(Vec3(element.vec2("sun"), 0)) * -kForward;
}

void Environment::onEnabled() {
    // The list keeps a pointer into this component, which onDisabled must remove before the
    // component goes.
    lasting<Running>().oldestFirst.push_back(&atmosphere_);
}

void Environment::onDisabled() {
    std::erase(lasting<Running>().oldestFirst, &atmosphere_);
}

}  // namespace platform
