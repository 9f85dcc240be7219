/*
 * Reads, compares and saves a picture held as one flat RGBA array, four bytes a pixel, row after
 * row. Counting goes through the bounds-checked pixel lookup, while comparing and saving walk the
 * bytes directly and rely on the array matching width and height. Alpha plays no part: the lookup
 * reports it as 1, comparing skips it and saving overwrites it.
 */
#include "support/Screenshot.h"

#include <algorithm>
#include <stdexcept>

#include <stb/stb_image_write.h>

namespace support {
namespace {

constexpr size_t kChannels = 4;
constexpr size_t kColorChannels = 3;
constexpr float kFullChannel = 255.0f;
constexpr int kVisibleStep = 8;

}  // namespace

platform::Color Screenshot::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("The point is outside the picture");
    // In a picture 10 wide, point (3, 2) is pixel 23, so its red byte is at index 92.
    const size_t first = static_cast<size_t>(y * width + x) * kChannels;
    const auto channel = [&](size_t index) { return static_cast<float>(rgba[first + index]) / kFullChannel; };
    return {channel(0), channel(1), channel(2), 1};
}

int Screenshot::count(const std::function<bool(platform::Color)>& matches) const {
    int found = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) found += matches(at(x, y)) ? 1 : 0;
    }
    return found;
}

float Screenshot::differenceFrom(const Screenshot& other) const {
    if (other.width != width || other.height != height) throw std::invalid_argument("The pictures differ in size");
    // A channel may differ by up to 7: 100 against 107 passes, but 100 against 108 makes the whole
    // pixel count as different.
    const auto looksAlike = [](int one, int another) { return std::abs(one - another) < kVisibleStep; };
    int different = 0;
    for (size_t first = 0; first < rgba.size(); first += kChannels) {
        if (!std::equal(&rgba[first], &rgba[first + kColorChannels], &other.rgba[first], looksAlike)) ++different;
    }
    return static_cast<float>(different) / static_cast<float>(width * height);
}

void Screenshot::savePng(const std::filesystem::path& path) const {
    // A window ignores the alpha that drawing leaves behind, so the file does too.
    std::vector<std::uint8_t> opaque = rgba;
    for (size_t alpha = kColorChannels; alpha < opaque.size(); alpha += kChannels) opaque[alpha] = UINT8_MAX;

    // PNG rows run from the top, while rgba starts at the bottom. This setting is global to stb
    // and stays on after the call.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, kChannels, opaque.data(), 0)) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

}  // namespace support
