/*
 * Turns a test's gestures into queued input and frames of a headless game. Touches, text and keys
 * are queued first and one frame is then run for them, so a gesture has had its frames by the time
 * its call returns. The methods run frames through step(), which refuses while the game is in the
 * background, so a gesture after background() needs foreground() first.
 */
#include "support/Driver.h"

#include <cstdlib>

#include "platform/core/Failure.h"
#include "platform/core/Random.h"
#include "platform/services/Device.h"
#include "support/Screens.h"

namespace support {

using namespace platform;

namespace {

// Rounds to the nearest frame, so that float error loses none: 0.25 s makes 15 frames, 0.005 s
// makes 0.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / HeadlessHost::kFrameSeconds));
}

}  // namespace

Driver::Driver(const DriverOptions& options) {
    // Set before anything is built, so a start that throws uses up the process's one Driver too.
    static bool hasBooted = false;
    if (std::exchange(hasBooted, true)) {
        fail("A process has only one Driver: pick one test with --gtest_filter, or use inOwnProcess");
    }
    if (!options.settings.empty()) writeFile(testDataFolder() / "settings.json", options.settings);
    // The gallery in another language: a new record takes the device's.
    if (const char* locale = std::getenv("OVERRIPE_LOCALE")) device().setLocale(locale);
    // Seed and clock come before the host, so that its start already runs on them.
    rng().seed(options.seed);
    clocks().setWallClock(options.clock.toSeconds(), options.utcOffset);
    host_.emplace(testDataFolder(), options.size, options.scene);
}

void Driver::step(int frames) {
    if (host_->run().isInBackground()) fail("No frames run in the background; call foreground() first");
    for (int frame = 0; frame < frames; ++frame) host_->step(isDrawing_);
}

void Driver::stepSeconds(float seconds) {
    step(framesIn(seconds));
}

bool Driver::stepUntil(const std::function<bool()>& condition, float maxSeconds) {
    // Checked before each step and once after the last: 0 seconds give a single check and no
    // frame.
    for (int framesLeft = framesIn(maxSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        step();
    }
    return true;
}

void Driver::press(Vec2 point, int finger) {
    touch(finger, TouchPhase::Began, point);
}

void Driver::move(Vec2 point, int finger) {
    touch(finger, TouchPhase::Moved, point);
}

void Driver::release(int finger) {
    touch(finger, TouchPhase::Ended, fingers_[finger]);
}

void Driver::touch(int finger, TouchPhase phase, Vec2 point) {
    // Kept for release(), which is given no point and lifts the finger where it last was.
    fingers_[finger] = point;
    input().queueTouch(finger, phase, point);
    step();
}

void Driver::tap(Vec2 point) {
    press(point);
    release();
}

void Driver::tap(std::string_view window, std::string_view path) {
    tap(childOf(window, path));
}

void Driver::tap(platform::ui::Object& target) {
    tap(touchPointOf(target));
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    const int frames = std::max(1, framesIn(seconds));
    press(from);
    // Counts from 1, as the press was at `from`; the last move has the ratio 1 and lands on `to`.
    for (int frame = 1; frame <= frames; ++frame) move(lerp(from, to, float(frame) / float(frames)));
    release();
}

void Driver::type(const std::string& text) {
    input().queueText(text);
    step();
}

void Driver::key(Key key) {
    input().queueKey(key);
    step();
}

void Driver::background() {
    host_->run().setInBackground(true);
}

void Driver::foreground(float secondsAway) {
    clocks().skip(secondsAway);
    host_->run().setInBackground(false);
}

Screenshot Driver::picture() {
    return {screen().width(), screen().height(), host_->capture()};
}

Screenshot Driver::savePicture(const std::string& name) {
    Screenshot screenshot = picture();
    if (const char* gallery = std::getenv("OVERRIPE_GALLERY")) {
        screenshot.savePng(std::filesystem::path(gallery) / (name + ".png"));
    }
    return screenshot;
}

}  // namespace support
