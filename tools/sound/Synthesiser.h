#pragma once

#include <vector>

#include "sound/Recipe.h"

namespace pack::sound {

constexpr int kSampleRate = 32000;

/// Plays a recipe into mono samples that stay inside (-1, 1). The same recipe always gives the same samples.
std::vector<float> synthesise(const Recipe& recipe);

}  // namespace pack::sound
