/*
 * Drives one limb in two ways. While it is pinned, its node follows the animated bone, and a push
 * merely tilts that bone through a damped spring. Once loosened, a solver joint ties it to its
 * parent limb, and the bone is drawn from where the limb lies. bind() has to come first, then
 * attach() for a limb with a parent. restoreBone() takes the bone back to the animation before it
 * is bent anew, so that changes do not pile up from frame to frame.
 */
#include "platform/physics/Muscle.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Ragdoll.h"
#include "platform/physics/Solver.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// A bullet is far faster than it is heavy; past this it would fling the body like a blast.
constexpr float kHardestStrike = 30;  // newton seconds

constexpr float kFlinchStiffness = 1.8f;  // per unit of muscle spring
constexpr float kFlinchDamping = 0.4f;    // of critical
constexpr float kSlackStiffness = 0.3f;   // what is left of the stiffness in a fully unpinned limb
// A fully unpinned limb is firm again after 1 / 1.5 = 0.67 seconds.
constexpr float kRepinPerSecond = 1.5f;
constexpr float kGreatestLean = 0.8f;  // radians
// Lean in radians plus its speed; below this the bone is left alone.
constexpr float kFlinchOver = 0.005f;

constexpr float kLimbDrag = 0.1f;
constexpr float kLimbSpinDrag = 0.6f;
constexpr float kLimbFriction = 0.8f;

}  // namespace

REGISTER_COMPONENT(Muscle);

Muscle::Muscle() {
    drag = kLimbDrag;
    spinDrag = kLimbSpinDrag;
    friction = kLimbFriction;
    setHeld(true);
}

Muscle::~Muscle() = default;

void Muscle::configure(const Element& element) {
    RigidBody::configure(element);
    group = static_cast<MuscleGroup>(
        element.choice("group", {"Hips", "Spine", "Head", "Arm", "Hand", "Leg", "Foot", "Tail", "Prop"}, 0));
    constexpr const char* kRanges[] = {"bend", "twist", "spread"};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 range = element.vec2(kRanges[axis], Vec2(lowAngles_[axis], highAngles_[axis]));
        lowAngles_[axis] = range.x;
        highAngles_[axis] = range.y;
    }
}

int Muscle::index() const {
    const std::vector<Handle<Muscle>>& muscles = ragdoll_->muscles();
    return static_cast<int>(std::ranges::find(muscles, this, &Handle<Muscle>::get) - muscles.begin());
}

void Muscle::Hit(float unpin, Vec3 force, Vec3 position) {
    // The slack only softens the flinch, and flinch() wins it back over time.
    pinWeight_ = std::clamp(pinWeight_ - unpin, 0.0f, 1.0f);
    addForceAt(force, position);
}

void Muscle::UpdateRebuildPos() {
    // Otherwise a flinch or a fall still showing on the bone would be saved as its rebuild pose.
    restoreBone();
    rebuildPose_ = bonePose();
}

// The limb does not move by itself here: the ragdoll decides whether the push becomes a flinch or
// a fall.
void Muscle::addImpulseAt(Vec3 impulse, Vec3 point) {
    if (ragdoll_) ragdoll_->push(*this, impulse, point);
}

// Limbs do not strike one another. The push keeps the striker's heading, but its size is capped: 5
// kg at 10 metres a second would be 50 and counts as 30.
void Muscle::onStruck(const RigidBody& striker, Vec3 velocity, Vec3 point) {
    if (dynamic_cast<const Muscle*>(&striker)) return;
    addImpulseAt(normalized(velocity) * std::min(striker.mass * glm::length(velocity), kHardestStrike), point);
}

solver::Dynamics Muscle::dynamics() const {
    solver::Dynamics rules = RigidBody::dynamics();
    rules.jointed = true;
    return rules;
}

void Muscle::bind(Ragdoll& ragdoll, Node& bone) {
    ragdoll_ = &ragdoll;
    target_ = &bone;
    rebuildPose_ = bonePose();
}

void Muscle::attach(Muscle& parent) {
    parent_ = &parent;
    // The bones' rotations at this moment become the joint's zero, from which its angle limits are
    // measured.
    jointInParent_.rotation = glm::conjugate(parent.target_->rotation()) * target_->rotation();
}

// Climbs the chain of parents; a muscle hangs from itself too.
bool Muscle::hangsFrom(const Muscle& other) const {
    return this == &other || (parent_ && parent_->hangsFrom(other));
}

void Muscle::loosen() {
    // Bones without a muscle, such as a collar bone, may have carried the joint away from its rest place.
    if (parent_) {
        const Node& above = parent_->node();
        jointInParent_.position = glm::conjugate(above.rotation()) * (node().position() - above.position());
    }
    lean_ = leanSpeed_ = kZero;
    // The old joint was built for the old place; onStep() makes the next one from the place just
    // stored.
    joint_.reset();
    setHeld(false);
}

void Muscle::onStep(float seconds) {
    // A joint needs both shapes. A limb cut off from its parent has `jointed_` cleared and so
    // loses its joint here.
    if (!ragdoll_ || !jointed_ || !parent_ || !shape() || !parent_->shape()) {
        joint_.reset();
        return;
    }
    if (!joint_ || joint_->isBroken()) {
        const solver::JointLimits limits{glm::radians(lowAngles_), glm::radians(highAngles_)};
        // The joint links shapes and not nodes, so both anchors are carried from node space into
        // shape space.
        joint_ = std::make_unique<solver::Joint>(*shape(), shapeInNode().inverse(), *parent_->shape(),
                                                 parent_->shapeInNode().inverse() * jointInParent_, limits);
    }
    // Repeated every step because the ragdoll's tone fades during a fall.
    joint_->tighten(mass * ragdoll_->tone(), seconds);
}

void Muscle::followBone() {
    node().setPosition(target_->position());
    node().setRotation(target_->rotation());
}

Pose Muscle::bonePose() const {
    return {target_->localPosition(), target_->localRotation()};
}

void Muscle::setBonePose(const Pose& pose) {
    // Only the first write since restoreBone() sees the animation's pose; a second one, such as a
    // flinch on top of a get-up blend, would save the first one's result.
    if (!written_) animated_ = bonePose();
    target_->setLocalPosition(pose.position);
    target_->setLocalRotation(pose.rotation);
    // Read back from the node, since restoreBone() compares for exact equality.
    written_ = bonePose();
}

// A clip moves only some bones, and a stopped animator none, so whatever is still as it was left is put back.
void Muscle::restoreBone() {
    if (!written_) return;
    // Place and turn are judged apart: a clip that has set only the rotation keeps it, while the
    // position goes back.
    if (target_->localPosition() == written_->position) target_->setLocalPosition(animated_.position);
    if (target_->localRotation() == written_->rotation) target_->setLocalRotation(animated_.rotation);
    written_.reset();
}

void Muscle::blendBone(const Pose& pose, float weight) {
    if (weight <= 0) return;
    if (weight >= 1) return setBonePose(pose);
    const Pose now = bonePose();
    setBonePose({glm::mix(now.position, pose.position, weight), glm::slerp(now.rotation, pose.rotation, weight)});
}

// Local to the bone's parent as it stands now, so the bones above must be mapped first.
void Muscle::mapBone(float weight) {
    const Node& above = *target_->parent();
    blendBone({above.inverseTransformPoint(node().position()), glm::conjugate(above.rotation()) * node().rotation()},
              weight);
}

void Muscle::flinch(float seconds, float spring, float weight) {
    pinWeight_ = std::min(1.0f, pinWeight_ + kRepinPerSecond * seconds);
    if (glm::length(lean_) + glm::length(leanSpeed_) < kFlinchOver) return;

    // An implicit step stays calm however stiff the spring is made.
    const float stiffness = kFlinchStiffness * std::max(spring, 1.0f) * glm::mix(kSlackStiffness, 1.0f, pinWeight_);
    const float damping = 2 * kFlinchDamping * std::sqrt(stiffness);
    // At stiffness 180, damping is about 10.7. A limb at rest that is kicked to 8 radians a second
    // slows to about 6.5 in a step of 1/60 second and leans by 0.11.
    leanSpeed_ = (leanSpeed_ - lean_ * stiffness * seconds) / (1 + (damping + stiffness * seconds) * seconds);
    lean_ += leanSpeed_ * seconds;
    const float angle = std::min(glm::length(lean_), kGreatestLean);
    const Vec3 axis = normalized(lean_);
    lean_ = axis * angle;
    // A lean that has come to exactly zero has no axis to turn about.
    if (axis == kZero) return;

    const Pose now = bonePose();
    // The lean is a world axis, while the bone's rotation is relative to its parent; the axis is
    // brought into the parent's space and the bend goes on the left.
    const Quat bend = glm::angleAxis(angle, glm::conjugate(target_->parent()->rotation()) * axis);
    blendBone({now.position, bend * now.rotation}, weight);
}

}  // namespace platform
