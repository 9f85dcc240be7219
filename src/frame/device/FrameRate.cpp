/*
 * Counts frames against the real clock and shows the rate in the top left corner, and at start
 * applies the target rate and the log switch.
 */
#include "frame/device/FrameRate.h"

#include "platform/core/Clocks.h"
#include "platform/core/LogSwitch.h"
#include "platform/host/Screen.h"
#include "platform/render/canvas/Overlay.h"

namespace GameWorld {
namespace {

constexpr overlay::Style kStyle{.size = 35};

}  // namespace

REGISTER_COMPONENT(FrameRate);

void FrameCounter::countFrame() {
    ++_frameNumber;
    const float elapsed = clocks().realTime() - _lastShowFPSTime;
    // Until a second has passed, `fps` keeps its last result, which is 0 at first.
    if (elapsed < 1) return;
    // Divides by the true length of the interval, which is seldom exactly a second: 61 frames in
    // 1.02 seconds give 59.
    _fps = truncToInt(ratio(_frameNumber, elapsed));
    _frameNumber = 0;
    _lastShowFPSTime = clocks().realTime();
}

void FrameRate::configure(const Element& element) {
    Fram = element.integer("Fram", Fram);
    enableLog = element.flag("enableLog", enableLog);
}

void FrameRate::onStarted() {
    Log::setEnabled(enableLog);
    screen().setTargetFrameRate(Fram);
}

void FrameRate::onOverlay() {
    overlay::label({0, 0}, fmt::format("FPS:{}", counter.fps()), kStyle);
}

}  // namespace GameWorld
