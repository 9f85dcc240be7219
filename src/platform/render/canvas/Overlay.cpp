/*
 * Draws simple controls anew at each call and answers taps on them in that same call, keeping no
 * state of its own. drawAll opens the canvas, runs the components' overlay hook and closes the
 * canvas again. Buttons and toggles share one path: paint the key, then look through the current
 * touches.
 */
#include "platform/render/canvas/Overlay.h"

#include <algorithm>

#include "platform/host/Input.h"
#include "platform/host/Screen.h"
#include "platform/render/canvas/Canvas.h"
#include "platform/render/canvas/Extent.h"
#include "platform/render/canvas/Text.h"
#include "platform/scene/ComponentCalls.h"

namespace platform::overlay {
namespace {

constexpr Color kButtonColor{0.25f, 0.25f, 0.25f, 0.9f};
constexpr Color kCheckedColor{0.15f, 0.35f, 0.6f, 0.9f};

// Markup is off, so a caption such as "[color=red]" shows its brackets as typed.
TextStyle textStyleFor(const Style& style) {
    TextStyle text;
    text.size = style.size;
    text.color = style.color;
    text.outline.width = 2;
    text.markup = false;
    return text;
}

// Touches count y from the bottom, rectangles from the top: on a screen 1000 high, a touch
// released at 900 is tested at 100.
bool wasTapped(const Rect& rect) {
    return std::ranges::any_of(input().touches(), [&rect](const Touch& touch) {
        const Vec2 fromTopLeft{touch.position.x, screen().size().y - touch.position.y};
        return touch.phase == TouchPhase::Ended && Extent::of(rect).contains(fromTopLeft);
    });
}

void drawKey(const Rect& rect, Color color, std::string_view caption, const Style& style) {
    TextStyle text = textStyleFor(style);
    text.align = TextAlign::Center;
    text.verticalAlign = TextVerticalAlign::Middle;
    text.shrink = true;
    box(rect, color);
    canvas().drawText(TextLayout(caption, text, {rect.width, rect.height}), {rect.x, rect.y});
}

}  // namespace

void box(const Rect& rect, Color color) {
    canvas().fillRect(rect, color);
}

void label(Vec2 position, std::string_view text, const Style& style) {
    canvas().drawText(TextLayout(text, textStyleFor(style)), position);
}

bool button(const Rect& rect, std::string_view caption, const Style& style) {
    drawKey(rect, kButtonColor, caption, style);
    return wasTapped(rect);
}

bool toggle(const Rect& rect, bool value, std::string_view caption, const Style& style) {
    drawKey(rect, value ? kCheckedColor : kButtonColor, caption, style);
    // The comparison flips the value on a tap: true with a tap gives false, without one it stays
    // true. The key was already painted in the old colour.
    return value != wasTapped(rect);
}

void drawAll() {
    canvas().begin(screen().size(), 1);
    componentCalls().run(FrameHook::Overlay);
    canvas().end();
}

}  // namespace platform::overlay
