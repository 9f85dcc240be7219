/*
 * Carries out changes to the node tree, its activity, transforms and components. Owning pointers
 * sit in a parent's child list or a scene's root list, and `detach` and `attach` move them between
 * these. World transforms are cached: setters mark a subtree stale, and the next read through
 * `world()` recomputes what it needs, parents first. `destroyNow` tears components down, retires
 * the nodes and hands the tree to the dead list of `Scenes`, which frees it later.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Scene.h"

namespace platform {
namespace {

// Keeps infinities and NaN out where an axis is scaled to nothing: (6, 4, 5) by (2, 0, 5) gives
// (3, 0, 1).
Vec3 divideOrZero(Vec3 a, Vec3 b) {
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

int nextInstanceId() {
    static int last = 0;
    return ++last;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)), instanceId_(nextInstanceId()) {}

Node::~Node() = default;

Node& Node::create(std::string name, Handle<Node> parent) {
    Scene& scene = parent ? parent->scene() : scenes().active();
    Node& node = attach(std::unique_ptr<Node>(new Node(std::move(name))), parent.get(), scene);
    node.isActiveInHierarchy_ = !parent || parent->isActiveInHierarchy_;
    return node;
}

void Node::destroy() {
    // Queuing a node twice does no harm, as `finishDestruction` tests each handle before using it.
    scenes().doomedNodes_.emplace_back(this);
}

void Node::destroyNow() {
    // The flag turns away a hook that destroys this same node again while its components are being
    // torn down.
    if (!isAlive() || std::exchange(isBeingDestroyed_, true)) return;
    // Components go first, while all that they look at is still there. Their hooks may add more.
    for (bool foundAny = true; std::exchange(foundAny, false);) {
        // Rounds repeat until one meets no live component, so whatever a hook adds is torn down in
        // the next round.
        for (const Handle<Component>& component : componentsInChildren<Component>(Search::All)) {
            if (!component) continue;
            foundAny = true;
            component->tearDown();
        }
    }
    // A hook may have destroyed an ancestor, which has then retired this node and taken the whole
    // tree out of its list.
    if (!isAlive()) return;
    forEachNode([](Node& node) { node.retire(); });
    scenes().deadNodes_.push_back(detach());
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

void Node::setLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) fail("\"{}\" cannot lie on layer {}", path(), layer);
    // Only this node changes; its children keep their layers.
    if (std::exchange(layer_, layer) == layer) return;
    for (const Handle<Component>& component : components<Component>()) {
        if (component && component->isAwake_) guarded([&] { component->onLayerChanged(); });
    }
}

void Node::setActive(bool active) {
    isActive_ = active;
    refreshActive();
}

void Node::refreshActive() {
    // Switching a node on under an inactive parent ends here: true && false is still false, so no
    // hook runs.
    if (isActiveInHierarchy_ == (isActive_ && (!parent_ || parent_->isActiveInHierarchy_))) return;
    // All flags are right before the first hook runs.
    std::vector<Handle<Component>> affected;
    // Parents come first, so each node reads a parent flag that is already right. Children
    // switched off themselves are skipped with all below them, since they are inactive before and
    // after.
    forEachNode(
        [&](Node& node) {
            node.isActiveInHierarchy_ = node.isActive_ && (!node.parent_ || node.parent_->isActiveInHierarchy_);
            for (const auto& component : node.components_) affected.emplace_back(component.get());
        },
        Search::Active);
    for (const Handle<Component>& component : affected) {
        if (component) component->refreshRunning();
    }
}

void Node::setParent(Handle<Node> parent, Keep keep) {
    // `isUnder` is true for the node itself too, so this refuses both itself and its descendants,
    // either of which would close a loop.
    if (parent && parent->isUnder(*this)) fail("\"{}\" cannot go under itself", path());
    if (parent.get() != parent_) relocate(parent.get(), parent ? parent->scene() : *scene_, keep);
}

void Node::moveToScene(Scene& scene) {
    relocate(nullptr, scene, Keep::World);
}

void Node::relocate(Node* parent, Scene& scene, Keep keep) {
    if (!isAlive()) fail("Moved the destroyed node \"{}\"", name_);
    // Copied before the links change, because afterwards `world()` answers for the new place. The
    // call also leaves this node fresh, so `markWorldStale` below does not stop at once.
    const World before = world();
    attach(detach(), parent, scene);
    forEachNode([&](Node& node) { node.scene_ = &scene; });
    markWorldStale();
    if (keep == Keep::World) {
        setPosition(Vec3(before.matrix[3]));
        setRotation(before.rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. Under a parent axis of
        // scale 0 it becomes 0.
        setLocalScale(parent ? divideOrZero(before.scale, parent->scale()) : before.scale);
    }
    refreshActive();
}

// The caller gets the only owner, and dropping it frees the whole subtree. `scene_` stays set, but
// the node is in no list until it is attached again.
std::unique_ptr<Node> Node::detach() {
    Siblings& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

// Sets the scene of this one node; `relocate` carries it to those below.
Node& Node::attach(std::unique_ptr<Node> node, Node* parent, Scene& scene) {
    node->parent_ = parent;
    node->scene_ = &scene;
    return *(parent ? parent->children_ : scene.roots_).emplace_back(std::move(node));
}

Node& Node::root() {
    return parent_ ? parent_->root() : *this;
}

bool Node::isUnder(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isUnder(ancestor));
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) fail("\"{}\" has no child number {}", path(), index);
    return *children_[index];
}

std::vector<Handle<Node>> Node::children() const {
    std::vector<Handle<Node>> snapshot;
    for (const auto& child : children_) snapshot.emplace_back(child.get());
    return snapshot;
}

Handle<Node> Node::find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // A miss goes on to the next sibling of the same name: for "Crate/Lid", a second "Crate"
        // is tried when the first has no "Lid".
        if (const Handle<Node> found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& Node::child(std::string_view path) const {
    if (const Handle<Node> found = find(path)) return *found;
    fail("\"{}\" has no child \"{}\"", this->path(), path);
}

Handle<Node> Node::findDeep(std::string_view name) {
    if (name_ == name) return this;
    for (const auto& child : children_) {
        if (const Handle<Node> found = child->findDeep(name)) return found;
    }
    return nullptr;
}

void Node::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    markWorldStale();
}

void Node::setLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    markWorldStale();
}

void Node::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markWorldStale();
}

void Node::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

void Node::setRotation(Quat rotation) {
    // Takes the parent's turn off first: 120 degrees in the world under a parent at 90 about the
    // same axis leaves 30. Normalizing keeps rounding errors from building up.
    setLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Node::lookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - position();
    if (!isZero(direction)) setRotation(lookRotation(direction, up));
}

void Node::translate(Vec3 offset) {
    setPosition(position() + transformDirection(offset));
}

void Node::rotate(Vec3 degrees) {
    // Multiplying on the right makes the turn happen about the node's own axes, not its parent's.
    setLocalRotation(glm::normalize(localRotation_ * fromEuler(degrees)));
}

Vec3 Node::transformPoint(Vec3 localPoint) const {
    return Vec3(localToWorld() * Vec4(localPoint, 1));
}

Vec3 Node::inverseTransformPoint(Vec3 worldPoint) const {
    // Undoes one level at a time from the top down, which needs no matrix inverse and so copes
    // with zero scales. At local position 10 with scale 2 and no turn, 16 becomes (16 - 10) / 2 =
    // 3.
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(worldPoint) : worldPoint;
    return divideOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Node::refreshWorld() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    if (parent_) {
        const World& above = parent_->world();
        const glm::mat3 aboveAxes(above.matrix);
        // The matrix carries any skew from uneven scales above exactly, while `rotation` and
        // `scale` below are plain products and cannot express it.
        for (int i = 0; i < 3; ++i) world_.matrix[i] = Vec4(aboveAxes * (axes[i] * localScale_[i]), 0);
        world_.matrix[3] = Vec4(aboveAxes * localPosition_ + Vec3(above.matrix[3]), 1);
        world_.rotation = above.rotation * localRotation_;
        world_.scale = above.scale * localScale_;
    } else {
        for (int i = 0; i < 3; ++i) world_.matrix[i] = Vec4(axes[i] * localScale_[i], 0);
        world_.matrix[3] = Vec4(localPosition_, 1);
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    world_.isStale = false;
}

// Everything below a stale node is stale already, which keeps animating a whole rig cheap.
void Node::markWorldStale() {
    // Refreshing a node refreshes its ancestors first, so a fresh node never lies below a stale
    // one and stopping here misses none. It also means a watcher hears only the first move after a
    // read, and must read the world again to hear of the next.
    if (std::exchange(world_.isStale, true)) return;
    if (isWatched_) {
        // This walks the live list, so `onNodeMoved` must not add or remove components here.
        for (const auto& component : components_) component->onNodeMoved();
    }
    for (const auto& child : children_) child->markWorldStale();
}

Component& Node::addComponent(ComponentMaker make) {
    Component& component = attachComponent(make);
    component.wake();
    return component;
}

// Leaves waking to the caller, so that several components can be in place before the first one
// wakes.
Component& Node::attachComponent(ComponentMaker make) {
    if (!isAlive()) fail("Added a component to the destroyed node \"{}\"", name_);
    Component& component = *components_.emplace_back(make());
    component.node_ = this;
    component.make_ = make;
    return component;
}

void Node::removeComponent(Component& component) {
    component.tearDown();
    // Looked up only after the teardown, whose hooks may have changed the list. The component is
    // moved out before the erase, so its destructor runs at the end of the function, when the list
    // is whole again.
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*place);
    components_.erase(place);
}

}  // namespace platform
