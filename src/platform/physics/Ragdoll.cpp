#include "platform/physics/Ragdoll.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clocks.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

// Pushes
constexpr float kPushSeconds = 0.25f;
constexpr float kPushRemembered = 0.2f;  // seconds
constexpr float kFastestShove = 14;      // metres a second
constexpr float kStruckLimbShare = 2;    // of the whole body's speed, on top of it
constexpr float kFastestLimbKick = 3;
constexpr float kToppleSpin = 2.6f;  // radians a second
constexpr float kToppleSpeed = 0.6f;
constexpr float kToppleHop = 1.0f;
constexpr float kToppleTwist = 1.8f;
constexpr float kToppleFlail = 1.8f;
constexpr float kShoveFlail = 0.45f;  // of the shove's speed
constexpr float kSeveredSpeed = 3;
constexpr float kSeveredSpin = 9;

// Flinching, in radians a second
constexpr float kWeakestFlinch = 8;
constexpr float kStrongestFlinch = 14;
constexpr float kFlinchPassedOn = 0.6f;
constexpr float kHipsFlinch = 0.4f;

// The torque per kilogram that a joint resists with. It fades, so that a body tips over before it sags.
constexpr float kFallingTone = 0.7f;
constexpr float kLimpTone = 0.08f;
constexpr float kToneFadeSeconds = 0.3f;
constexpr float kUsualSpring = 100;

// Getting up
constexpr float kLyingHeight = 0.6f;  // of the hips, at scale 1
constexpr float kLyingSpeed = 0.5f;
constexpr float kLyingSeconds = 0.45f;
constexpr float kLongestFall = 5;  // a body that is caught on something gets up all the same
constexpr float kGroundSearch = 30;
constexpr float kRisingSeconds = 0.6f;
// The lying pose is held at first, while the animator fades from whatever it played into the get-up clip.
constexpr float kRisingBlend = 0.45f;

}  // namespace

REGISTER_COMPONENT(Ragdoll);

void Ragdoll::configure(const Element& element) {
    modelName_ = element.text("model");
    groundLayers_ = Layers::maskOfNames(element.text("ground", "Ground"));
    muscleSpring = element.number("muscleSpring", muscleSpring);
    mode_ = static_cast<RagdollMode>(element.choice("mode", {"Active", "Kinematic", "Disabled"}, 0));
}

void Ragdoll::onCreated() {
    model_ = node().parent()->child(modelName_);
    for (const Handle<Node>& limb : node().children()) {
        const Handle<Muscle> muscle = limb->findComponent<Muscle>();
        if (!muscle) continue;
        const Handle<Node> bone = model_->findDeep(limb->name());
        if (!bone) fail("\"{}\" has no bone \"{}\"", model_->path(), limb->name());
        muscle->bind(*this, *bone);
        const auto parent = std::find_if(allMuscles_.rbegin(), allMuscles_.rend(),
                                         [&](const auto& earlier) { return bone->isUnder(earlier->target()); });
        if (parent != allMuscles_.rend()) muscle->attach(**parent);
        allMuscles_.emplace_back(muscle);
    }
    muscles_ = allMuscles_;
    applyModeAndState();
}

Handle<Balance> Ragdoll::balance() const {
    return node().findComponent<Balance>();
}

// Game code destroys the muscles of a body that it is done with a little before the ragdoll itself.
bool Ragdoll::isWhole() const {
    const auto exists = [](const Handle<Muscle>& muscle) { return muscle && muscle->target_; };
    return !allMuscles_.empty() && std::ranges::all_of(allMuscles_, exists);
}

float Ragdoll::totalMass() const {
    float total = 0;
    for (const Handle<Muscle>& muscle : muscles_) total += muscle->mass;
    return std::max(total, 1.0f);
}

float Ragdoll::tone() const {
    const float fresh = loose_ ? std::max(0.0f, 1 - looseFor_ / kToneFadeSeconds) : 0;
    return glm::mix(kLimpTone, kFallingTone, fresh) * muscleSpring / kUsualSpring;
}

// The way of a push that has only just come, or else backwards.
Vec3 Ragdoll::recentPush() const {
    const bool recent = lastPush_.muscle && lastPush_.age < kPushRemembered;
    return recent ? normalized(lastPush_.impulse) : -model_->forward();
}

void Ragdoll::setMode(RagdollMode mode) {
    mode_ = mode;
    for (const Handle<Muscle>& muscle : allMuscles_) {
        if (muscle && mode == RagdollMode::Active) muscle->setKinematic(false);
    }
    applyModeAndState();
}

void Ragdoll::setState(RagdollState state) {
    if (state == state_) return;
    state_ = state;
    if (!isWhole()) return;
    if (state == RagdollState::Alive) pin();
    setMode(mode_);
}

void Ragdoll::applyModeAndState() {
    if (!isWhole()) return;
    const bool active = mode_ == RagdollMode::Active;
    if (state_ == RagdollState::Alive && !active) pin();
    for (const Handle<Muscle>& muscle : allMuscles_) {
        if (!loose_ && !muscle->severed_) muscle->followBone();
        muscle->node().setActive(mode_ != RagdollMode::Disabled);
    }
    if (state_ != RagdollState::Alive && active && !loose_) {
        loosen();
        topple(recentPush());
    }
    const bool moving = active && state_ != RagdollState::Frozen;
    for (const Handle<Muscle>& muscle : allMuscles_) muscle->setHeld(!moving || !(loose_ || muscle->severed_));
}

void Ragdoll::pin() {
    loose_ = false;
    risingLeft_ = 0;
    for (const Handle<Muscle>& muscle : allMuscles_) {
        if (muscle->severed_) continue;
        muscle->setHeld(true);
        muscle->restoreBone();
        muscle->lean_ = muscle->leanSpeed_ = kZero;
    }
}

void Ragdoll::loosen() {
    loose_ = true;
    looseFor_ = stillFor_ = risingLeft_ = 0;
    for (const Handle<Muscle>& muscle : allMuscles_) {
        if (!muscle->severed_) muscle->loosen();
    }
}

// Tips the body over its feet; without this it would sink straight down into a heap.
void Ragdoll::topple(Vec3 direction) {
    const Vec3 level = normalized(flattened(direction));
    const Vec3 heading = level == kZero ? -model_->forward() : level;
    const Vec3 spin = glm::cross(kUp, heading) * kToppleSpin + kUp * rng().real(-kToppleTwist, kToppleTwist);
    for (const Handle<Muscle>& muscle : allMuscles_) {
        if (muscle->severed_ || !muscle->isMoving()) continue;
        const Vec3 turning = glm::cross(spin, muscle->center() - model_->position());
        muscle->addVelocity(turning + heading * kToppleSpeed + kUp * kToppleHop);
        muscle->setSpin(spin);
    }
    flail(kToppleFlail);
}

void Ragdoll::push(Muscle& muscle, Vec3 impulse, Vec3 point) {
    if (mode_ != RagdollMode::Active || impulse == kZero || !isWhole()) return;
    if (muscle.severed_) return muscle.addVelocity(normalized(impulse) * kSeveredSpeed);

    lastPush_ = {&muscle, impulse};
    if (!loose_ && losesBalance(impulse) && !muscle.isKinematic()) loosen();
    if (!loose_) return startFlinch(muscle, impulse, point);
    // Game code stops the limbs before a blast, so the first push of a fall may have to tip the body again.
    if (looseFor_ == 0 && muscles_.front()->velocity() == kZero) topple(impulse);
    shove(muscle, impulse);
}

bool Ragdoll::losesBalance(Vec3 impulse) const {
    const Handle<Balance> rules = balance();
    if (!rules || rules->Froze || !canDown) return false;
    return glm::length(impulse) / totalMass() * kPushSeconds > rules->knockOutDistance;
}

void Ragdoll::startFlinch(Muscle& muscle, Vec3 impulse, Vec3 point) {
    float speed = std::clamp(glm::length(impulse), kWeakestFlinch, kStrongestFlinch);
    for (Muscle* limb = &muscle; limb; limb = limb->parent_.get()) {
        const Vec3 axis = normalized(glm::cross(point - limb->node().position(), impulse));
        limb->leanSpeed_ += axis * speed * (limb->parent_ ? 1 : kHipsFlinch);
        speed *= kFlinchPassedOn;
    }
}

// The whole body shares the push. Given to one light limb, it would tear at the joints.
void Ragdoll::shove(Muscle& muscle, Vec3 impulse) {
    const Vec3 heading = normalized(impulse);
    const float speed = std::min(glm::length(impulse) / totalMass(), kFastestShove);
    for (const Handle<Muscle>& limb : allMuscles_) {
        if (!limb->severed_) limb->addVelocity(heading * speed);
    }
    muscle.addVelocity(heading * std::min(speed * kStruckLimbShare, kFastestLimbKick));
    flail(speed * kShoveFlail);
}

// Throws the arms and legs about, so that no two falls are alike and none is stiff.
void Ragdoll::flail(float speed) {
    for (const Handle<Muscle>& limb : muscles_) {
        if (limb->group == MuscleGroup::Hips || limb->group == MuscleGroup::Spine) continue;
        limb->addVelocity(rng().insideUnitSphere() * speed);
    }
}

void Ragdoll::removeMuscle(Muscle& muscle, MuscleRemoval removal) {
    if (!isWhole() || !muscle.parent_ || std::ranges::count(muscles_, &muscle, &Handle<Muscle>::get) == 0) return;

    const auto goes = [&](const Handle<Muscle>& limb) { return limb->hangsFrom(muscle); };
    std::vector<Handle<Muscle>> removed;
    std::ranges::copy_if(muscles_, std::back_inserter(removed), goes);
    std::erase_if(muscles_, goes);

    const Vec3 outward = normalized(flattened(muscle.center() - muscles_.front()->center()));
    const Vec3 heading = normalized(recentPush() + outward + kUp);
    for (const Handle<Muscle>& limb : removed) {
        if (removal == MuscleRemoval::Numb) break;
        if (!loose_) limb->loosen();
        limb->severed_ = true;
        limb->jointed_ = removal == MuscleRemoval::Sever && limb.get() != &muscle;
        limb->addVelocity(heading * kSeveredSpeed);
        limb->setSpin(glm::cross(kUp, heading) * kSeveredSpin);
    }
    applyModeAndState();
    for (const Handle<Muscle>& limb : removed) {
        if (limb && onMuscleRemoved) onMuscleRemoved(*limb);
    }
}

void Ragdoll::rebuild() {
    if (!isWhole()) return;
    muscles_ = allMuscles_;
    for (const Handle<Muscle>& muscle : muscles_) {
        muscle->severed_ = false;
        muscle->jointed_ = true;
    }
    pin();
    for (const Handle<Muscle>& muscle : muscles_) {
        muscle->target().setLocalPosition(muscle->rebuildPose_.position);
        muscle->target().setLocalRotation(muscle->rebuildPose_.rotation);
    }
    applyModeAndState();
}

void Ragdoll::onLateUpdate() {
    const bool idle = mode_ == RagdollMode::Disabled && !loose_ && muscles_.size() == allMuscles_.size();
    if (idle || !isWhole()) return;

    const float seconds = clocks().delta();
    lastPush_.age += seconds;
    for (const Handle<Muscle>& muscle : allMuscles_) muscle->restoreBone();
    if (loose_) {
        poseLoose(seconds);
    } else {
        poseStanding(seconds);
    }
}

void Ragdoll::poseStanding(float seconds) {
    risingLeft_ = std::max(0.0f, risingLeft_ - seconds);
    const float lying = glm::smoothstep(0.0f, kRisingBlend, risingLeft_);
    for (const Handle<Muscle>& muscle : allMuscles_) {
        if (muscle->severed_) {
            muscle->mapBone(1);
            continue;
        }
        const float weight = mappingWeight * muscle->mappingWeight;
        muscle->blendBone(muscle->lying_, lying * weight);
        muscle->flinch(seconds, muscleSpring, weight);
        muscle->followBone();
    }
}

void Ragdoll::poseLoose(float seconds) {
    looseFor_ += seconds;
    const Muscle& hips = *muscles_.front();
    RaycastHit ground;
    if (state_ == RagdollState::Alive) {
        const Vec3 above = hips.node().position() + kUp * kLyingHeight;
        ground = raycast(above, -kUp, kGroundSearch, groundLayers_);
    }
    // The model stays under the body, and with it the shadow, the health bar and the game's idea of where it is.
    if (ground && mappingWeight * hips.mappingWeight > 0) model_->setPosition(ground.point);
    for (const Handle<Muscle>& muscle : allMuscles_) {
        muscle->mapBone(muscle->severed_ ? 1 : mappingWeight * muscle->mappingWeight);
    }
    if (!ground) return;

    const bool down = hips.node().position().y - ground.point.y < kLyingHeight * model_->scale().y;
    stillFor_ = down && glm::length(hips.velocity()) < kLyingSpeed ? stillFor_ + seconds : 0;
    if (stillFor_ > kLyingSeconds || looseFor_ > kLongestFall) getUp(ground.point);
}

// The get-up clips begin lying at the model's origin: face down with the head forward, or face up with it behind.
void Ragdoll::getUp(Vec3 ground) {
    const Handle<Balance> rules = balance();
    const bool prone = rules && rules->isProne();
    const Vec3 headward = muscles_.front()->node().up();
    const Vec3 facing = prone ? headward : -headward;
    pin();
    model_->setPosition(ground);
    model_->setRotation(glm::angleAxis(std::atan2(facing.x, facing.z), kUp));
    for (const Handle<Muscle>& muscle : allMuscles_) {
        muscle->mapBone(1);
        muscle->lying_ = muscle->bonePose();
    }
    risingLeft_ = kRisingSeconds;
    if (rules) rules->raiseGetUp(prone, *model_);
}

}  // namespace platform
