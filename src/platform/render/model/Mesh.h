#pragma once

#include <array>
#include <optional>

#include "platform/core/Element.h"
#include "platform/render/model/Solids.h"
#include "platform/render/pipeline/Geometry.h"
#include "platform/render/pipeline/View.h"

namespace platform {

class DrawList;
struct Look;

// The shapes of a model. Triangles are made only when they are first drawn, and anew for each level of detail.
// A large model is cut into cells, each culled and detailed by itself.
class Mesh {
public:
    explicit Mesh(std::vector<Solid> solids) : solids_(std::move(solids)) {}

    // Instances of one template share their mesh.
    static std::shared_ptr<const Mesh> of(const SharedElement& model);

    bool isEmpty() const { return solids_.empty(); }
    void collect(DrawList& list, const Mat4& toWorld, const Look& look) const;

private:
    static constexpr int kLevelCount = 11;  // level n is for 2^n pixels to the unit

    struct Member {
        const Solid* solid;
        float radius;
    };
    struct Level {
        Geometry opaque;
        Geometry translucent;
        Geometry decals;
    };
    struct Cell {
        std::vector<Member> members;
        BoundingSphere bounds;
        std::array<std::optional<Level>, kLevelCount> levels;
    };

    void cutIntoCells() const;
    static const Level& levelOf(Cell& cell, float detail);

    std::vector<Solid> solids_;
    mutable std::vector<Cell> cells_;
};

}  // namespace platform
