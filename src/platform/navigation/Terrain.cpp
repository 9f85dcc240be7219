/*
 * Answers questions about a baked mesh through Detour, and keeps a walker's corridor of polygons
 * over it. Terrain owns the mesh and the query; each Route shares ownership of its terrain, so the
 * mesh lasts as long as a route needs it. A route must be placed with startAt before leadTo can
 * search, and after that nextCorner and moveTo take it along. The routes on a terrain share one
 * query with its search memory, so they must not be used from several threads at once.
 */
#include "platform/navigation/Terrain.h"

#include <array>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "platform/navigation/Baking.h"
#include "platform/physics/Physics.h"

namespace platform {
namespace {

constexpr int kSearchNodes = 2048;
constexpr int kLongestPath = 512;  // polygons
constexpr int kCornersAhead = 3;
constexpr float kShortcutRange = 12;
constexpr Vec3 kStandingReach{kMeshMargin, 1, kMeshMargin};
// A goal may be given at any height, such as a head's or the walker's own.
constexpr Vec3 kGoalReach{kMeshMargin, 10, kMeshMargin};
constexpr Vec3 kAnywhere{200, 50, 200};
constexpr float kGroundReach = 0.6f;

// A point of the mesh.
struct Spot {
    // 0 means that no place was found.
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

Vec3 toVec3(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace

struct Terrain::State {
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    LayerMask walkable = 0;
    // While this is true the query has not been set up, and nearest answers with no spot without
    // touching it. The other queries depend on a spot from there.
    bool empty = true;

    Spot nearest(Vec3 point, Vec3 reach) const {
        Spot spot;
        if (empty || !std::isfinite(point.x + point.y + point.z)) return spot;
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
        // The search goes by the polygons' bounds, which can be near when the polygon is not.
        return glm::all(glm::lessThanEqual(glm::abs(spot.point - point), reach)) ? spot : Spot{};
    }
};

Terrain::Terrain(Vec3 center, const NavigationMesh::Settings& settings) : state_(std::make_unique<State>()) {
    state_->walkable = settings.walkable;
    // The query is set up only if the bake succeeded, since it needs an initialised mesh.
    state_->empty =
        !bakeMesh(center, settings, state_->mesh) || dtStatusFailed(state_->query.init(&state_->mesh, kSearchNodes));
}

Terrain::~Terrain() = default;

Vec3 Terrain::onGround(Vec3 point) const {
    // Looks from 0.6 above the point to 0.6 below it. Without a hit there, the point keeps its
    // height.
    const RaycastHit ground = raycast(point + kUp * kGroundReach, -kUp, 2 * kGroundReach, state_->walkable);
    return {point.x, ground ? ground.point.y : point.y, point.z};
}

Vec3 Terrain::walkStraight(Vec3 start, Vec3 end) const {
    const Spot from = state_->nearest(start, kStandingReach);
    dtRaycastHit hit{};
    if (!from.polygon) return start;
    if (dtStatusFailed(state_->query.raycast(from.polygon, &from.point.x, &end.x, &state_->filter, 0, &hit))) {
        return start;
    }
    // Detour gives a huge value when no wall is hit. The end is then returned as it was given,
    // height included.
    if (hit.t >= 1) return end;
    // `t` is the fraction of the way to the wall: 0.3 of 10 metres stops after 3. The height mixed
    // here ignores slopes, so it is replaced by the height of the mesh.
    const Vec3 stop = glm::mix(from.point, end, hit.t);
    const Spot edge = state_->nearest(stop, kGoalReach);
    return onGround({stop.x, edge.polygon ? edge.point.y : stop.y, stop.z});
}

Route::Route(std::shared_ptr<Terrain> terrain)
    : terrain_(std::move(terrain)), corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(kLongestPath);
}

Route::~Route() = default;

bool Route::startAt(Vec3 point) {
    const Spot spot = terrain_->state_->nearest(point, kStandingReach);
    // A miss leaves the corridor as it was.
    if (spot.polygon) corridor_->reset(spot.polygon, &spot.point.x);
    return spot.polygon != 0;
}

bool Route::leadTo(Vec3 point) {
    const Terrain::State& mesh = *terrain_->state_;
    Spot goal = mesh.nearest(point, kGoalReach);
    const bool onMesh = goal.polygon != 0;
    // Too far from the mesh to be a goal, the point still gives a direction, so the way leads to
    // the nearest spot within a much wider box.
    if (!onMesh) goal = mesh.nearest(point, kAnywhere);
    if (!goal.polygon) return false;

    std::array<dtPolyRef, kLongestPath> path;
    int length = 0;
    // Detour also returns a partial path, ending at the polygon nearest to the goal that it
    // reached. The limit is one below the corridor's capacity.
    mesh.query.findPath(corridor_->getFirstPoly(), goal.polygon, corridor_->getPos(), &goal.point.x, &mesh.filter,
                        path.data(), &length, kLongestPath - 1);
    if (length == 0) return false;
    const bool joined = path[length - 1] == goal.polygon;
    // The goal lies outside the last polygon of a partial path, so the end is moved to that
    // polygon's closest point.
    if (!joined) mesh.query.closestPointOnPoly(path[length - 1], &point.x, &goal.point.x, nullptr);
    corridor_->setCorridor(&goal.point.x, path.data(), length);
    return onMesh && joined;
}

Vec3 Route::position() const {
    return toVec3(corridor_->getPos());
}

Vec3 Route::end() const {
    return toVec3(corridor_->getTarget());
}

Vec3 Route::nextCorner() {
    Terrain::State& mesh = *terrain_->state_;
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count =
        corridor_->findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, &mesh.query, &mesh.filter);
    // A way through large polygons can bend where there is no wall; the corner after it may be in plain sight.
    if (count > 1) corridor_->optimizePathVisibility(&corners[1].x, kShortcutRange, &mesh.query, &mesh.filter);
    // The shortcut changes the corridor for later calls; this corner was found before it. No
    // corners are left when the position is at the end.
    return count > 0 ? corners[0] : end();
}

std::vector<Vec3> Route::corners() const {
    // Room for a corner per polygon and both ends: 3 polygons give 5. A failed query leaves the
    // count at 0 and the list empty.
    std::vector<Vec3> corners(corridor_->getPathCount() + 2);
    int count = 0;
    terrain_->state_->query.findStraightPath(corridor_->getPos(), corridor_->getTarget(), corridor_->getPath(),
                                             corridor_->getPathCount(), &corners[0].x, nullptr, nullptr, &count,
                                             static_cast<int>(corners.size()));
    corners.resize(count);
    return corners;
}

void Route::moveTo(Vec3 point) {
    corridor_->movePosition(&point.x, &terrain_->state_->query, &terrain_->state_->filter);
}

}  // namespace platform
