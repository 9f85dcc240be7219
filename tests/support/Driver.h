#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Clocks.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Input.h"
#include "platform/ui/Forward.h"
#include "support/Screenshot.h"
#include "support/TestFolder.h"

namespace support {

/// For `DriverOptions::scene`: start with nothing loaded.
inline constexpr const char* kEmptyScene = "";

struct DriverOptions {
    /// An address. The default boots the real game.
    std::string scene = platform::kFirstScene;
    uint64_t seed = 1;
    /// The local wall clock at the start; by default a Wednesday noon.
    platform::DateTime clock{2024, 5, 15, 12, 0, 0};
    int utcOffset = 0;
    /// Written to "settings.json" first, unless it is empty.
    std::string settings;
    platform::PixelSize size{540, 960};
};

/// Boots the real program without a window, on `testDataFolder()`, and plays it as a person would. Frames last 1/60 s,
/// and run only when a call says so. Points are screen pixels from the bottom left. One process has one Driver; when
/// it goes, the game goes to the background and quits, as when its window is closed.
///
///     Driver driver({.scene = "Orchard", .seed = 7});
///     driver.tap({270, 480});
///     ASSERT_TRUE(driver.stepUntil([&] { return zombie->isDead; }));
class Driver {
public:
    using Vec2 = platform::Vec2;

    explicit Driver(const DriverOptions& options = {});

    void step(int frames = 1);
    void stepSeconds(float seconds);
    /// Steps until the condition holds, which it may already do. False when it has not within `maxSeconds`.
    bool stepUntil(const std::function<bool()>& condition, float maxSeconds = 30);

    /// Each of these is one frame of one finger.
    void press(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void release(int finger = 0);

    /// A press and a release: two frames.
    void tap(Vec2 point);
    /// Taps a piece of UI where it is on the screen, and throws when a finger could not reach it there. In the path a
    /// number picks the item of a list: `tap("DMailPanel", "m_list/0/m_ok")`. See also Screens.h.
    void tap(std::string_view window, std::string_view path);
    void tap(platform::ui::Object& target);
    /// A press, an even move over `seconds`, and a release.
    void drag(Vec2 from, Vec2 to, float seconds = 0.25f);

    /// Each of these takes one frame.
    void type(const std::string& text);
    void key(platform::Key key);
    void back() { key(platform::Key::Back); }

    /// No frames run in the background; `secondsAway` pass on the real and wall clocks before the game is told.
    void background();
    void foreground(float secondsAway = 0);

    /// Draws the game as it is now. The first picture of a test takes a moment, since it starts GL.
    Screenshot picture();
    /// Also writes it as NAME.png into $OVERRIPE_GALLERY, when that is set.
    Screenshot savePicture(const std::string& name);
    /// Whether the frames from now on are drawn, for what only happens in drawn frames.
    void setDrawing(bool isDrawing) { isDrawing_ = isDrawing; }

    platform::HeadlessHost& host() { return *host_; }

private:
    void touch(int finger, platform::TouchPhase phase, Vec2 point);

    std::optional<platform::HeadlessHost> host_;
    std::map<int, Vec2> fingers_;
    bool isDrawing_ = false;
};

}  // namespace support
