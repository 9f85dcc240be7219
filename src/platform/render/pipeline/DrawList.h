#pragma once

#include <array>
#include <span>

#include "platform/render/pipeline/Geometry.h"
#include "platform/render/pipeline/Look.h"
#include "platform/render/pipeline/View.h"

namespace platform {

// In the order of drawing; each is one draw call.
enum class Pass { Solid, Water, SolidAfterWater, Cracked, Decal, Blended };
constexpr int kPassCount = 6;

// A corner of a sprite.
struct Corner {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

// Gathers all that one view sees into a single array of world-space vertices. Moving the vertices on the processor
// costs far less than a draw call for each part would, above all where there is no graphics card.
class DrawList {
public:
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    // `time` drives flames.
    void begin(const View& view, float time);
    const View& view() const { return *view_; }

    // Says whether the solid things that follow are seen through water.
    void setShowsUnderWater(bool shows) { solidPass_ = shows ? Pass::Solid : Pass::SolidAfterWater; }
    Pass passFor(const Look& look) const;

    void addGeometry(const Geometry& geometry, const Mat4& toWorld, const Look& look, Pass pass, float depth);
    // Corners go round the quad, either way. It is unlit, and seen from both sides.
    void addQuad(const std::array<Corner, 4>& corners, const Look& look, Pass pass, float depth);
    // The whole sprite, reaching `across` and `up` to either side of its centre.
    void addSprite(Vec3 center, Vec3 across, Vec3 up, Vec4 color, const Look& look, Pass pass);

    // Orders solid things from near to far, and blended things from far to near.
    void finish();
    std::span<const Vertex> vertices() const { return {vertices_.data(), vertexCount_}; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    Range range(Pass pass) const { return ranges_[static_cast<int>(pass)]; }

private:
    struct Item {
        Pass pass;
        float order;
        std::span<const std::uint32_t> indices;
        std::uint32_t firstVertex;
        bool reversed;
    };

    std::span<Vertex> addItem(Pass pass, float depth, std::size_t vertexCount, std::span<const std::uint32_t> indices,
                              bool reversed);

    const View* view_ = nullptr;
    float time_ = 0;
    Pass solidPass_ = Pass::Solid;
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;  // only ever grows, to spare the zeroing
    std::size_t vertexCount_ = 0;
    std::vector<std::uint32_t> indices_;
    std::array<Range, kPassCount> ranges_;
};

}  // namespace platform
