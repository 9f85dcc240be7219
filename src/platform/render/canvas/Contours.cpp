/*
 * Builds outlines as lists of points, with curves broken into straight pieces whose number depends
 * on their length. For path text, parsePath() splits at the letters, parseNumberList() reads the
 * numbers between them, applyPathCommand() checks and groups these, and applyPathStep() appends
 * the points. Quadratic curves are turned into cubic ones, so a single function flattens both.
 * Text that does not fit the format throws std::invalid_argument.
 */
#include "platform/render/canvas/Contours.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr float kPiecesPerRootUnit = 2.5f;
constexpr float kFewestPieces = 4;
constexpr float kMostPieces = 160;

/// Enough pieces that a curve of this length, in units, shows no corners even at twice its size.
int piecesFor(float length) {
    // A length of 100 gives 25 pieces. The root is enough because the gap between a chord and its
    // curve shrinks with the square of the piece's length. The limits take over below a length of
    // 2.56 and above 4096.
    return static_cast<int>(std::clamp(std::sqrt(length) * kPiecesPerRootUnit, kFewestPieces, kMostPieces));
}

// 0 is up and angles run clockwise, as y points down: 90 gives (1, 0).
Vec2 directionAt(float degrees) {
    return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

Vec2 stepToward(Vec2 corner, Vec2 neighbour, float reach) {
    const float length = glm::distance(corner, neighbour);
    // Stops at the middle of the edge, so that the roundings at its two ends cannot overlap.
    // Corners that coincide would divide by zero and are returned as they are.
    return length > 0 ? glm::mix(corner, neighbour, std::min(reach / length, 0.5f)) : corner;
}

std::size_t numbersTakenBy(char command) {
    switch (std::toupper(command)) {
        case 'H':
        case 'V': return 1;
        case 'M':
        case 'L': return 2;
        case 'Q': return 4;
        case 'C': return 6;
        default: throw std::invalid_argument(std::string("a path has no command '") + command + "'");
    }
}

void applyPathStep(std::vector<Contour>& contours, char command, std::span<const float> numbers) {
    // The pen is the last point appended. Before the first command it is the origin, so a leading
    // 'm' means the same as 'M'.
    const Vec2 pen = contours.empty() ? Vec2(0) : contours.back().back();
    // Lower case counts from the pen. For a curve all points count from where it starts, not from
    // each other.
    const Vec2 base = std::islower(command) ? pen : Vec2(0);
    const auto point = [&](std::size_t index) { return base + Vec2(numbers[index * 2], numbers[index * 2 + 1]); };
    switch (std::toupper(command)) {
        case 'M': contours.push_back({point(0)}); break;
        case 'L': contours.back().push_back(point(0)); break;
        // Only x has a base here; y stays at the pen, whichever case the command has.
        case 'H': contours.back().push_back({base.x + numbers[0], pen.y}); break;
        case 'V': contours.back().push_back({pen.x, base.y + numbers[0]}); break;
        case 'Q': appendCurve(contours.back(), point(0), point(1)); break;
        default: appendCurve(contours.back(), point(0), point(1), point(2)); break;
    }
}

void applyPathCommand(std::vector<Contour>& contours, char command, const std::vector<float>& numbers) {
    if (contours.empty() && std::toupper(command) != 'M') throw std::invalid_argument("a path must start with M");
    if (std::toupper(command) == 'Z') {
        // Repeating the first point closes the outline and also puts the pen back there, where a
        // relative command that follows will start.
        contours.back().push_back(Vec2(contours.back().front()));
        return;
    }
    const std::size_t taken = numbersTakenBy(command);
    // A command may be repeated without its letter: six numbers after 'L' are three lines, while
    // five are an error.
    if (numbers.empty() || numbers.size() % taken != 0) {
        throw std::invalid_argument(std::string("wrong count of numbers after '") + command + "' in a path");
    }
    for (std::size_t first = 0; first < numbers.size(); first += taken) {
        applyPathStep(contours, command, std::span(numbers).subspan(first, taken));
        // Further points after a move are lines.
        if (command == 'M') command = 'L';
        if (command == 'm') command = 'l';
    }
}

}  // namespace

Contour arcContour(Vec2 radii, float fromDegrees, float toDegrees) {
    // Arc length is angle times radius, taking the longer radius for an ellipse. A quarter circle
    // of radius 10 is 15.7 long and gets 9 pieces, so 10 points, as both ends are included.
    const int pieces = piecesFor(std::abs(glm::radians(toDegrees - fromDegrees) * std::max(radii.x, radii.y)));
    Contour contour;
    for (int i = 0; i <= pieces; ++i) {
        contour.push_back(radii * directionAt(fromDegrees + (toDegrees - fromDegrees) * i / pieces));
    }
    return contour;
}

// The full turn ends where it began, so the first point appears again at the end.
Contour ellipseContour(Vec2 radii) {
    return arcContour(radii, 0, 360);
}

Contour rectangleContour(Vec2 size, float cornerRadius) {
    // A radius of 15 in a size of 40 by 20 is cut to 10, which makes the short sides half circles.
    // A negative one counts as 0.
    const float radius = std::max(0.0f, std::min({cornerRadius, size.x / 2, size.y / 2}));
    const Vec2 reach = size / 2.0f - radius;
    Contour contour;
    float degrees = 0;
    // Clockwise from the top right, around a centre at the origin. Each corner's arc starts at the
    // angle where the one before it ended, and the straight sides arise between the arcs.
    for (const Vec2& side : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const Contour corner = radius > 0 ? arcContour(Vec2(radius), degrees, degrees + 90) : Contour{Vec2(0)};
        for (const Vec2& point : corner) contour.push_back(reach * side + point);
        degrees += 90;
    }
    return contour;
}

Contour starContour(int points, float outerRadius, float innerRadius) {
    Contour contour;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner points take turns from the top: five points make ten corners, 36 degrees
        // apart.
        contour.push_back(directionAt(180.0f * i / points) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return contour;
}

Contour roundCorners(const Contour& corners, float reach) {
    if (reach <= 0) return corners;
    const std::size_t count = corners.size();
    Contour contour;
    for (std::size_t i = 0; i < count; ++i) {
        // Leaves the incoming edge short of the corner, then curves to the outgoing one with the
        // corner as control point. The outline counts as closed, and adding `count` before taking
        // 1 keeps the unsigned index from wrapping at 0.
        contour.push_back(stepToward(corners[i], corners[(i + count - 1) % count], reach));
        appendCurve(contour, corners[i], stepToward(corners[i], corners[(i + 1) % count], reach));
    }
    return contour;
}

Contour smoothThrough(const Contour& points, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count < 3) return points;
    // Neighbours wrap round in a closed outline. In an open one the end point stands in for its
    // missing neighbour.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // A sixth of the way between both neighbours gives the curves on either side of a point the
    // same direction, so they join without a kink. Neighbours 12 apart give a handle of 2.
    const auto handle = [&](int i) { return (at(i + 1) - at(i - 1)) / 6.0f; };
    Contour contour{points.front()};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        appendCurve(contour, at(i) + handle(i), at(i + 1) - handle(i + 1), at(i + 1));
    }
    return contour;
}

void appendCurve(Contour& contour, Vec2 control, Vec2 end) {
    // A cubic curve with its controls two thirds of the way to the quadratic one's control point
    // has exactly the same shape.
    appendCurve(contour, glm::mix(contour.back(), control, 2.0f / 3), glm::mix(end, control, 2.0f / 3), end);
}

void appendCurve(Contour& contour, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    // The contour must already hold the starting point. It is copied, because push_back() may move
    // the points elsewhere.
    const Vec2 start = contour.back();
    // The path over the control points is never shorter than the curve, so the estimate errs
    // towards more pieces.
    const int pieces = piecesFor(glm::distance(start, firstControl) + glm::distance(firstControl, secondControl) +
                                 glm::distance(secondControl, end));
    // Starts at 1, as the starting point is there already; the last piece has t = 1 and lands
    // exactly on `end`.
    for (int i = 1; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / pieces;
        const float u = 1 - t;
        contour.push_back(u * u * u * start + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl +
                          t * t * t * end);
    }
}

std::vector<Contour> parsePath(std::string_view data) {
    // Taking an unsigned char matters: std::isalpha() is undefined for negative values.
    const auto isCommand = [](unsigned char character) { return std::isalpha(character) != 0; };
    std::vector<Contour> contours;
    auto command = std::find_if(data.begin(), data.end(), isCommand);
    while (command != data.end()) {
        const auto next = std::find_if(command + 1, data.end(), isCommand);
        applyPathCommand(contours, *command, parseNumberList({command + 1, next}));
        command = next;
    }
    if (contours.empty()) throw std::invalid_argument("a path must start with M");
    return contours;
}

std::vector<float> parseNumberList(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    std::vector<float> numbers;
    for (std::size_t at = text.find_first_not_of(kSeparators); at != std::string_view::npos;) {
        float number = 0;
        // Reads as far as the number goes, so no separator is needed before a minus sign: "10-5"
        // gives 10 and -5. The decimal point does not depend on the locale.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
        // from_chars() also accepts "inf" and "nan", which would spoil every later calculation.
        if (error != std::errc() || !std::isfinite(number)) {
            throw std::invalid_argument("\"" + std::string(text) + "\" is not a list of numbers");
        }
        numbers.push_back(number);
        at = text.find_first_not_of(kSeparators, end - text.data());
    }
    return numbers;
}

}  // namespace platform
