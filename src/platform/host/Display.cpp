/*
 * Opens a window with an OpenGL ES context, brings each frame into it and maps window points to
 * screen coordinates. When the screen's pixel size equals the window's, frames go straight into
 * the window; otherwise they go into a target that `present` stretches over the centred picture
 * area. `draw` must come before `present`, because `bindScreen` makes that choice and records the
 * framebuffer that is read from. The picture area is the native resolution that
 * `fitScreenToWindow` sets.
 */
#include "platform/host/Display.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/render/Drawing.h"
#include "platform/render/Gpu.h"
#include "platform/services/Adverts.h"

namespace platform {
namespace {

constexpr PixelSize kPortraitShape{9, 16};
constexpr PixelSize kFallbackSize{540, 960};
constexpr int kTallestWindow = 1920;
constexpr int kDesktopSharePercent = 92;
constexpr int kShortestWindowSide = 90;

[[noreturn]] void throwSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

/// Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
void allowOnlyVisibleDrivers() {
    // A driver that the user names is left to SDL, "offscreen" included.
    if (isSet("SDL_VIDEODRIVER")) return;
    const bool hasX11 = isSet("DISPLAY");
    const bool hasWayland = isSet("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland) {
        throw std::runtime_error("there is no display (set SDL_VIDEODRIVER=offscreen to run without one)");
    }
    const char* only = hasX11 ? "x11" : "wayland";
    // SDL tries the names in order, so X11 comes first when both are there.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX11 && hasWayland ? "x11,wayland" : only);
}

void startVideo() {
    // The hints come before the start of video, during which SDL reads several of them. This one
    // leaves SIGINT and SIGTERM to the program, where SDL would turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise each touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks the window manager to switch compositing off for its windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The GL functions that we link against belong to EGL's contexts.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("cannot open the display");
}

PixelSize largestFit(PixelSize shape, PixelSize room) {
    // Tries the full height first. A 9 by 16 shape in a room of 1000 by 800 becomes 450 by 800; in
    // one of 300 by 800 the 450 is too wide, so the full width gives 300 by 533. The lower bound
    // of 1 keeps a side from rounding to nothing.
    const int widthAtFullHeight = room.height * shape.width / shape.height;
    if (widthAtFullHeight <= room.width) return {std::max(1, widthAtFullHeight), room.height};
    return {room.width, std::max(1, room.width * shape.height / shape.width)};
}

PixelSize sizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackSize;
    const int height = std::min(kTallestWindow, desktop.h * kDesktopSharePercent / 100);
    // Whole steps of 9 by 16 keep the shape exact. A usable height of 1080 gives 993 after the
    // share, which is 62 steps, so the window becomes 558 by 992.
    const int steps = std::min(height / kPortraitShape.height, desktop.w / kPortraitShape.width);
    return steps > 0 ? PixelSize{steps * kPortraitShape.width, steps * kPortraitShape.height} : kFallbackSize;
}

}  // namespace

std::unique_ptr<Display> Display::openWindow(std::optional<PixelSize> size) {
    allowOnlyVisibleDrivers();
    startVideo();
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // `sizeForDesktop` asks SDL about the desktop, which works only once video has started.
    return std::unique_ptr<Display>(new Display(size.value_or(sizeForDesktop()), flags));
}

std::unique_ptr<Display> Display::openOffscreen() {
    // The override priority wins even over `SDL_VIDEODRIVER` in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    startVideo();
    return std::unique_ptr<Display>(new Display(screen().pixels(), 0));
}

Display::Display(PixelSize size, unsigned windowFlags) : shape_(size) {
    constexpr int kColorBits = 8;
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before both.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kColorBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);

    window_ = SDL_CreateWindow("Overripe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | windowFlags);
    if (!window_) throwSdlError("cannot open a window");
    if (!SDL_GL_CreateContext(window_)) throwSdlError("OpenGL ES 3.0 is not available");
    SDL_SetWindowMinimumSize(window_, kShortestWindowSide, kShortestWindowSide);
}

// Textures and programs live in statics that are destroyed after the display. With no context current their calls do
// nothing, and the process takes the window and the context with it when it ends.
Display::~Display() {
    // The target goes while the context is still current, as its GL objects could not be deleted
    // after the next line.
    target_.reset();
    SDL_GL_MakeCurrent(window_, nullptr);
    SDL_HideWindow(window_);
}

void Display::show() {
    SDL_ShowWindow(window_);
    SDL_GL_SetSwapInterval(1);
}

void Display::fitScreenToWindow() {
    // `shape_` is the size that the display was opened with, so the picture keeps those
    // proportions however the window is resized.
    screen().setNativeResolution(largestFit(shape_, windowPixels()));
}

void Display::draw() {
    bindScreen();
    drawFrame();
    // Bound again because drawing the frame may leave another framebuffer or viewport set.
    bindScreen();
    adverts().draw();
}

void Display::bindScreen() {
    const PixelSize size = screen().pixels();
    if (size == windowPixels()) {
        // A target left from an earlier size must go, since `present` takes its existence as the
        // sign that there is something to copy.
        target_.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        // Made anew only when the size changes, not in each frame.
        if (!target_ || PixelSize{target_->width(), target_->height()} != size) {
            target_ = std::make_unique<gpu::Target>(size.width, size.height);
        }
        target_->bind();
    }
    gpu::setViewport({0, 0, size.width, size.height});

    // Reading the binding back covers both cases above, the window and the target, in the same
    // way.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    screen().setFramebuffer(static_cast<unsigned>(framebuffer));
}

void Display::present() {
    // Without a target the frame is already in the window's back buffer, and only the swap
    // remains.
    if (target_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen().framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The copy covers just the picture area, so this blackens the bars beside it.
        gpu::clear({0, 0, 0, 1});

        const PixelSize native = screen().nativeResolution();
        const auto left = static_cast<int>(pictureOrigin().x);
        const auto bottom = static_cast<int>(pictureOrigin().y);
        glBlitFramebuffer(0, 0, target_->width(), target_->height(), left, bottom, left + native.width,
                          bottom + native.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    SDL_GL_SwapWindow(window_);
}

Vec2 Display::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size.toVector();
}

Vec2 Display::toScreen(Vec2 windowPoint) const {
    // Window points count down from the top, and the picture's rows up from the bottom.
    const Vec2 fromBottomLeft{windowPoint.x, windowSize().y - windowPoint.y};
    // On a dense display a window unit spans several pixels. In a window of 540 by 960 with 1080
    // by 1920 pixels, the point (270, 240) flips to (270, 720) and becomes pixel (540, 1440).
    const Vec2 pixel = fromBottomLeft * windowPixels().toVector() / windowSize();
    // A point on the bars is not clamped, and comes out below zero or beyond the screen's size.
    return (pixel - pictureOrigin()) * screen().size() / screen().nativeResolution().toVector();
}

PixelSize Display::windowPixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    // At least one pixel each way keeps `largestFit` from producing an empty picture, by whose
    // size `toScreen` divides.
    return {std::max(1, size.width), std::max(1, size.height)};
}

Vec2 Display::pictureOrigin() const {
    const PixelSize window = windowPixels();
    const PixelSize native = screen().nativeResolution();
    // Halving as integers puts the picture on whole pixels: 450 in a window of 1000 starts at 275.
    return PixelSize{(window.width - native.width) / 2, (window.height - native.height) / 2}.toVector();
}

}  // namespace platform

#ifdef __SANITIZE_ADDRESS__
// The desktop bus, which SDL opens beside a window, loses a buffer of its own.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker drops reports whose call stack matches this pattern.
    return "leak:libdbus-1\n";
}
#endif
