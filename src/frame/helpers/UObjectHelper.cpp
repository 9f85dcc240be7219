/*
 * Finds, builds, copies and changes nodes of the scene, mostly by checking a handle and passing
 * the work to the node. Searches and layer changes share one recursive walk, which a functor can
 * stop early. Saved transforms sit in a single map keyed by the node's life id, from the Begin
 * call until an End call takes them out, so each Begin needs an End of its own kind.
 */
#include "frame/helpers/UObjectHelper.h"

#include <map>

#include "frame/helpers/StringHelper.h"
#include "frame/scenes/SceneManager.h"
#include "platform/assets/Asset.h"
#include "platform/core/Lasting.h"
#include "platform/core/Text.h"
#include "platform/scene/Instantiate.h"

namespace LauncherManager::Helpers {
namespace {

// Local or world values, depending on which Begin call filled it. Nothing in here tells the two
// apart.
struct TransformData {
    Vec3 pos;
    Quat rot;
    Vec3 scale;
};

auto& keepDataMap() {
    return lasting<std::map<LifeId, TransformData>>();
}

// `emplace` leaves an existing entry alone, so the first save wins and a second one answers false.
bool keep(const Node& node, const TransformData& data) {
    return keepDataMap().emplace(node.lifeId(), data).second;
}

// Takes the entry out of the map, so a second End finds nothing and leaves the node as it is, and
// a later Begin can save afresh.
std::optional<TransformData> takeKept(Handle<Node> node) {
    if (!node) return std::nullopt;
    const auto entry = keepDataMap().extract(node.lifeId());
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

}  // namespace

Handle<Node> UObjectHelper::GetGameObject(const Value& obj) {
    if (const Handle<Component> component = obj.handle<Component>()) return component->node();
    return obj.handle<Node>();
}

bool UObjectHelper::IsAsset(const Value& obj) {
    return static_cast<bool>(obj.handle<Asset>());
}

Node& UObjectHelper::TempTransform() {
    static Handle<Node> tempTransform;
    // Tested on every call, so that an empty handle leads to a new node and is not dereferenced
    // below.
    if (!tempTransform) {
        tempTransform = Node::create("Temporary");
        CoreFoundation::CUObjectHelper::Persist(tempTransform);
    }
    return *tempTransform;
}

Node& UObjectHelper::MakeChild(Handle<Node> parent, std::string_view name) {
    // The whole path is tried first. Failing that, the loop descends piece by piece: for "A/B/C"
    // with only "A" there, it finds "A", makes "B" under it and then "C" under "B".
    if (const Handle<Node> found = FindByPath(parent, name)) return *found;
    Handle<Node> reached = parent;
    for (const std::string& piece : split(name, '/')) {
        const Handle<Node> next = FindByPath(reached, piece);
        reached = next ? *next : Node::create(piece, reached);
    }
    return *reached;
}

void UObjectHelper::AttachChild(Handle<Node> parent, Handle<Node> child, bool keepWorld) {
    if (child) child->setParent(parent, keepWorld ? Keep::World : Keep::Local);
}

Node& UObjectHelper::Clone(Node& source, Handle<Node> parent) {
    return clone(source, parent);
}

Node& UObjectHelper::Clone(Node& source, Vec3 position, Quat rotation, Handle<Node> parent) {
    Node& copy = clone(source, parent);
    // Set after the clone has its parent, and in world terms, so the parent's own placement does
    // not shift the copy.
    copy.setPosition(position);
    copy.setRotation(rotation);
    return copy;
}

std::vector<Handle<Node>> UObjectHelper::Clone(Node& source, int count) {
    std::vector<Handle<Node>> copies;
    while (countOf(copies) < count) copies.emplace_back(clone(source));
    return copies;
}

void UObjectHelper::Destroy2(Handle<Node> obj) {
    if (obj) obj->destroy();
}

void UObjectHelper::Destroy2(Handle<Component> obj) {
    if (obj) obj->destroy();
}

void UObjectHelper::DestroyImmediate(Handle<Node> obj) {
    if (obj && obj->name().find("Prefab") == std::string::npos) obj->destroyNow();
}

void UObjectHelper::SetActive(Handle<Node> obj, bool active) {
    // Compares the node's own flag, not whether its parents are active, and skips the call when
    // nothing would change.
    if (obj && obj->isActive() != active) obj->setActive(active);
}

void UObjectHelper::SetActive(Handle<Component> component, bool active) {
    if (component) SetActive(component->node(), active);
}

void UObjectHelper::SyncLayer(Handle<Node> src, Handle<Node> dst) {
    if (src) Foreach(*src, dst, &HanleModifyLayer);
}

// Answers true every time, because a false would end the walk and leave the remaining nodes on
// their old layer.
bool UObjectHelper::HanleModifyLayer(Node& root, Node& child) {
    child.setLayer(root.layer());
    return true;
}

void UObjectHelper::Normalize(Node& node) {
    node.setLocalPosition(kZero);
    node.setLocalRotation(kNoRotation);
    node.setLocalScale(kOne);
}

// False for an empty handle as well as for a node already saved. If two callers nest, the inner
// Begin gets false and should leave out its End, or it would use up the outer one's entry.
bool UObjectHelper::BeginKeepLocal(Handle<Node> node) {
    return node && keep(*node, {node->localPosition(), node->localRotation(), node->localScale()});
}

void UObjectHelper::EndKeepLocal(Handle<Node> node) {
    const std::optional<TransformData> kept = takeKept(node);
    if (!kept) return;
    node->setLocalPosition(kept->pos);
    node->setLocalRotation(kept->rot);
    node->setLocalScale(kept->scale);
}

bool UObjectHelper::BeginKeepWorld(Handle<Node> node) {
    return node && keep(*node, {node->position(), node->rotation(), node->scale()});
}

// Useful around a change of parent: the node returns to its old place and turn in the world,
// whatever its new parent is.
void UObjectHelper::EndKeepWorld(Handle<Node> node) {
    const std::optional<TransformData> kept = takeKept(node);
    if (!kept) return;
    node->setPosition(kept->pos);
    node->setRotation(kept->rot);
}

// `root` is handed down unchanged, so the functor sees the starting node at every depth. `all_of`
// stops at the first false, which passes up through each level and ends the whole walk.
bool UObjectHelper::Foreach(Node& root, Handle<Node> child, const std::function<bool(Node&, Node&)>& functor) {
    if (!child || !functor(root, *child)) return false;
    return std::ranges::all_of(child->children(), [&](Handle<Node> next) { return Foreach(root, next, functor); });
}

bool UObjectHelper::Foreach(Handle<Node> node, const std::function<bool(Node&)>& functor) {
    return node && Foreach(*node, node, [&](Node&, Node& child) { return functor(child); });
}

Handle<Node> UObjectHelper::FindByPath(Handle<Node> parent, std::string_view name) {
    return parent ? parent->find(name) : scenes().findNode(name);
}

// An empty parent gives an empty result here, whereas `FindByPath` would then search the scenes.
Handle<Node> UObjectHelper::FindInChildren(Handle<Node> parent, std::string_view name) {
    Handle<Node> found;
    Foreach(parent, [&](Node& node) {
        found = node.find(name);
        // Going on only while nothing is found keeps the first match; another visit would
        // overwrite it.
        return !found;
    });
    return found;
}

std::string UObjectHelper::UniqueName(const std::vector<Handle<Node>>& objects, const std::string& name) {
    std::vector<std::string> names;
    for (const Handle<Node> object : objects) {
        // Empty handles have no name to read and so reserve none.
        if (object) names.push_back(object->name());
    }
    return StringHelper::UniqueName(names, name);
}

bool UObjectHelper::copyOnto(Handle<Component> original, Handle<Node> dst) {
    if (!original || !dst) return false;
    copyComponent(*original, *dst);
    return true;
}

}  // namespace LauncherManager::Helpers

namespace CoreFoundation::Helpers {

void CUObjectHelper::Persist(Handle<Node> node) {
    // Without such a scene the node stays where it is.
    if (SceneManager::PersistScene()) SceneManager::PersistScene()->MoveIn(node);
}

void CUObjectHelper::Persist(const std::vector<Handle<Node>>& nodes) {
    if (SceneManager::PersistScene()) SceneManager::PersistScene()->MoveIn(nodes);
}

}  // namespace CoreFoundation::Helpers
