#pragma once

#include <string_view>

#include "platform/core/Math.h"

/// Immediate-mode drawing for developer tools. Call these from Component::onOverlay only.
/// Rectangles and text sizes are in screen pixels, counted from the top left.
namespace platform::overlay {

struct Style {
    float size = 30;
    Color color{1, 1, 1, 1};
};

void box(const Rect& rect, Color color = {0, 0, 0, 0.5f});
void label(Vec2 position, std::string_view text, const Style& style = {});
/// True in the frame in which a touch is released on it.
bool button(const Rect& rect, std::string_view caption, const Style& style = {});
/// Returns the new value.
bool toggle(const Rect& rect, bool value, std::string_view caption, const Style& style = {});

/// Runs every component's onOverlay on top of the finished frame. Called by the renderer.
void drawAll();

}  // namespace platform::overlay
