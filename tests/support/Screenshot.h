#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace support {

/// A picture of the screen. Points are screen pixels from the bottom left.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< Bottom row first.

    /// Throws outside the picture.
    platform::Color at(int x, int y) const;

    /// How many pixels pass the test.
    int count(const std::function<bool(platform::Color)>& matches) const;

    /// The share, from 0 to 1, of the pixels that are visibly different in `other`, which has the same size.
    float differenceFrom(const Screenshot& other) const;

    void savePng(const std::filesystem::path& path) const;
};

}  // namespace support
