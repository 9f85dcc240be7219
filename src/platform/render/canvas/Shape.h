#pragma once

#include "platform/core/Math.h"

namespace platform {

/// One colour, or a gradient between two.
struct Paint {
    enum class Direction { Down, Right, Outward };

    Color from{0, 0, 0, 0};
    Color to{0, 0, 0, 0};
    Direction direction = Direction::Down;

    Paint() = default;
    Paint(Color color) : from(color), to(color) {}
    Paint(Color start, Color end, Direction way = Direction::Down) : from(start), to(end), direction(way) {}
};

struct Outline {
    float width = 0;
    Color color{0, 0, 0, 1};
};

/// Invisible until it is given a colour.
struct Shadow {
    Vec2 offset{0, 0};
    Color color{0, 0, 0, 0};
    float blur = 0;
};

/// A rectangle or an ellipse that fills whatever box it is drawn in; its outline lies inside the box.
/// Anything more elaborate is a Picture.
struct Shape {
    enum class Kind { Rectangle, Ellipse };

    Kind kind = Kind::Rectangle;
    float radius = 0;  ///< Of a rectangle's corners; at most half its shorter side is used.
    Paint fill;
    Outline outline;
    Shadow shadow;
};

}  // namespace platform
