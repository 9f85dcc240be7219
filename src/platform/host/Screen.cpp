/*
 * Derives the drawing size from the native size and one share, so both sides shrink alike.
 */
#include "platform/host/Screen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Lasting.h"

namespace platform {

PixelSize Screen::pixels() const {
    const auto scaled = [this](int length) {
        return std::max(1, static_cast<int>(std::lrint(static_cast<float>(length) * share_)));
    };
    return {scaled(native_.width), scaled(native_.height)};
}

void Screen::setResolution(int width, int height) {
    if (width < 1 || height < 1) return;
    // With a native size of 540x960, asking for a height of 480 gives a share of 0.5 and draws
    // 270x480. The width is only checked.
    share_ = std::min(1.0f, static_cast<float>(height) / static_cast<float>(native_.height));
}

void Screen::setTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond < 1 ? kDefaultFrameRate : framesPerSecond;
}

Screen& screen() {
    return lasting<Screen>();
}

}  // namespace platform
