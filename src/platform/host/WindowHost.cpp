/*
 * Runs the game in an SDL window until the window is closed or an ending signal arrives. Each
 * round of the loop empties SDL's event queue into input() and a few flags, and the flags then
 * decide whether the game is in the background. In the foreground a round runs one frame, presents
 * it and sleeps until the next is due; in the background it only repaints when asked and waits for
 * events. Window points pass through the display's toScreen before they are queued, so the game
 * sees screen pixels only.
 */
#include "platform/host/WindowHost.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/audio/Audio.h"
#include "platform/core/Clocks.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Display.h"
#include "platform/host/Frame.h"
#include "platform/host/Input.h"
#include "platform/services/Device.h"

namespace platform {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kRightButton = 1;
constexpr int kMiddleButton = 2;
constexpr int kBackgroundPollMilliseconds = 100;

// Atomic because the handler may run on any thread while the main loop reads it.
std::atomic<bool> wasSignalled = false;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

/// The first asks the game to quit, which saves; a second, of any of the kinds, ends the process at once, should
/// the first not be heard.
void onEndingSignal(int number) {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    // Two signals sent at once may reach two threads at once.
    if (wasSignalled.exchange(true)) {
        sigaction(number, &plain, nullptr);
        // The signal is blocked while its own handler runs, so the default action takes effect as
        // the handler returns.
        raise(number);
        return;
    }
    // With the default action back for every ending signal, a second one needs no handler to end
    // the process.
    for (const int ending : kEndingSignals) sigaction(ending, &plain, nullptr);
}

void catchEndingSignals() {
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    // System calls that a signal interrupts are resumed where the system allows it, instead of
    // failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int number : kEndingSignals) sigaction(number, &action, nullptr);
    // Writing to a connection that the other side has closed then returns an error rather than
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void applyKeepAwake() {
    const bool isKeptAwake = !SDL_IsScreenSaverEnabled();
    // Compares SDL's actual state with the wanted one, so SDL is called only when the two differ.
    if (isKeptAwake == screen().keepsAwake()) return;
    if (isKeptAwake) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

TouchPhase phaseOf(Uint32 fingerEvent) {
    if (fingerEvent == SDL_FINGERDOWN) return TouchPhase::Began;
    return fingerEvent == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

}  // namespace

WindowHost::WindowHost(const std::filesystem::path& dataFolder, std::optional<PixelSize> windowSize)
    : run_(dataFolder), display_(Display::openWindow(windowSize)) {
    catchEndingSignals();
    device() = readDevice();
    // The screen gets its size before the scene loads, so that starting components can already
    // read it.
    display_->fitScreenToWindow();
    rng().seed(static_cast<uint64_t>(clocks().utcMilliseconds()));
    run_.start(kFirstScene);
}

WindowHost::~WindowHost() = default;

void WindowHost::run() {
    audio().openDevice();
    display_->show();
    Log::info("The window is open at {}x{}", screen().width(), screen().height());

    // The clock starts here, so the time spent on loading does not count as part of the first
    // frame.
    lastFrame_ = nextFrame_ = Clock::now();
    while (!isClosed_ && !wasSignalled) {
        handleEvents();
        if (run_.isInBackground()) {
            idleInBackground();
            continue;
        }
        runFrame();
        waitForNextFrame();
    }
    run_.quit();
}

void WindowHost::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    // Decided after the whole batch of events, so focus that is lost and regained within it causes
    // no pause.
    run_.setInBackground(isMinimised_ || !hasFocus_);
    display_->fitScreenToWindow();
    applyKeepAwake();
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: isClosed_ = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_KEYDOWN: handleKey(event.key.keysym.sym, event.key.repeat != 0); break;
        case SDL_TEXTINPUT: input().queueText(event.text.text); break;
        case SDL_MOUSEMOTION: handleMouseMove(Vec2(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button.button, event.button.state == SDL_PRESSED,
                              Vec2(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
        default: break;
    }
}

void WindowHost::handleWindowEvent(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: isMinimised_ = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: isMinimised_ = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: needsRepaint_ = true; break;
        default: break;
    }
}

void WindowHost::handleKey(int key, bool isRepeat) {
    // Backspace comes before the check for repeats, so holding it down keeps deleting.
    if (key == SDLK_BACKSPACE) input().queueKey(Key::Backspace);
    // A held Escape must not close one screen after another.
    if (isRepeat) return;
    if (key == SDLK_ESCAPE) input().queueKey(Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input().queueKey(Key::Return);
}

void WindowHost::handleMouseButton(int button, bool down, Vec2 windowPoint) {
    if (button == SDL_BUTTON_RIGHT) input().queueMouseButton(kRightButton, down);
    if (button == SDL_BUTTON_MIDDLE) input().queueMouseButton(kMiddleButton, down);
    if (button != SDL_BUTTON_LEFT) return;
    // Tells handleMouseMove whether a motion is a drag or a hover.
    isMouseDown_ = down;
    const Vec2 point = display_->toScreen(windowPoint);
    if (down) Log::info("Click at {:.0f}, {:.0f}", point.x, point.y);
    input().queueTouch(kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, point);
}

void WindowHost::handleMouseMove(Vec2 windowPoint) {
    // Only a frame takes events out of the input queue. None run in the background, so motions
    // over the window would pile up there.
    if (run_.isInBackground()) return;
    if (isMouseDown_) {
        input().queueTouch(kMouseFinger, TouchPhase::Moved, display_->toScreen(windowPoint));
    } else {
        input().queueHover(display_->toScreen(windowPoint));
    }
}

void WindowHost::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Touchpads report fingers too, but with positions on the pad rather than in the window; only
    // touch screens pass.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const TouchPhase phase = phaseOf(event.type);
    auto slot = std::find(fingers_.begin(), fingers_.end(), finger.fingerId);
    if (slot == fingers_.end()) {
        // A move or a lift without a known beginning has no slot and is dropped.
        if (phase != TouchPhase::Began) return;
        // SDL's finger ids can be any number, so the index of the slot serves as the touch's id.
        // If fingers 0 and 1 are down and 0 lifts, the next finger takes slot 0 while the other
        // stays 1.
        slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
        if (slot == fingers_.end()) slot = fingers_.emplace(fingers_.end());
        *slot = finger.fingerId;
    }
    // SDL gives finger positions as shares of the window, from 0 to 1. At a width of 400, an x of
    // 0.25 becomes 100, in the same units as the mouse.
    const Vec2 windowPoint = Vec2(finger.x, finger.y) * display_->windowSize();
    input().queueTouch(static_cast<int>(slot - fingers_.begin()), phase, display_->toScreen(windowPoint));
    // Freed only after the event is queued, since its id comes from the slot.
    if (phase == TouchPhase::Ended) slot->reset();
}

void WindowHost::runFrame() {
    platform::runFrame(takeElapsedSeconds(), [this] { display_->draw(); });
    display_->present();
}

float WindowHost::takeElapsedSeconds() {
    const Clock::time_point now = Clock::now();
    // Each call starts the next measurement, so time is handed out once, either to a frame or to
    // the pause.
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

// As on a phone, no frames run in the background. The window may still be in view, though.
void WindowHost::idleInBackground() {
    // The exchange comes first, so the request is cleared even when the window is minimised and
    // nothing is drawn.
    if (std::exchange(needsRepaint_, false) && !isMinimised_) {
        guarded([this] { display_->draw(); });
        display_->present();
    }
    // The null pointer leaves the event in SDL's queue for handleEvents. The time limit makes the
    // loop look at wasSignalled again even when no event comes.
    SDL_WaitEventTimeout(nullptr, kBackgroundPollMilliseconds);
    // Time in the background is taken out here, so the first frame after the return is not as long
    // as the whole pause.
    clocks().skip(takeElapsedSeconds());
}

void WindowHost::waitForNextFrame() {
    // The divisor is at least 1, because setTargetFrameRate replaces lower values with the
    // default.
    const auto period = Clock::duration(std::chrono::seconds(1)) / screen().targetFrameRate();
    // A late frame is not made up for by hurrying the following ones.
    nextFrame_ = std::max(nextFrame_ + period, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace platform
