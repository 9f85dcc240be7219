/*
 * Shapes progress with curves written only in their ease-in form; out and inOut derive the other
 * forms by mirroring. One table pairs each curve with its name, and its order ties it to the enum,
 * so eased can index it and easeNamed can turn a position back into an Ease.
 */
#include "platform/core/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace platform {
namespace {

using Curve = float (*)(float);

float linear(float t) {
    return t;
}
float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float expo(float t) {
    return std::exp2(10 * (t - 1));
}
float back(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Negative until t reaches about 0.63: at 0.5 it is about -0.088, the dip below the start.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}
float elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}
float bounce(float t) {
    // Parabolas of one gravity, each half as wide as the one after it.
    constexpr float kSpan = 2.75f;
    // At t = 0.5 fall is 1.375, so the second arc gives 0.25 - 0.015625, about 0.234, and out
    // turns that into 0.766.
    const float fall = (1 - t) * kSpan;
    const auto arc = [&](float middle, float halfWidth) { return (quad(halfWidth) - quad(fall - middle)); };
    if (fall < 1) return arc(0, 1);
    if (fall < 2) return arc(1.5f, 0.5f);
    if (fall < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

template <Curve in>
float out(float t) {
    return 1 - in(1 - t);
}

template <Curve in>
float inOut(float t) {
    // With quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Entry {
    std::string_view name;
    Curve curve;
};

// In the order of `Ease`.
constexpr Entry kEases[] = {
    {"Linear", linear},
    {"SineIn", sine},
    {"SineOut", out<sine>},
    {"SineInOut", inOut<sine>},
    {"QuadIn", quad},
    {"QuadOut", out<quad>},
    {"QuadInOut", inOut<quad>},
    {"CubicIn", cubic},
    {"CubicOut", out<cubic>},
    {"CubicInOut", inOut<cubic>},
    {"ExpoIn", expo},
    {"ExpoOut", out<expo>},
    {"BackIn", back},
    {"BackOut", out<back>},
    {"ElasticOut", out<elastic>},
    {"BounceOut", out<bounce>},
    {"BackInOut", inOut<back>},
};

}  // namespace

float eased(Ease ease, float progress) {
    // The ends skip the curves because some miss them: expo(0) is 2 to the power of -10, not 0.
    if (progress <= 0 || progress >= 1) return clamp01(progress);
    return kEases[static_cast<int>(ease)].curve(progress);
}

std::optional<Ease> easeNamed(std::string_view name) {
    for (const Entry& entry : kEases) {
        if (entry.name == name) return static_cast<Ease>(&entry - kEases);
    }
    return std::nullopt;
}

}  // namespace platform
