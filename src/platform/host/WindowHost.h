#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/host/Run.h"
#include "platform/host/Screen.h"

union SDL_Event;

namespace platform {

class Display;

/// Runs the game in a window, in real time, as a phone would run it on its screen.
class WindowHost {
public:
    /// Gets as far as the loaded first scene, or throws a one-line message without having shown anything.
    WindowHost(const std::filesystem::path& dataFolder, std::optional<PixelSize> windowSize);
    ~WindowHost();

    /// Runs frames until the window is closed, or SIGINT, SIGTERM or SIGHUP arrives. A second of those signals ends
    /// the process at once.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindowEvent(int change);
    void handleKey(int key, bool isRepeat);
    void handleMouseButton(int button, bool down, Vec2 windowPoint);
    void handleMouseMove(Vec2 windowPoint);
    void handleFinger(const SDL_Event& event);

    void runFrame();
    float takeElapsedSeconds();
    void idleInBackground();
    void waitForNextFrame();

    Run run_;
    std::unique_ptr<Display> display_;
    Clock::time_point lastFrame_;
    Clock::time_point nextFrame_;
    /// The system's id of each finger that is down, at the index that is our id for it.
    std::vector<std::optional<std::int64_t>> fingers_;
    bool isMouseDown_ = false;
    bool hasFocus_ = true;
    bool isMinimised_ = false;
    bool needsRepaint_ = false;
    bool isClosed_ = false;
};

}  // namespace platform
