#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/Navigation.h"

class dtPathCorridor;

// The door to Detour, for the navigation module's own use.
namespace platform {

/// A walker may stand this far beside the mesh: it ends a body's width short of every wall, but the ground does not.
constexpr float kMeshMargin = 1;

/// A finished navigation mesh.
class Terrain {
public:
    Terrain(Vec3 center, const NavigationMesh::Settings& settings);
    ~Terrain();

    /// The mesh is only as exact as its cells; this puts a point near it onto the real ground.
    Vec3 onGround(Vec3 point) const;

    Vec3 walkStraight(Vec3 start, Vec3 end) const;

private:
    friend class Route;
    struct State;
    std::unique_ptr<State> state_;
};

/// A place on the mesh and the way on from it.
class Route {
public:
    explicit Route(std::shared_ptr<Terrain> terrain);
    ~Route();

    const Terrain& terrain() const { return *terrain_; }

    /// Forgets the way. False when the point is not within the margin of the mesh.
    bool startAt(Vec3 point);

    /// False when the way can only lead as near to the point as the mesh allows.
    bool leadTo(Vec3 point);

    Vec3 position() const;
    Vec3 end() const;
    Vec3 nextCorner();

    /// From the position to the end.
    std::vector<Vec3> corners() const;

    /// Moves the position towards a nearby point, sliding along walls.
    void moveTo(Vec3 point);

private:
    std::shared_ptr<Terrain> terrain_;
    std::unique_ptr<dtPathCorridor> corridor_;
};

}  // namespace platform
