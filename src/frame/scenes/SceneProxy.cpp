/*
 * Answers questions about terrain and walkable ways, and files nodes under two shared parents. The
 * terrain picks cast a physics ray straight down, while path queries go to the navigation mesh,
 * with the straight walk of Raycast as the fallback for findPath. No state is kept here: the
 * parents, the camera and the current scene are static fields of SceneManager, and AddObjectToNode
 * fills in the two parents on first use.
 */
#include "frame/scenes/SceneProxy.h"

#include "frame/helpers/LayerHelper.h"
#include "frame/helpers/UObjectHelper.h"
#include "frame/scenes/SceneManager.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"

namespace GameWorld::Luas::Proxies {
namespace {

constexpr float kPickFromHeight = 100;
constexpr float kPositionPickReach = 300;
constexpr float kHeightPickReach = 200;
constexpr float kShortestWalk = 0.2f;

// The ray ignores pos.y and starts at height 100, so terrain above that is missed. A reach of 300
// ends at height -200, one of 200 at -100.
RaycastHit pickTerrain(Vec3 pos, float reach) {
    const LayerMask moveableMask = LayerHelper::Ground | LayerHelper::Water;
    return raycast({pos.x, kPickFromHeight, pos.z}, -kUp, reach, moveableMask);
}

void ensurePersistentNode(Handle<Node>& node, std::string_view name) {
    if (node) return;
    node = UObjectHelper::MakeChild(name);
    CUObjectHelper::Persist(node);
}

std::optional<std::vector<Vec3>> wayBetween(Vec3 start, Vec3 end) {
    return std::isnan(end.y) ? std::nullopt : findWay(start, end);
}

}  // namespace

Vec3 SceneProxy::PickTerrainPos(Vec3 pos) {
    const RaycastHit hit = pickTerrain(pos, kPositionPickReach);
    return hit ? hit.point : pos;
}

float SceneProxy::PickTerrainY(Vec3 pos) {
    const RaycastHit hit = pickTerrain(pos, kHeightPickReach);
    return hit ? hit.point.y : 0;
}

Node& SceneProxy::AddObjectToNode(const std::string& typeName, Handle<Node> obj, bool inpuppet, bool active) {
    ensurePersistentNode(SceneManager::SceneParentNode, "Objects");
    ensurePersistentNode(SceneManager::ScenePuppetNode, "Puppets");
    Node& parent = inpuppet ? *SceneManager::ScenePuppetNode : *SceneManager::SceneParentNode;

    // Not `find`: objects without a type are filed under a node whose name is empty.
    const std::vector<Handle<Node>> groups = parent.children();
    const auto found = std::ranges::find(groups, typeName, &Node::name);
    Node& group = found != groups.end() ? **found : Node::create(typeName, parent);
    if (found == groups.end()) group.setActive(active);

    if (obj) {
        UObjectHelper::AttachChild(group, obj);
        UObjectHelper::Normalize(obj);
    }
    return group;
}

Handle<Camera> SceneProxy::GetMainCamera() {
    return SceneManager::MainCamera;
}

Handle<SceneRoot> SceneProxy::getCurSceneRoot() {
    return SceneManager::CurrentScene ? SceneManager::CurrentScene->Root : nullptr;
}

std::optional<std::vector<Vec3>> SceneProxy::findPath(Vec3 start, Vec3 end) {
    if (auto way = wayBetween(start, end)) return way;
    const Vec3 stop = Raycast(start, end);
    // A stop at the end itself would only repeat the search that has just failed, so it counts as
    // no way.
    return isZero(stop - end) ? std::nullopt : wayBetween(start, stop);
}

Vec3 SceneProxy::Raycast(Vec3 start, Vec3 end) {
    const Vec3 stop = walkStraight(start, end);
    // A stop 0.15 away answers start, one 0.5 away is kept.
    return glm::distance(stop, start) < kShortestWalk ? start : stop;
}

Vec3 SceneProxy::Raycast(Vec3 start, Vec3 dir, int Distance) {
    // The length of dir counts too: with a dir of length 2, a Distance of 3 aims 6 away.
    return Raycast(start, start + dir * static_cast<float>(Distance));
}

}  // namespace GameWorld::Luas::Proxies
