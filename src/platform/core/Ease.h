#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut,
    BackInOut,
};

/// Shapes a progress from 0 to 1. Both ends stay exact; `Back` and `Elastic` overshoot in between.
float eased(Ease ease, float progress);

/// The ease that content calls "Linear", "QuadOut" and so on.
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace platform
