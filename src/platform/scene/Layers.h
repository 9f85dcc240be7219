#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One bit for each layer.
using LayerMask = int32_t;

/// The names of the 32 layers that nodes lie on. Layer 0 is "Default"; the others are named by content.
namespace Layers {

inline constexpr int kCount = 32;
inline constexpr LayerMask kAll = -1;

/// Names the layers from 0 up.
void setNames(std::vector<std::string> names);

/// The layer of that name, or -1.
int find(std::string_view name);

/// The layer of that name. Throws when there is none.
int named(std::string_view name);

/// Empty for a layer without a name.
std::string nameOf(int layer);

/// Only the low five bits of `layer` count.
constexpr LayerMask maskOf(int layer) {
    return static_cast<LayerMask>(1u << (layer & (kCount - 1)));
}

/// The mask of names separated by spaces. Throws for an unknown name.
LayerMask maskOfNames(std::string_view names);

}  // namespace Layers
}  // namespace platform
