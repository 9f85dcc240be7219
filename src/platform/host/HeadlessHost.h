#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host/Run.h"
#include "platform/host/Screen.h"

namespace platform {

class Display;

/// Runs the game without a window, one fixed frame at a time and as fast as it can. Nothing is drawn unless asked for.
class HeadlessHost {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Loads the scene at that address, or none when it is empty. Throws as the window host does.
    HeadlessHost(const std::filesystem::path& dataFolder, PixelSize screenSize, const std::string& scene);
    ~HeadlessHost();

    /// Runs one frame, after waiting for what other threads owe it. A drawn one takes as long as in a window.
    void step(bool isDrawn = false);

    /// Draws the game as it is now, and answers the screen's RGBA pixels, bottom row first.
    std::vector<std::uint8_t> capture();

    Run& run() { return run_; }

private:
    Display& display();

    std::unique_ptr<Display> display_;
    Run run_;
};

}  // namespace platform
