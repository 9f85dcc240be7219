/*
 * Bakes the fixed colliders inside a box into a single Detour tile, by way of Recast. Ground hulls
 * are sampled with rays, one column of cells at a time, into solid spans, and the spans with
 * enough headroom become floors. Blocking hulls then switch off the floor cells that they stand
 * in, and what remains is shrunk by the walker's radius, outlined as polygons and packed. The
 * order matters: walls have to be cut before the shrinking, or the mesh would run right up to
 * them. One Baker carries the settings, the box and the grid size through one bake.
 */
#include "platform/navigation/Baking.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr float kCellSize = 0.2f;
constexpr float kCellHeight = 0.1f;
// A wall that comes this near a cell's centre may run through the cell.
constexpr float kCellReach = kCellSize * 0.71f;
// An area of cells: 16 cells of 0.2 by 0.2 come to 0.64 square metres. Separate patches smaller
// than this, such as the top of a post, are dropped.
constexpr int kSmallestIsland = 16;  // cells
// Also an area in cells, here 16 square metres. Regions below it are merged into a neighbour where
// that is possible, which keeps the number of polygons down.
constexpr int kSmallestRegion = 400;
constexpr float kOutlineError = 1.1f;  // cells
// In cells, so 8 metres; longer edges along the border are split.
constexpr int kLongestEdge = 40;
constexpr float kHeightSampling = 1.5f;
constexpr unsigned short kWalkableFlag = 1;

// Recast's objects have their own free functions. Holding them this way releases them on every
// early return.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

class Baker {
public:
    // The grid size follows from the box: 80 metres at 0.2 a cell gives 400 columns. Recast reads
    // three floats from each address, so x, y and z must lie next to each other in the vector.
    Baker(Vec3 center, const NavigationMesh::Settings& settings)
        : settings_(settings), area_{center - settings.size / 2.0f, center + settings.size / 2.0f} {
        rcCalcGridSize(&area_.min.x, &area_.max.x, kCellSize, &width_, &depth_);
    }

    // Gives false both when a Recast step fails and when no walkable outline is left. The mesh is
    // initialised in the last step, so after false it must not be queried.
    bool bake(dtNavMesh& mesh) {
        const Owned<rcHeightfield> solids(rcAllocHeightfield(), rcFreeHeightField);
        const Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        if (!rcCreateHeightfield(&context_, *solids, width_, depth_, &area_.min.x, &area_.max.x, kCellSize,
                                 kCellHeight)) {
            return false;
        }
        for (const Hull& ground : fixedHulls(settings_.walkable)) addGround(ground, *solids);
        // Needs all the ground in place, because the solid above a floor is what decides its
        // headroom. Blocking hulls are not in this heightfield; cutOut deals with them.
        rcFilterWalkableLowHeightSpans(&context_, headroomCells(), *solids);
        if (!rcBuildCompactHeightfield(&context_, headroomCells(), climbCells(), *solids, *floors)) return false;
        for (const Hull& wall : fixedHulls(settings_.blocking)) cutOut(wall, *floors);
        return outline(*floors, mesh);
    }

private:
    // Headroom rounds up and climb rounds down, so the coarse levels err on the strict side: a
    // height of 1.75 needs 18 levels, while a climb of 0.45 allows 4.
    int headroomCells() const { return static_cast<int>(std::ceil(settings_.height / kCellHeight)); }
    int climbCells() const { return static_cast<int>(settings_.climb / kCellHeight); }

    std::vector<Hull> fixedHulls(LayerMask layers) const {
        std::vector<Hull> hulls;
        const Vec3 center = (area_.min + area_.max) / 2.0f;
        for (const Handle<Collider>& collider : overlapBox(center, area_.size() / 2.0f, kNoRotation, layers)) {
            // A collider with a body can move, and the mesh, baked once, would keep its old shape.
            if (!collider->isTrigger() && !collider->body()) hulls.push_back(collider->hull());
        }
        return hulls;
    }

    // Calls `visit` with the column, the row and the centre (at height 0) of every cell under or beside the bounds.
    template <class Visit>
    void forCells(const Bounds& bounds, Visit visit) const {
        // The y parts are clamped to 0 and not used. Clamping x and z to the grid keeps the
        // indices valid for hulls that stick out of the box.
        const Vec3 lastCell(width_ - 1, 0, depth_ - 1);
        // One cell is added on each side because a wall can block a cell whose centre lies just
        // outside its bounds. Bounds from 1.1 to 1.5 metres into the box give 4.5 and 8.5, so
        // columns 4 to 8 are visited.
        const glm::ivec3 from(glm::clamp((bounds.min - area_.min) / kCellSize - 1.0f, kZero, lastCell));
        const glm::ivec3 to(glm::clamp((bounds.max - area_.min) / kCellSize + 1.0f, kZero, lastCell));
        for (int z = from.z; z <= to.z; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                visit(x, z, Vec3(area_.min.x, 0, area_.min.z) + Vec3(x + 0.5f, 0, z + 0.5f) * kCellSize);
            }
        }
    }

    // Counts height in steps of 0.1 from the bottom of the box: 2.34 above it is level 23.
    // Anything lower than the box lands on level 0, and the upper clamp keeps the value within
    // what a span can store.
    unsigned short levelOf(float y) const {
        const float level = std::round((y - area_.min.y) / kCellHeight);
        return static_cast<unsigned short>(std::clamp(level, 0.0f, static_cast<float>(RC_SPAN_MAX_HEIGHT)));
    }

    // Each cell gets one ray from above and one from below, both starting a metre outside the
    // bounds. Everything between the two hits counts as solid. For ground from 0 to 0.5 the upper
    // ray starts at 1.5 and hits after 1, so the top is 0.5.
    void addGround(const Hull& ground, rcHeightfield& solids) {
        const Bounds bounds = ground.bounds();
        const float top = bounds.max.y + 1;
        const float bottom = bounds.min.y - 1;
        // The y of a unit normal is the cosine of the slope, so 45 degrees asks for at least about
        // 0.707.
        const float flatEnough = std::cos(glm::radians(settings_.slope));
        forCells(bounds, [&](int x, int z, Vec3 cell) {
            const std::optional<SurfaceHit> above = ground.raycast(cell + kUp * top, -kUp, top - bottom);
            if (!above) return;
            const std::optional<SurfaceHit> below = ground.raycast(cell + kUp * bottom, kUp, top - bottom);
            if (!below) return;
            // Ground that is too steep is still added as a solid, since it takes up headroom over
            // whatever lies below it. The final 1 lets spans whose tops are within one level of
            // each other keep the walkable mark when they merge.
            const unsigned char area = above->normal.y >= flatEnough ? RC_WALKABLE_AREA : RC_NULL_AREA;
            rcAddSpan(&context_, solids, x, z, levelOf(bottom + below->distance), levelOf(top - above->distance), area,
                      1);
        });
    }

    // Whether the wall is in the way of someone standing at `foot`.
    bool blocks(const Hull& wall, Vec3 foot) const {
        // Moves a point onto the upright line through the foot, between climb and height. Starting
        // at climb lets walkers step over low things: with a climb of 0.4, a kerb that is 0.2 high
        // stays 0.2 from the line, beyond the reach of 0.142.
        const auto onBody = [&](Vec3 point) {
            return Vec3(foot.x, std::clamp(point.y, foot.y + settings_.climb, foot.y + settings_.height), foot.z);
        };
        // Goes from the line to the wall and back once, which brings the test point to about the
        // height where the wall comes nearest.
        const Vec3 nearest = onBody(wall.closestPoint(onBody(wall.pose.position)));
        return glm::distance(nearest, wall.closestPoint(nearest)) < kCellReach;
    }

    void cutOut(const Hull& wall, rcCompactHeightfield& floors) const {
        forCells(wall.bounds(), [&](int x, int z, Vec3 foot) {
            const rcCompactCell& cell = floors.cells[x + z * width_];
            // The floors of one column lie in a row in `spans`. Each is tested at its own height,
            // so a wall upstairs leaves the floor below it open.
            for (int floor = cell.index; floor < cell.index + cell.count; ++floor) {
                foot.y = area_.min.y + floors.spans[floor].y * kCellHeight;
                if (blocks(wall, foot)) floors.areas[floor] = RC_NULL_AREA;
            }
        });
    }

    // The chain stops at the first step that fails, as each step reads the result of the one
    // before. Having no contours is not an error to Recast, so that is tested separately; it is
    // how a place without ground ends in false.
    bool outline(rcCompactHeightfield& floors, dtNavMesh& mesh) {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        // The radius becomes whole cells: 0.4 gives 2, and so does 0.45.
        return rcErodeWalkableArea(&context_, static_cast<int>(std::round(settings_.radius / kCellSize)), floors) &&
               rcBuildDistanceField(&context_, floors) &&
               rcBuildRegions(&context_, floors, 0, kSmallestIsland, kSmallestRegion) &&
               rcBuildContours(&context_, floors, kOutlineError, kLongestEdge, *contours) && contours->nconts > 0 &&
               rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
               rcBuildPolyMeshDetail(&context_, *polygons, floors, kHeightSampling, kCellHeight, *heights) &&
               pack(*polygons, *heights, mesh);
    }

    bool pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights, dtNavMesh& mesh) const {
        // The default query filter passes over polygons without any flag, so unflagged ones could
        // not be found or walked.
        std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
        dtNavMeshCreateParams source{};
        source.verts = polygons.verts;
        source.vertCount = polygons.nverts;
        source.polys = polygons.polys;
        source.polyAreas = polygons.areas;
        source.polyFlags = polygons.flags;
        source.polyCount = polygons.npolys;
        source.nvp = polygons.nvp;
        source.detailMeshes = heights.meshes;
        source.detailVerts = heights.verts;
        source.detailVertsCount = heights.nverts;
        source.detailTris = heights.tris;
        source.detailTriCount = heights.ntris;
        source.walkableHeight = settings_.height;
        source.walkableRadius = settings_.radius;
        source.walkableClimb = settings_.climb;
        rcVcopy(source.bmin, polygons.bmin);
        rcVcopy(source.bmax, polygons.bmax);
        source.cs = kCellSize;
        source.ch = kCellHeight;
        source.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&source, &data, &size)) return false;
        // With this flag the mesh takes over the data once init succeeds. After a failure it still
        // belongs to this method and has to be freed here.
        if (dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA))) return true;
        dtFree(data);
        return false;
    }

    NavigationMesh::Settings settings_;
    Bounds area_;
    int width_ = 0;
    int depth_ = 0;
    // False turns off Recast's logging and timers.
    rcContext context_{false};
};

}  // namespace

bool bakeMesh(Vec3 center, const NavigationMesh::Settings& settings, dtNavMesh& mesh) {
    return Baker(center, settings).bake(mesh);
}

}  // namespace platform
