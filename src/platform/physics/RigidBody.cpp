/*
 * Carries bodies between their nodes and the solver, one fixed step at a time. Bodies that are
 * running and neither kinematic nor held stand in one shared list, which updateMoving() keeps. In
 * a step, followNode() takes in what game code did to the node, chooseCollider() picks the
 * collider, beginStep() hands velocity and spin to the solver, endStep() reads the result back,
 * and rebound() later bounces a body that was stopped short. show() writes a blend of the last two
 * poses to the node, and rememberShown() records where that left it.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <utility>

#include "platform/core/Clocks.h"
#include "platform/core/Text.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Solver.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr float kLeastMass = 0.001f;
constexpr float kFastestSpin = 25;  // radians a second
// Game code that moves a node further than this has put it somewhere else; less is a nudge on top of its motion.
constexpr float kLongestNudge = 0.25f;
constexpr int kFirstRotationBit = 3;

std::vector<Handle<RigidBody>> bodies;

// A free axis gives 1 and a frozen one 0, so multiplying a velocity by the result strikes out the
// frozen axes. RotationY is 16; shifted by 3 it becomes 2, which gives (1, 0, 1).
Vec3 freeAxes(Freeze freeze, int firstBit) {
    const unsigned frozen = static_cast<unsigned>(freeze) >> firstBit;
    return Vec3((frozen & 1) == 0, (frozen & 2) == 0, (frozen & 4) == 0);
}

Freeze parseFreeze(const Element& element) {
    constexpr std::string_view kAxes[] = {"x", "y", "z", "rx", "ry", "rz"};
    Freeze freeze = Freeze::None;
    const std::string names = element.text("freeze", "");
    for (const std::string_view word : wordsOf(names)) {
        const auto axis = std::ranges::find(kAxes, word);
        if (axis == std::end(kAxes)) element.reject(fmt::format("cannot freeze \"{}\"", word));
        freeze = freeze | static_cast<Freeze>(1U << (axis - kAxes));
    }
    return freeze;
}

Pose poseOf(const Node& node) {
    return {node.position(), node.rotation()};
}

}  // namespace

REGISTER_COMPONENT(RigidBody);

const std::vector<Handle<RigidBody>>& movingBodies() {
    return bodies;
}

void RigidBody::configure(const Element& element) {
    mass = element.number("mass", mass);
    drag = element.number("drag", drag);
    spinDrag = element.number("spinDrag", spinDrag);
    friction = element.number("friction", friction);
    bounce = element.number("bounce", bounce);
    useGravity = element.flag("gravity", useGravity);
    kinematic_ = element.flag("kinematic", kinematic_);
    freeze = parseFreeze(element);
}

void RigidBody::setKinematic(bool kinematic) {
    kinematic_ = kinematic;
    updateMoving();
}

void RigidBody::setHeld(bool held) {
    held_ = held;
    updateMoving();
}

void RigidBody::onEnabled() {
    updateMoving();
}

void RigidBody::onDisabled() {
    updateMoving();
}

void RigidBody::updateMoving() {
    // An inactive body keeps its velocity: the handler that put a bullet away may still ask where it was flying.
    if (kinematic_ || held_) stop();
    const bool moving = isRunning() && !kinematic_ && !held_;
    if (moving == moving_) return;
    moving_ = moving;
    blocked_.reset();
    if (!moving) {
        std::erase_if(bodies, [this](const Handle<RigidBody>& body) { return !body || body.get() == this; });
        releaseCollider();
        return;
    }
    bodies.emplace_back(this);
    // All three poses start at the node, so that the first step sees no outside move and blends
    // from no old pose.
    pose_ = previous_ = shown_ = poseOf(node());
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (kinematic_ || held_) return;
    velocity_ = velocity;
    wake();
}

void RigidBody::setSpin(Vec3 spin) {
    spin_ = spin;
    wake();
}

void RigidBody::stop() {
    velocity_ = spin_ = pendingTwist_ = kZero;
}

void RigidBody::addImpulse(Vec3 impulse) {
    addImpulseAt(impulse, center());
}

void RigidBody::addImpulseAt(Vec3 impulse, Vec3 point) {
    if (kinematic_ || held_) return;
    addVelocity(impulse / std::max(mass, kLeastMass));
    // The twist waits for beginStep(), which needs the solver's shape to turn it into spin. An
    // impulse through the centre has no arm and adds none.
    pendingTwist_ += glm::cross(point - center(), impulse);
}

void RigidBody::addForceAt(Vec3 force, Vec3 point) {
    addImpulseAt(force * Clocks::kFixedDelta, point);
}

Vec3 RigidBody::center() const {
    const Handle<Collider> collider = collider_ ? collider_ : node().findComponent<Collider>();
    return collider ? collider->hull().pose.position : node().position();
}

solver::Shape* RigidBody::shape() const {
    return collider_ ? collider_->shape_.get() : nullptr;
}

solver::Dynamics RigidBody::dynamics() const {
    return {.mass = std::max(mass, kLeastMass),
            .gravity = useGravity ? kGravity : kZero,
            .moves = freeAxes(freeze, 0),
            .turns = freeAxes(freeze, kFirstRotationBit),
            .friction = friction,
            .bounce = bounce};
}

void RigidBody::wake() {
    if (solver::Shape* own = shape()) own->wake();
}

void RigidBody::followNode() {
    const Pose now = poseOf(node());
    if (now == shown_) return;
    if (now.rotation != shown_.rotation) pose_.rotation = previous_.rotation = now.rotation;
    const Vec3 nudge = now.position - shown_.position;
    if (glm::length(nudge) > kLongestNudge) {
        pose_.position = previous_.position = now.position;
    } else {
        // Shifts both ends of the blend, so the motion goes on beside its old path: with the node
        // left at x = 1.9 and pose_ at 2.0, a node found at 2.0 puts pose_ at 2.1.
        pose_.position += nudge;
        previous_.position += nudge;
    }
    shown_ = now;
    wake();
}

void RigidBody::releaseCollider() {
    if (!collider_) return;
    collider_->mover_ = nullptr;
    collider_->shape_.reset();
    collider_->onNodeMoved();
    collider_ = nullptr;
}

void RigidBody::chooseCollider() {
    const auto serves = [this](const Collider& collider) {
        return collider.isRunning() && !collider.trigger_ && collider.body().get() == this;
    };
    // Keeps the shape while its collider serves and its rules still hold; a changed mass or freeze
    // calls for a new one. shape() is asked first, since it is null when there is no collider to
    // look into.
    if (shape() && serves(*collider_) && shape()->dynamics() == dynamics()) return;
    releaseCollider();
    for (const Handle<Collider>& collider : node().componentsInChildren<Collider>()) {
        if (!serves(*collider)) continue;
        collider_ = collider;
        collider->mover_ = this;
        collider->shape_.reset();
        collider->onNodeMoved();
        return;
    }
}

std::optional<solver::Touch> RigidBody::beginStep(float seconds) {
    previous_ = pose_;
    blocked_.reset();
    solver::Shape* own = shape();
    const solver::Dynamics rules = dynamics();
    if (!own) velocity_ += rules.gravity * seconds;
    // A drag of 0.5 over 0.02 seconds leaves 0.99 of the speed. From a drag of 50 up nothing is
    // left; without the floor at zero the body would turn back.
    velocity_ *= rules.moves * std::max(0.0f, 1 - drag * seconds);
    approach_ = velocity_;
    if (!own) return std::nullopt;

    if (pendingTwist_ != kZero) spin_ += own->spinFrom(std::exchange(pendingTwist_, kZero));
    spin_ *= rules.turns * std::max(0.0f, 1 - spinDrag * seconds);
    if (glm::length(spin_) > kFastestSpin) spin_ = normalized(spin_) * kFastestSpin;

    shapeInNode_ = poseOf(node()).inverse() * collider_->madeHull_.pose;
    // Counts in the gravity of this step, so that the sweep covers the way the body is about to
    // go.
    const Vec3 way = (velocity_ + rules.gravity * rules.moves * seconds) * seconds;
    const auto impact = rules.jointed ? std::nullopt : own->sweep(pose_ * shapeInNode_, way);
    if (!impact) {
        own->setMotion({pose_ * shapeInNode_, velocity_, spin_});
        return std::nullopt;
    }
    // Goes only as far as the obstacle: a way of 2 metres and a fraction of 0.25 move it by 0.5.
    // velocity_ stays as it was, for the handlers and rebound().
    pose_.position += way * impact->fraction;
    blocked_ = impact->touch.normal;
    own->setMotion({pose_ * shapeInNode_});
    return impact->touch;
}

void RigidBody::endStep(float seconds) {
    const solver::Shape* own = shape();
    if (!own) {
        pose_.position += velocity_ * seconds;
    } else if (own->isAsleep()) {
        stop();
    } else if (!blocked_) {
        const solver::Motion motion = own->motion();
        // Undoes the product from beginStep(): the solver moves the shape, whose pose may differ
        // from the node's.
        pose_ = motion.pose * shapeInNode_.inverse();
        pose_.rotation = glm::normalize(pose_.rotation);
        velocity_ = motion.velocity;
        spin_ = motion.spin;
    }
}

// Waits until the handlers have run, which want the velocity that the body came in with.
void RigidBody::rebound() {
    if (!blocked_) return;
    const float inward = -glm::dot(velocity_, *blocked_);
    if (inward <= 0) return;
    // Splits the velocity along the surface and into it. With (3, -4, 0) on a floor, and friction
    // and bounce both 0.5, inward is 4, the sliding speed drops from 3 to 1, and the body leaves
    // with (1, 2, 0).
    const Vec3 sliding = velocity_ + *blocked_ * inward;
    const float slidingSpeed = std::max(0.0f, glm::length(sliding) - friction * inward);
    velocity_ = normalized(sliding) * slidingSpeed + *blocked_ * inward * bounce;
}

void RigidBody::show(float fraction) {
    Pose between = pose_;
    // Equal ends are not blended, since rounding could shift a resting body by a hair and have its
    // node written for nothing.
    if (fraction < 1 && previous_.position != pose_.position) {
        between.position = glm::mix(previous_.position, pose_.position, fraction);
    }
    if (fraction < 1 && previous_.rotation != pose_.rotation) {
        between.rotation = glm::slerp(previous_.rotation, pose_.rotation, fraction);
    }
    if (between.position != shown_.position) node().setPosition(between.position);
    if (between.rotation != shown_.rotation) node().setRotation(between.rotation);
}

void RigidBody::rememberShown() {
    // Reads the node back instead of keeping what show() wrote, because the move of another body's
    // node may have carried it along since.
    shown_ = poseOf(node());
}

}  // namespace platform
