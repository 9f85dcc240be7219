/*
 * Collects the geometry, quads and sprites of one view as world-space vertices, then sorts them
 * into one index array with a contiguous range for each pass. Call begin first, add things next,
 * and finish last; indices and ranges are valid for drawing only after that. Until then each thing
 * is an Item that points at the caller's indices, so those must stay alive and unchanged up to
 * finish.
 */
#include "platform/render/pipeline/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace platform {
namespace {

constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

bool isBlended(Pass pass) {
    return pass == Pass::Decal || pass == Pass::Blended;
}

// Embers that climb the body.
Vec3 burnt(Vec3 color, Vec3 place, float flame, float time) {
    constexpr Vec3 kCharred{0.45f, 0.08f, 0.02f};
    constexpr Vec3 kEmber{1.0f, 0.68f, 0.1f};
    constexpr float kCoverPerFlame = 2.5f;
    // The wave moves up by one unit a second, as height and time have the same factor; x bends it
    // so that the bands are not level.
    const float flicker = 0.5f + 0.5f * std::sin(place.y * 9 + std::sin(place.x * 11) * 2 - time * 9);
    // The embers cover the colour completely from a flame of 0.4 on.
    return glm::mix(color, glm::mix(kCharred, kEmber, flicker), std::min(flame * kCoverPerFlame, 1.0f));
}

void recolor(std::span<Vertex> vertices, const Look& look, float time) {
    for (Vertex& vertex : vertices) {
        const Vec4 own = Vec4(vertex.color) / 255.0f;
        Vec3 color = glm::mix(Vec3(own), Vec3(look.coat), look.coat.a);
        if (look.flame > 0) color = burnt(color, vertex.position, look.flame, time);
        // The tint comes last, so it also colours coat and embers. It alone changes the alpha.
        vertex.color = toBytes(Vec4(color, own.a) * look.tint);
    }
}

}  // namespace

void DrawList::begin(const View& view, float time) {
    // Only the address is kept, so the view must outlive the use of this list.
    view_ = &view;
    time_ = time;
    solidPass_ = Pass::Solid;
    items_.clear();
    vertexCount_ = 0;
}

Pass DrawList::passFor(const Look& look) const {
    // Transparency is checked first, so a damaged thing that is also translucent goes to the
    // blended pass.
    if (look.blended || look.tint.a < 1) return Pass::Blended;
    return look.damage > 0 ? Pass::Cracked : solidPass_;
}

std::span<Vertex> DrawList::addItem(Pass pass, float depth, std::size_t vertexCount,
                                    std::span<const std::uint32_t> indices, bool reversed) {
    const std::size_t first = vertexCount_;
    // NaN compares as neither less nor greater and would break the sort.
    const float order = std::isnan(depth) ? 0 : depth;
    // Negated so that one ascending sort puts blended things far to near.
    items_.push_back({pass, isBlended(pass) ? -order : order, indices, static_cast<std::uint32_t>(first), reversed});
    vertexCount_ += vertexCount;
    // Growing may move the array, so a span returned earlier must not be used after the next call.
    if (vertices_.size() < vertexCount_) vertices_.resize(vertexCount_ * 2);
    return {vertices_.data() + first, vertexCount};
}

void DrawList::addGeometry(const Geometry& geometry, const Mat4& toWorld, const Look& look, Pass pass, float depth) {
    if (geometry.indices.empty()) return;
    const glm::mat3 axes(toWorld);
    const float volume = glm::determinant(axes);
    // A matrix that flattens the model has no inverse, which the normals need.
    if (volume == 0) return;
    // Keeps normals at right angles to the surface under uneven scaling.
    const glm::mat3 normalToWorld = glm::transpose(glm::inverse(axes));
    const Vec3 origin = toWorld[3];
    const Bytes4 finish = toBytes({look.gloss, std::max(look.glow, look.flame * 2), look.flash, look.fog});
    const float extra = isBlended(pass) ? static_cast<float>(look.additive) : look.damage;

    // Blended vertices carry sprite coordinates in place of a model place, so plain geometry
    // points at the middle of the square sprite.
    const Vec3 plainSprite{0.5f, sheetV(Sprite::Square, 0.5f), 0};

    // A negative volume means the matrix mirrors the model, which turns its triangles inside out
    // until finish reverses them.
    const std::span<Vertex> added = addItem(pass, depth, geometry.vertices.size(), geometry.indices, volume < 0);
    Vertex* out = added.data();
    for (const Vertex& own : geometry.vertices) {
        out->position = axes * own.position + origin;
        out->normal = normalToWorld * own.normal;
        out->pattern = {pass == Pass::Blended ? plainSprite : Vec3(own.pattern), extra};
        out->color = own.color;
        out->finish = {std::max(own.finish.x, finish.x), std::max(own.finish.y, finish.y), finish.z, finish.w};
        ++out;
    }
    if (look.changesColors()) recolor(added, look, time_);
}

void DrawList::addQuad(const std::array<Corner, 4>& corners, const Look& look, Pass pass, float depth) {
    const Vec3 normal =
        glm::cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position);
    // The diagonals give a normal for either order of corners. If it points away from the eye, the
    // winding is reversed and culling keeps the quad.
    const bool facesAway = glm::dot(normal, view_->towardEye(corners[0].position)) < 0;
    Vertex* out = addItem(pass, depth, corners.size(), kQuadIndices, facesAway).data();
    for (const Corner& corner : corners) {
        const Vec4 pattern{corner.uv.x, sheetV(look.sprite, corner.uv.y), 0, static_cast<float>(look.additive)};
        *out++ = {corner.position, {0, 1, 0}, pattern, toBytes(corner.color * look.tint), toBytes({0, 1, 0, look.fog})};
    }
}

void DrawList::addSprite(Vec3 center, Vec3 across, Vec3 up, Vec4 color, const Look& look, Pass pass) {
    addQuad({{{center - across - up, {0, 0}, color},
              {center - across + up, {0, 1}, color},
              {center + across + up, {1, 1}, color},
              {center + across - up, {1, 0}, color}}},
            look, pass, view_->depthOf(center));
}

void DrawList::finish() {
    // Pass comes first in the key, which keeps each range in one piece. Being stable, the sort
    // leaves equal depths in the order they were added, so they do not swap between frames.
    std::ranges::stable_sort(items_, {}, [](const Item& item) { return std::tuple(item.pass, item.order); });
    std::size_t total = 0;
    for (const Item& item : items_) total += item.indices.size();
    indices_.resize(total);
    ranges_ = {};

    std::uint32_t* out = indices_.data();
    for (const Item& item : items_) {
        Range& range = ranges_[static_cast<int>(item.pass)];
        if (range.count == 0) range.first = static_cast<std::size_t>(out - indices_.data());
        range.count += item.indices.size();
        for (const std::uint32_t index : item.indices) *out++ = index + item.firstVertex;
        // Reversing the whole run turns each triangle round and keeps it together: 0, 1, 2, 0, 2,
        // 3 becomes 3, 2, 0, 2, 1, 0.
        if (item.reversed) std::reverse(out - item.indices.size(), out);
    }
}

}  // namespace platform
