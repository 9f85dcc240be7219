#pragma once

#include <functional>
#include <memory>

#include "platform/render/canvas/Affine.h"
#include "platform/render/canvas/Shape.h"

namespace platform {

class Picture;
class TextLayout;

namespace gpu {
class Texture;
}

/// Draws 2D things back to front. Shapes, pictures and letters are painted once into a shared atlas and clipped
/// on the CPU, so a whole screen is usually one draw call. Coordinates are UI units from the top left, y down.
class Canvas {
public:
    Canvas();
    ~Canvas();

    /// Starts drawing on the bound render target, which is `pixels` large. Needs a GL context.
    void begin(Vec2 pixels, float pixelsPerUnit);
    /// Sends what is still waiting to the GPU.
    void end();

    /// Remembers the transform, colour and clip; restore() brings them back.
    void save();
    void restore();

    // Each of these adds to what is already in force.
    void translate(Vec2 offset);
    void scale(Vec2 factors);
    void rotate(float degreesClockwise);
    void transform(const Affine& inner);
    void fade(float alpha);
    /// Multiplies all colours, alpha included.
    void tint(Color color);
    void grey();
    /// Adds light to what lies below instead of covering it.
    void glow();
    /// Under a rotation it clips to the upright box around `rect`.
    void clip(const Rect& rect);
    /// Shows only a wedge around `center`, from `startDegrees` (0 is up) over `sweepDegrees` (negative is
    /// anticlockwise): ring bars and cool-downs. Replaces an earlier wedge.
    void clipWedge(Vec2 center, float startDegrees, float sweepDegrees);

    /// False when nothing inside `rect` could be seen, so that a whole subtree can be skipped.
    bool isVisible(const Rect& rect) const;

    void fillRect(const Rect& rect, Color color);
    void drawShape(const Shape& shape, const Rect& rect);
    /// Fills `rect` with the picture; one that stretches keeps its corners.
    void drawPicture(const Picture& picture, const Rect& rect);
    /// `position` is the top left corner of the layout's box. A negative count shows all characters.
    void drawText(const TextLayout& text, Vec2 position, int visibleCharacters = -1);
    /// Draws a texture that a camera has rendered (bottom row first, premultiplied alpha).
    void drawTexture(const gpu::Texture& texture, const Rect& rect);

    /// Lets other code (the 3D renderer) make a texture in the middle of a frame, and draws it in `rect`.
    /// `render` is told how many pixels `rect` covers, may change any GL state, and is skipped when `rect` is
    /// out of sight. It may answer with the same texture every time.
    void drawRendered(const Rect& rect, const std::function<const gpu::Texture&(int width, int height)>& render);

    /// Draw calls since begin(), without those of the 3D renderer.
    int drawCalls() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The one canvas, whose atlas all 2D drawing shares.
Canvas& canvas();

}  // namespace platform
