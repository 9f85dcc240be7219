#pragma once

#include "platform/core/Math.h"

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    Vec2 toVector() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

/// The picture that the game draws and that touches are measured on. The host fits it into the window.
class Screen {
public:
    static constexpr int kDefaultFrameRate = 60;

    /// The size in pixels. It changes with the window and with `setResolution`, so read it afresh in each frame.
    int width() const { return pixels().width; }
    int height() const { return pixels().height; }
    Vec2 size() const { return pixels().toVector(); }
    PixelSize pixels() const;

    /// The pixels that the picture covers on the display: the highest resolution worth drawing.
    PixelSize nativeResolution() const { return native_; }

    /// Draws at this size from now on, stretched over the same area. The shape stays the window's, so only the share
    /// of the height is kept (at most all of it), also when the window is resized.
    void setResolution(int width, int height);

    /// Frames per second that the window host aims at. A value below 1 asks for the default.
    void setTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return targetFrameRate_; }

    /// Keeps the screen saver away.
    void setKeepAwake(bool keepAwake) { keepsAwake_ = keepAwake; }
    bool keepsAwake() const { return keepsAwake_; }

    /// The GL framebuffer that stands for the screen while a frame is drawn; it has a depth buffer. Bind this
    /// rather than framebuffer 0.
    unsigned framebuffer() const { return framebuffer_; }

    // For hosts.
    void setNativeResolution(PixelSize size) { native_ = size; }
    void setFramebuffer(unsigned framebuffer) { framebuffer_ = framebuffer; }

private:
    PixelSize native_{540, 960};
    float share_ = 1.0f;
    int targetFrameRate_ = kDefaultFrameRate;
    bool keepsAwake_ = false;
    unsigned framebuffer_ = 0;
};

Screen& screen();

}  // namespace platform
