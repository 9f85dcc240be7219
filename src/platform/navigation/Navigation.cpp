/*
 * Keeps the list of enabled meshes and answers way queries from the newest of them. A mesh is
 * baked at the first query that needs it and then kept, even while disabled, so colliders or
 * settings that change later do not alter it.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/Terrain.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// In the order of enabling, so the newest is at the back.
std::vector<Handle<NavigationMesh>> activeMeshes;

}  // namespace

REGISTER_COMPONENT(NavigationMesh);

void NavigationMesh::configure(const Element& element) {
    settings_.walkable = Layers::maskOfNames(element.text("walkable", "Ground"));
    settings_.blocking = Layers::maskOfNames(element.text("blocking", "Default"));
    settings_.size = element.vec3("size", settings_.size);
    settings_.radius = element.number("radius", settings_.radius);
    settings_.height = element.number("height", settings_.height);
    settings_.climb = element.number("climb", settings_.climb);
    settings_.slope = element.number("slope", settings_.slope);
}

void NavigationMesh::onEnabled() {
    activeMeshes.emplace_back(this);
}

void NavigationMesh::onDisabled() {
    // Also clears out handles whose mesh is gone, as currentTerrain dereferences the last entry
    // without a test.
    std::erase_if(activeMeshes, [this](const Handle<NavigationMesh>& mesh) { return !mesh || mesh.get() == this; });
}

std::shared_ptr<Terrain> NavigationMesh::currentTerrain() {
    if (activeMeshes.empty()) return nullptr;
    NavigationMesh& mesh = *activeMeshes.back();
    if (!mesh.terrain_) mesh.terrain_ = std::make_shared<Terrain>(mesh.node().position(), mesh.settings_);
    // Shared, so a route can go on using this terrain after the component has gone.
    return mesh.terrain_;
}

std::optional<std::vector<Vec3>> findWay(Vec3 start, Vec3 end) {
    const std::shared_ptr<Terrain> terrain = NavigationMesh::currentTerrain();
    if (!terrain) return std::nullopt;
    Route route(terrain);
    // startAt has to come first, because leadTo searches from the route's position. A way that
    // ends short of the goal counts as none here, whereas an agent would still walk it.
    if (!route.startAt(start) || !route.leadTo(end)) return std::nullopt;

    std::vector<Vec3> corners = route.corners();
    for (Vec3& corner : corners) corner = terrain->onGround(corner);
    return corners;
}

Vec3 walkStraight(Vec3 start, Vec3 end) {
    const std::shared_ptr<Terrain> terrain = NavigationMesh::currentTerrain();
    return terrain ? terrain->walkStraight(start, end) : start;
}

}  // namespace platform
