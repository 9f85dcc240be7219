/*
 * Turns painted solids into vertex lists when they are first needed and passes them to the draw
 * list. The first collect measures the solids and sorts them into cells; from then on a call tests
 * the cells against the view, picks a level of detail by distance and builds that level if it is
 * absent. Cells and levels are caches filled inside const methods without a lock, so one mesh must
 * not be collected by two threads at once. Cells point into the list of solids, which therefore
 * has to stay unchanged.
 */
#include "platform/render/model/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "platform/core/Lasting.h"
#include "platform/render/pipeline/DrawList.h"

namespace platform {
namespace {

constexpr float kCellSize = 6;
constexpr float kSmallestVisibleRadius = 1.5f;  // pixels

// Starts inside out, so the first point included sets both corners. Until then isEmpty is true and
// sphere has no meaning.
struct Box {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    bool isEmpty() const { return low.x > high.x; }
    BoundingSphere sphere() const { return {(low + high) / 2.0f, glm::distance(low, high) / 2}; }
};

// Length of the longest axis after the matrix is applied; a scale of 2, 1, 3 gives 3. Comparing
// squares leaves a single root to take.
float largestScale(const Mat4& matrix) {
    const auto squared = [&](int axis) { return glm::dot(Vec3(matrix[axis]), Vec3(matrix[axis])); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

Box boxOf(const Surface& surface) {
    Box box;
    for (const SurfacePoint& point : surface.points) box.include(point.position);
    return box;
}

void includeBox(Box& outer, const Box& inner, const Mat4& placement) {
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose low or high for each axis: corner 5, binary 101, is high
        // x, low y, high z. All eight are needed, since after a turn any of them may be outermost.
        const Vec3 share(corner & 1, (corner >> 1) & 1, corner >> 2);
        outer.include(placement * Vec4(glm::mix(inner.low, inner.high, share), 1));
    }
}

Vec4 colorAt(const SolidPaint& paint, float height, float second) {
    const Vec4 color = paint.top ? glm::mix(paint.color, *paint.top, height) : paint.color;
    return paint.second ? glm::mix(color, *paint.second, second) : color;
}

// One colour with alpha below 1 is enough, as the blend towards it makes part of the shape
// see-through.
bool isTranslucent(const SolidPaint& paint) {
    return paint.color.a < 1 || (paint.top && paint.top->a < 1) || (paint.second && paint.second->a < 1);
}

void addPainted(Geometry& geometry, const Solid& solid, const Surface& surface) {
    const SolidPaint& paint = solid.paint;
    const Box box = boxOf(surface);
    // Height is measured before placement, so the gradient to the top colour follows the shape
    // when it is turned. The floor lets flat shapes such as decals divide without harm.
    const float height = std::max(box.high.y - box.low.y, 1e-4f);
    // Keeps normals upright to the surface under uneven scales. The inverse exists because
    // cutIntoCells drops placements with a determinant of 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(solid.placement)));
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const SurfacePoint& point : surface.points) {
        const Vec3 position = solid.placement * Vec4(point.position, 1);
        const Vec4 pattern = paint.decal ? Vec4{point.uv.x, sheetV(*paint.decal, point.uv.y), 0, 0} : Vec4(position, 0);
        const Vec4 color = colorAt(paint, (point.position.y - box.low.y) / height, point.second);
        geometry.vertices.push_back({position, normalized(normalMatrix * point.normal), pattern, toBytes(color),
                                     toBytes({paint.gloss, paint.glow, 0, 1})});
    }
    // Several solids share one geometry, so their indices are shifted past the vertices already
    // there.
    for (const std::uint32_t index : surface.indices) geometry.indices.push_back(first + index);
    // A mirrored placement turns the triangles inside out. Reversing the newly added indices
    // restores them: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, two triangles with opposite winding.
    if (glm::determinant(solid.placement) < 0) {
        std::reverse(geometry.indices.end() - std::ssize(surface.indices), geometry.indices.end());
    }
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::of(const SharedElement& model) {
    struct Known {
        std::weak_ptr<const Element> model;
        std::shared_ptr<const Mesh> mesh;
    };
    auto& known = lasting<std::map<const Element*, Known>>();
    // Entries are keyed by address, which a later element may reuse, so dead ones must go before
    // the lookup. The weak pointer lets the cache notice the end of a model without prolonging its
    // life.
    std::erase_if(known, [](const auto& entry) { return entry.second.model.expired(); });
    Known& entry = known[model.get()];
    if (!entry.mesh) entry = {model, std::make_shared<const Mesh>(readSolids(*model))};
    return entry.mesh;
}

void Mesh::cutIntoCells() const {
    constexpr float kMeasuringDetail = 64;
    std::map<const Form*, Box> formBoxes;
    std::map<std::tuple<long, long, bool>, std::pair<Cell, Box>> cells;
    for (const Solid& solid : solids_) {
        // Copies share a form, so it is built and measured once and its box is then placed for
        // each copy.
        const auto [known, isNew] = formBoxes.try_emplace(solid.form.get());
        if (isNew) known->second = boxOf((*solid.form)(kMeasuringDetail));
        if (known->second.isEmpty() || glm::determinant(solid.placement) == 0) continue;

        Box own;
        includeBox(own, known->second, solid.placement);
        const auto [center, radius] = own.sphere();
        // The ground and the hills would make a cell so large that it is never culled.
        const bool isHuge = radius > kCellSize;
        // Cells are columns, as height plays no part. A centre at x = 10 falls in column lround(10
        // / 6) = 2, one at 2.9 in column 0. Huge shapes get cells of their own, so they don't
        // swell the bounds of the small ones beside them.
        auto& [cell, box] = cells[{std::lround(center.x / kCellSize), std::lround(center.z / kCellSize), isHuge}];
        cell.members.push_back({&solid, radius});
        box.include(own.low);
        box.include(own.high);
        cell.bounds = box.sphere();
    }
    for (auto& [place, cell] : cells) cells_.push_back(std::move(cell.first));
}

const Mesh::Level& Mesh::levelOf(Cell& cell, float detail) {
    // Rounds to the nearest power of two: a detail of 100 has log2 6.64 and uses level 7, built
    // for 128. Anything below 1 uses level 0.
    const int index = std::min(static_cast<int>(std::lround(std::log2(std::max(1.0f, detail)))), kLevelCount - 1);
    std::optional<Level>& level = cell.levels[std::max(index, 0)];
    if (level) return *level;

    level.emplace();
    const float levelDetail = std::ldexp(1.0f, index);
    for (const auto& [solid, radius] : cell.members) {
        // Leaves out what would be a speck at this level. A radius of 0.1 makes 0.8 pixels at
        // level 3 and is skipped, but 1.6 at level 4 and is built.
        if (radius * levelDetail < kSmallestVisibleRadius) continue;
        // A form is built at its own size, so an enlarged placement needs proportionally more
        // detail.
        Surface surface = (*solid->form)(levelDetail * largestScale(solid->placement));
        if (solid->paint.flat) surface.facet();
        Geometry& solidOrNot = isTranslucent(solid->paint) ? level->translucent : level->opaque;
        addPainted(solid->paint.decal ? level->decals : solidOrNot, *solid, surface);
    }
    return *level;
}

void Mesh::collect(DrawList& list, const Mat4& toWorld, const Look& look) const {
    if (cells_.empty()) cutIntoCells();
    const View& view = list.view();
    const float scale = largestScale(toWorld);
    for (Cell& cell : cells_) {
        const BoundingSphere bounds{toWorld * Vec4(cell.bounds.center, 1), cell.bounds.radius * scale};
        if (!view.sees(bounds)) continue;
        // Measured to a point half a radius nearer than the centre, so that a wide cell is
        // detailed for its closer part.
        const float distance = glm::distance(bounds.center, view.eye()) - bounds.radius / 2;
        const Level& level = levelOf(cell, view.detailAt(distance) * scale);
        const float depth = view.depthOf(bounds.center);
        list.addGeometry(level.opaque, toWorld, look, list.passFor(look), depth + bounds.radius);
        list.addGeometry(level.translucent, toWorld, look, Pass::Blended, depth);
        list.addGeometry(level.decals, toWorld, look, Pass::Decal, depth);
    }
}

}  // namespace platform
