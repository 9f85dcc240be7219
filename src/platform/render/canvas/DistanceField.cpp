/*
 * Computes signed distances to a shape in two ways, each ending in a grid with one value per
 * pixel. For contours the grid starts at `reach`, each edge lowers the cells near it, and a filled
 * shape then has its inside negated row by row; that step must come last, since lowering writes
 * positive values. For a bitmap, squared distances spread from the solid pixels along columns and
 * then rows, and their roots are shifted to the soft edge and smoothed.
 */
#include "platform/render/canvas/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Edge {
    Vec2 from;
    Vec2 to;
};

std::vector<Edge> edgesOf(const std::vector<Contour>& contours, bool closed) {
    std::vector<Edge> edges;
    for (const Contour& contour : contours) {
        for (std::size_t i = 1; i < contour.size(); ++i) edges.push_back({contour[i - 1], contour[i]});
        if (closed && !contour.empty()) edges.push_back({contour.back(), contour.front()});
    }
    return edges;
}

int clampedIndex(float coordinate, int low, int high) {
    return static_cast<int>(std::clamp(std::floor(coordinate), static_cast<float>(low), static_cast<float>(high)));
}

/// Visits only the band along the edge, so that a large shape costs its perimeter and not its area.
void lowerNear(DistanceField& field, const Edge& edge, float reach) {
    const Vec2 along = edge.to - edge.from;
    // The lower bound keeps this finite for an edge without length, which then counts as a point.
    const float perLengthSquared = 1 / std::max(glm::dot(along, along), 1e-12f);
    const int top = clampedIndex(std::min(edge.from.y, edge.to.y) - reach, field.top, field.bottom());
    const int bottom = clampedIndex(std::max(edge.from.y, edge.to.y) + reach + 1, field.top, field.bottom());
    for (int y = top; y < bottom; ++y) {
        const float down = y + 0.5f - edge.from.y;
        // Just the stretch of the edge within `reach` of this row's height matters. For an edge
        // from (0, 0) to (100, 100) and reach 2, row 50 has `down` 50.5, so x runs from 48.5 to
        // 52.5 and columns 46 to 54 are visited. A nearly level edge would divide by almost 0, so
        // it is taken whole.
        const bool isLevel = std::abs(along.y) < 1e-3f;
        const float startX = edge.from.x + along.x * (isLevel ? 0 : std::clamp((down - reach) / along.y, 0.0f, 1.0f));
        const float endX = edge.from.x + along.x * (isLevel ? 1 : std::clamp((down + reach) / along.y, 0.0f, 1.0f));
        const int left = clampedIndex(std::min(startX, endX) - reach, field.left, field.right());
        const int right = clampedIndex(std::max(startX, endX) + reach + 1, field.left, field.right());
        for (int x = left; x < right; ++x) {
            const float across = x + 0.5f - edge.from.x;
            const float share = std::clamp((across * along.x + down * along.y) * perLengthSquared, 0.0f, 1.0f);
            const float dx = across - along.x * share;
            const float dy = down - along.y * share;
            float& distance = field.at(x, y);
            if (dx * dx + dy * dy < distance * distance) distance = std::sqrt(dx * dx + dy * dy);
        }
    }
}

/// Inside is wherever the contours wind around a pixel, so a hole must run the other way round.
void negateInside(DistanceField& field, const std::vector<Edge>& edges, int y) {
    const float level = y + 0.5f;
    std::vector<std::pair<float, int>> crossings;
    for (const auto& [from, to] : edges) {
        // An end exactly on the level counts as above it, so a contour passing through a corner
        // there crosses once, and level edges drop out before the division by their height.
        if ((from.y <= level) == (to.y <= level)) continue;
        crossings.emplace_back(from.x + (to.x - from.x) * (level - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1);
    }
    std::sort(crossings.begin(), crossings.end());

    int winding = 0;
    int x = field.left;
    for (const auto& [position, direction] : crossings) {
        // The first pixel whose centre lies past the crossing: 3.2 gives 3, with its centre at
        // 3.5, while 3.6 gives 4.
        const int end = clampedIndex(position + 0.5f, field.left, field.right());
        for (; winding != 0 && x < end; ++x) field.at(x, y) = -field.at(x, y);
        x = end;
        winding += direction;
    }
}

/// One half of a distance transform: carries squared distances up to `reach` cells along one axis.
DistanceField spread(const DistanceField& squares, int stepX, int stepY, int reach) {
    // Writing to a copy keeps a carried value from being carried again within the same pass. A
    // solid cell at (0, 0) gives (0, 4) the value 16 in the vertical pass, and (3, 4) the value 16
    // + 9 = 25 in the horizontal one.
    DistanceField result = squares;
    for (int y = squares.top; y < squares.bottom(); ++y) {
        for (int x = squares.left; x < squares.right(); ++x) {
            float& best = result.at(x, y);
            for (int away = 1; away <= reach && away * away < best; ++away) {
                for (const int offset : {-away, away}) {
                    if (!squares.contains(x + offset * stepX, y + offset * stepY)) continue;
                    best = std::min(best, squares.at(x + offset * stepX, y + offset * stepY) + away * away);
                }
            }
        }
    }
    return result;
}

/// Moves the distances from whole pixels' centres to the soft edge, which partly covered pixels tell.
float distanceToSoftEdge(const Bitmap& bitmap, const DistanceField& squares, int x, int y, float reach) {
    const float coverage = bitmap.at(x, y).a / 255.0f;
    const float toSolid = std::sqrt(squares.at(x, y));
    // The edge lies half a pixel before the nearest solid centre. Close to it coverage is finer:
    // full coverage gives -0.5, and a very faint pixel nearly the 0.5 of an empty neighbour.
    return toSolid > 1.5f || coverage == 0 ? std::min(toSolid - 0.5f, reach) : 0.5f - coverage;
}

/// Distances to a thresholded shape show its staircase; averaging neighbours irons that out.
DistanceField ironed(const DistanceField& field) {
    DistanceField result = field;
    for (int y = field.top + 1; y < field.bottom() - 1; ++y) {
        for (int x = field.left + 1; x < field.right() - 1; ++x) {
            // Cells on the soft edge keep the finer value that their coverage gave.
            if (field.at(x, y) < 0.5f) continue;
            const auto row = [&](int at) { return field.at(x - 1, at) + field.at(x, at) + field.at(x + 1, at); };
            result.at(x, y) = (row(y - 1) + row(y) + row(y + 1)) / 9;
        }
    }
    return result;
}

}  // namespace

DistanceField distancesTo(const std::vector<Contour>& contours, bool filled, const Extent& area, float reach) {
    DistanceField field(area, reach);
    const std::vector<Edge> edges = edgesOf(contours, filled);
    for (const Edge& edge : edges) lowerNear(field, edge, reach);
    for (int y = field.top; filled && y < field.bottom(); ++y) negateInside(field, edges, y);
    return field;
}

DistanceField distancesTo(const Bitmap& bitmap, float reach) {
    constexpr int kSolid = 128;
    // Exceeds `reach` + 2, so that empty surroundings still read as beyond `reach`, and ironed()
    // can average around a cell at `reach` with neighbours that are not cut off yet.
    const int cells = static_cast<int>(reach) + 3;
    DistanceField squares(bitmap.bounds(), static_cast<float>(cells * cells));
    for (std::size_t i = 0; i < bitmap.cells.size(); ++i) {
        if (bitmap.cells[i].a >= kSolid) squares.cells[i] = 0;
    }
    squares = spread(spread(squares, 0, 1, cells), 1, 0, cells);

    DistanceField field(bitmap.bounds());
    for (int y = field.top; y < field.bottom(); ++y) {
        for (int x = field.left; x < field.right(); ++x) {
            field.at(x, y) = distanceToSoftEdge(bitmap, squares, x, y, reach + 2);
        }
    }
    return ironed(field);
}

}  // namespace platform
