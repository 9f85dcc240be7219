/*
 * Steers an actor's ragdoll through its mode, its muscles' properties and the blows that knock it
 * over, throw it or tear parts off. Init starts a life and Remove ends it, cancelling the timers
 * and doing at once what they had left to do. SetTumble and BlowUp share a window in which the
 * knock-out distance is zero, and a timer closes it again. Work on the muscles goes through
 * muscles(), which yields nothing without a ragdoll and leaves out empty handles.
 */
#include "fight/components/PuppetComponent.h"

#include <algorithm>

#include "fight/actors/FightObject.h"
#include "frame/helpers/LayerHelper.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/physics/Contacts.h"
#include "platform/physics/Physics.h"

namespace GameWorld::GameScripts::GameObjects {
namespace {

// Seconds
constexpr float kTumbleWindow = 1;
constexpr float kBlowCooldown = 2;
constexpr float kValidityInterval = 1;

// Added to the force that the caller gives.
constexpr float kTumbleForce = 500;
constexpr float kBlowForce = 10000;

constexpr float kUnpin = 10;
constexpr float kFrozenStiffness = 100;
// Length of the ray cast down from a muscle; ground within it counts as touched.
constexpr float kGroundReach = 0.2f;

Handle<RigidBody> bodyOf(Handle<Collider> collider) {
    return collider ? collider->body() : nullptr;
}

}  // namespace

PuppetComponent::PuppetComponent(FightObject& actor)
    : puppetController(actor.loadObject->findComponentInChildren<Ragdoll>()), owner(&actor) {
    // The model's own value, kept so that thawing can restore it.
    if (puppetController) muscleSpring = puppetController->muscleSpring;
}

void PuppetComponent::Init() {
    if (!puppetController) return;
    // The balance is looked up only until it is found; later lives reuse it and its callbacks.
    if (!puppet) findBalance();
    // Taken at the start of the life, so that Remove also reaches muscles that have been torn off
    // since.
    joints = muscles();
    ClearForce();
}

void PuppetComponent::findBalance() {
    puppet = puppetController->balance();
    if (!puppet) return;
    // This must be read before a tumble window sets the distance to zero, or closing the window
    // would restore zero.
    origknockOutDistance = puppet->knockOutDistance;
    // The actor plays these itself, so that its state says that it is getting up.
    const Callback<int> play(this, &PuppetComponent::PlayAnimator);
    for (GetUpEvent& event : puppet->onGetUpProne) event.useSelfAnimatorAction = play;
    for (GetUpEvent& event : puppet->onGetUpSupine) event.useSelfAnimatorAction = play;
}

void PuppetComponent::Remove() {
    // Cancelled first, so that no timer of this life fires in the next.
    timers().removeAll(this);
    // What the timers would have done, or the next life would begin in the middle of a tumble.
    allowTumble();
    closeTumbleWindow();
    ClearForce();
    // With canRecove set, the muscles' nodes are kept.
    if (owner->canRecove) return;
    // The exchange empties the member before anything is destroyed, so a second Remove finds
    // nothing left to destroy.
    for (const Handle<Muscle>& joint : std::exchange(joints, {})) {
        if (joint) joint->node().destroy();
    }
}

std::vector<Handle<Muscle>> PuppetComponent::muscles() const {
    if (!puppetController) return {};
    std::vector<Handle<Muscle>> living = puppetController->muscles();
    // Callers dereference the entries without a check, which relies on this.
    std::erase_if(living, [](const Handle<Muscle>& muscle) { return !muscle; });
    return living;
}

void PuppetComponent::PlayAnimator(int state) {
    owner->playAnimation(static_cast<EAnimatorState>(state));
}

void PuppetComponent::SetPuppetMode(RagdollMode mode) {
    if (!puppetController) return;
    puppetController->setMode(mode);
    // One repeating check is enough; switching to Active again must not add another.
    if (mode != RagdollMode::Active || timers().isPending(this, &PuppetComponent::checkValidity)) return;
    timers().every(kValidityInterval, this, &PuppetComponent::checkValidity);
}

void PuppetComponent::checkValidity() {
    // The timer keeps running through other modes and merely skips its work; Remove is what
    // cancels it.
    if (!puppetController || !owner || owner->isDead || puppetController->mode() != RagdollMode::Active) return;
    if (puppetController->node().childCount() > 0) puppetController->node().child(0).setActive(true);
}

void PuppetComponent::SetPuppetState(RagdollState state) {
    if (puppetController) puppetController->setState(state);
}

void PuppetComponent::SetFrozen(bool frozen) {
    if (!puppetController) return;
    puppetController->muscleSpring = frozen ? puppetController->muscleSpring * kFrozenStiffness : muscleSpring;
    if (puppet) puppet->Froze = frozen;
}

void PuppetComponent::SetMuscleRemovedDeleg(Callback<Muscle&> callback) {
    if (puppetController) puppetController->onMuscleRemoved = std::move(callback);
}

void PuppetComponent::ClearForce() {
    for (const Handle<Muscle>& muscle : muscles()) muscle->setVelocity(kZero);
}

void PuppetComponent::setIsKinematic(bool kinematic) {
    for (const Handle<Muscle>& muscle : muscles()) muscle->setKinematic(kinematic);
}

void PuppetComponent::SetMassAndDrag(float mass, float drag) {
    for (const Handle<Muscle>& muscle : muscles()) {
        muscle->mass = mass;
        muscle->drag = drag;
    }
}

void PuppetComponent::SetAllMusicsWeight(float weight, MuscleGroup group) {
    for (const Handle<Muscle>& muscle : muscles()) {
        if (group == MuscleGroup::Prop || muscle->group == group) muscle->mappingWeight = weight;
    }
}

void PuppetComponent::ResetMusic() {
    if (!puppetController) return;
    for (const Handle<Muscle>& muscle : muscles()) muscle->UpdateRebuildPos();
    puppetController->rebuild();
}

bool PuppetComponent::MusicIsInGround() const {
    // The search stops at the first muscle whose ray meets the ground. A body without muscles
    // gives false.
    return std::ranges::any_of(muscles(), [](const Handle<Muscle>& muscle) {
        return static_cast<bool>(raycast(muscle->node().position(), -kUp, kGroundReach, LayerHelper::Ground));
    });
}

bool PuppetComponent::isGetUp() const {
    return owner->curState == EAnimatorState::GetUpSupine || owner->curState == EAnimatorState::GetUpProne;
}

// While it is open, any push knocks the body over.
void PuppetComponent::openTumbleWindow() {
    if (puppet) puppet->knockOutDistance = 0;
    // Needs a ragdoll. SetTumble has made sure by checking puppet, which comes from it, and BlowUp
    // by finding a muscle.
    puppetController->canDown = true;
    // Two separate timers: this one lets the next tumble in, the other restores the balance. With
    // tumblecd at 1 both run for a second.
    timers().after(tumblecd, this, &PuppetComponent::allowTumble);
    timers().after(kTumbleWindow, this, &PuppetComponent::closeTumbleWindow);
}

void PuppetComponent::closeTumbleWindow() {
    // Remove also comes here for models without a ragdoll or balance, hence both checks.
    if (puppetController) puppetController->canDown = false;
    if (puppet) puppet->knockOutDistance = origknockOutDistance;
}

void PuppetComponent::SetTumble(float force, const Collision* collision, Vec3 direction) {
    if (istumble || !puppet) return;
    istumble = true;
    openTumbleWindow();

    // Captures by reference, so it uses the direction that may be replaced below. A force of 300
    // along a unit direction pushes with 800.
    const auto push = [&](Handle<Collider> struck, Vec3 point) {
        if (const Handle<RigidBody> body = bodyOf(struck)) body->addForceAt(direction * (force + kTumbleForce), point);
    };
    if (collision) {
        if (direction == kZero) direction = normalized(collision->velocity);
        return push(collision->collider, collision->point);
    }
    // With neither a collision nor a last strike nothing is pushed, yet the window stays open and
    // the tumble counts.
    if (const auto strike = owner ? owner->lastStrike() : std::nullopt) push(strike->collider, strike->point);
}

bool PuppetComponent::blowCDComple() const {
    return clocks().time() > blowCD;
}

void PuppetComponent::BlowUp(Vec3 direction, float force) {
    if (clocks().time() < blowCD) return;
    // A throw at time 10 sets this to 12, and calls before then return at once.
    blowCD = clocks().time() + kBlowCooldown;
    SetPuppetMode(RagdollMode::Active);

    const std::vector<Handle<Muscle>> body = muscles();
    if (body.empty()) return;
    // Stops what the muscles were doing, so that the throw does not add to an earlier motion.
    ClearForce();
    openTumbleWindow();
    // The blow goes to the first muscle in the list alone; the others are not hit themselves.
    Muscle& hips = *body.front();
    hips.Hit(kUnpin, direction * (force + kBlowForce), hips.node().localPosition());
}

void PuppetComponent::TryRemoveMuscleRecursive(Handle<Muscle> muscle, Vec3 direction, float force, Vec3 point,
                                               Handle<RigidBody> body, MuscleRemoval removal) {
    if (!muscle) {
        if (body) body->addForceAt(direction * force, point);
        return;
    }
    // The hit comes before the removal, while the muscle still belongs to the ragdoll.
    muscle->Hit(kUnpin, direction * force, point);
    if (puppetController) puppetController->removeMuscle(*muscle, removal);
}

}  // namespace GameWorld::GameScripts::GameObjects
