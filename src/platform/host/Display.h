#pragma once

#include <memory>
#include <optional>

#include "platform/host/Screen.h"

struct SDL_Window;

namespace platform {

namespace gpu {
class Target;
}

/// The window and its OpenGL ES 3 context. A process has at most one.
class Display {
public:
    /// Opens a portrait window, still hidden; without a size it is fitted to the desktop. Throws when it cannot.
    static std::unique_ptr<Display> openWindow(std::optional<PixelSize> size);

    /// Opens a context that needs no desktop. Throws when it cannot.
    static std::unique_ptr<Display> openOffscreen();

    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void show();

    /// Gives the screen the largest area of the window that has the shape in which the window was opened.
    void fitScreenToWindow();

    /// Draws the game as it is now, and leaves the screen's framebuffer bound.
    void draw();

    /// Shows what was drawn.
    void present();

    /// The window's size in the units that mouse events use.
    Vec2 windowSize() const;

    /// From those units, counted from the window's top left, to screen pixels.
    Vec2 toScreen(Vec2 windowPoint) const;

private:
    Display(PixelSize size, unsigned windowFlags);

    void bindScreen();
    PixelSize windowPixels() const;
    /// Where the picture lies in the window, in pixels from the bottom left.
    Vec2 pictureOrigin() const;

    SDL_Window* window_ = nullptr;
    PixelSize shape_;
    /// Holds the picture whenever it is not the window's own size.
    std::unique_ptr<gpu::Target> target_;
};

}  // namespace platform
