/*
 * Keeps solver shapes in step with the nodes that the colliders sit on. Enabling a collider,
 * moving its node or changing its trigger flag only queues it; refreshColliders() later empties
 * the queue, and refresh() either moves the shape it has or builds another. hull() is worked out
 * from the node at the time of the call, so it is current even while the shape still waits. The
 * box, sphere and capsule add only their size and turn, through sized().
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/RigidBody.h"
#include "platform/physics/Solver.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// A node that is scaled to nothing still needs a shape that the solver can work with.
constexpr float kSmallestHalfSize = 0.001f;
// A world scale wavers in its last digits as the node turns; that is no reason to make a new shape.
constexpr float kSizeTolerance = 0.001f;

// Raised before it is handed out, so the first activation gets 1 and 0 means never enabled.
uint64_t lastSerial = 0;
// Handles, because a collider may be destroyed while it waits; `stale_` keeps it from being queued
// twice.
std::vector<Handle<Collider>> staleColliders;
std::vector<Handle<Collider>> triggers;

// Looks at size alone; refresh() deals with the pose separately.
bool sameSize(const Hull& a, const Hull& b) {
    const Vec3 change = glm::abs(a.halfSize - b.halfSize);
    return std::max({change.x, change.y, change.z, std::abs(a.radius - b.radius)}) < kSizeTolerance;
}

// Removes the collider's own entry before it adds one, so listing twice leaves one entry. Entries
// of destroyed triggers go at the same time.
void listTrigger(Collider& collider, bool listed) {
    std::erase_if(triggers, [&](const Handle<Collider>& entry) { return !entry || entry.get() == &collider; });
    if (listed) triggers.emplace_back(&collider);
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::configure(const Element& element) {
    center_ = element.vec3("center", center_);
    trigger_ = element.flag("trigger", trigger_);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    listTrigger(*this, trigger && isRunning());
    // Without a shape to keep, refresh() must build one, although size and layer are the same as
    // before.
    shape_.reset();
    onNodeMoved();
}

Handle<RigidBody> Collider::body() const {
    return node().findComponentInParents<RigidBody>();
}

// The center takes the signed scale and the size its absolute value: at scale (-2, 1, 1) a center
// of (1, 0, 0) lands at (-2, 0, 0), and a unit box is 2 wide.
Hull Collider::hull() const {
    const Vec3 scale = node().scale();
    Hull placed = sized(glm::abs(scale));
    placed.pose = Pose{node().position(), node().rotation()} * Pose{center_ * scale, placed.pose.rotation};
    return placed;
}

// Only this side remembers the pair; ignores() asks both.
void Collider::ignore(Collider& other) {
    std::erase_if(ignored_, [&](const Handle<Collider>& entry) { return !entry || entry.get() == &other; });
    ignored_.emplace_back(&other);
}

bool Collider::ignores(const Collider& other) const {
    const auto shuns = [](const Collider& one, const Collider& another) {
        // Colliders under the moving body's own node need no entry in `ignored_`.
        if (one.mover_ && another.node().isUnder(one.mover_->node())) return true;
        return std::ranges::any_of(one.ignored_, [&](const auto& entry) { return entry.get() == &another; });
    };
    return shuns(*this, other) || shuns(other, *this);
}

void Collider::onEnabled() {
    serial_ = ++lastSerial;
    if (trigger_) listTrigger(*this, true);
    watchNode();
    onNodeMoved();
}

// A queued collider stays queued. refresh() passes over it while it is not running, and if it is
// enabled again first, the old entry serves.
void Collider::onDisabled() {
    if (trigger_) listTrigger(*this, false);
    shape_.reset();
}

void Collider::onNodeMoved() {
    if (stale_ || !isRunning()) return;
    stale_ = true;
    staleColliders.emplace_back(this);
}

void Collider::refresh() {
    if (!isRunning()) return;
    const Hull now = hull();
    if (shape_ && madeLayer_ == node().layer() && sameSize(now, madeHull_)) {
        if (now.pose != madeHull_.pose) shape_->place(now.pose);
        // The size is left as the shape was built. Slow growth in steps below the tolerance thus
        // adds up against it until a new shape is due.
        madeHull_.pose = now.pose;
        return;
    }
    std::optional<solver::Dynamics> dynamics;
    if (mover_) dynamics = mover_->dynamics();
    shape_ = std::make_unique<solver::Shape>(*this, now, dynamics);
    madeHull_ = now;
    madeLayer_ = node().layer();
}

void refreshColliders() {
    for (const Handle<Collider>& collider : staleColliders) {
        if (!collider) continue;
        collider->stale_ = false;
        collider->refresh();
    }
    staleColliders.clear();
}

const std::vector<Handle<Collider>>& activeTriggers() {
    return triggers;
}

void BoxCollider::configure(const Element& element) {
    Collider::configure(element);
    size_ = element.vec3("size", size_);
}

Hull BoxCollider::sized(Vec3 scale) const {
    // The radius of 0 is what marks the hull as a box.
    return {{}, glm::max(size_ * scale / 2.0f, kSmallestHalfSize), 0};
}

void SphereCollider::configure(const Element& element) {
    Collider::configure(element);
    radius_ = element.number("radius", radius_);
}

Hull SphereCollider::sized(Vec3 scale) const {
    // The lower limit also keeps the radius above 0, where Hull::isBox() would take the sphere for
    // a box.
    return {{}, kZero, std::max(radius_ * std::max({scale.x, scale.y, scale.z}), kSmallestHalfSize)};
}

void CapsuleCollider::configure(const Element& element) {
    Collider::configure(element);
    radius_ = element.number("radius", radius_);
    height_ = element.number("height", height_);
    axis_ = element.choice("axis", {"x", "y", "z"}, axis_);
}

// Height counts from tip to tip, so the round ends come off the line: height 2 and radius 0.5 at
// scale 1 leave a half length of 0.5. A capsule shorter than its own width becomes a sphere.
Hull CapsuleCollider::sized(Vec3 scale) const {
    const float across = std::max(scale[(axis_ + 1) % 3], scale[(axis_ + 2) % 3]);
    const float radius = std::max(radius_ * across, kSmallestHalfSize);
    const float halfLength = std::max(height_ * scale[axis_] / 2 - radius, 0.0f);
    Vec3 along(0);
    along[axis_] = 1;
    // A round hull's line runs along its local y, so the chosen axis is expressed as a turn.
    return {{kZero, fromToRotation(kUp, along)}, Vec3(0, halfLength, 0), radius};
}

}  // namespace platform
