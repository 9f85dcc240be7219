#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace platform {

/// Reads a colour as 2D content writes it: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a palette name ("ink",
/// "cream"), then any of "+20" (lighter), "-20" (darker) and "/50" (opacity), all in percent.
std::optional<Color> findPaintColor(std::string_view text);

/// The same, but throws when the text is no colour.
Color parsePaintColor(std::string_view text);

}  // namespace platform
