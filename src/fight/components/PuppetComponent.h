#pragma once

#include <vector>

#include "Game.h"
#include "platform/physics/Ragdoll.h"

namespace platform {
struct Collision;
}

namespace GameWorld::GameScripts::GameObjects {

class FightObject;

/// Works the ragdoll of one actor, and stays with it in the pool. On a model without a ragdoll it does nothing.
/// Forces are newtons, for one fixed step.
class PuppetComponent final : public Shared {
public:
    /// The actor's model must be loaded.
    explicit PuppetComponent(FightObject& actor);

    /// Begins and ends each of the actor's lives.
    void Init();
    void Remove();

    void SetPuppetMode(RagdollMode mode);
    void SetPuppetState(RagdollState state);
    /// A frozen body is stiff and keeps its balance.
    void SetFrozen(bool frozen);
    void SetMuscleRemovedDeleg(Callback<Muscle&> callback);

    // All muscles at once.

    void ClearForce();
    void setIsKinematic(bool kinematic);
    void SetMassAndDrag(float mass, float drag);
    /// The mapping weight of a group's muscles; `Prop` stands for all of them.
    void SetAllMusicsWeight(float weight, MuscleGroup group);
    /// Rebuilds the body in its present pose.
    void ResetMusic();
    /// Whether any muscle is on the ground, or nearly.
    bool MusicIsInGround() const;

    bool isGetUp() const;

    // Blows.

    /// Knocks the body over, at most once a second. `collision` is the projectile's, whose flight stands in for a
    /// zero `direction`; without one, the push lands where the monster was last hit.
    void SetTumble(float force, const Collision* collision, Vec3 direction);
    /// Throws the whole body, at most once in two seconds of game time.
    void BlowUp(Vec3 direction, float force);
    bool blowCDComple() const;
    /// Tears off `muscle` with all that hangs from it. Without one it only pushes `body`, if there is that.
    void TryRemoveMuscleRecursive(Handle<Muscle> muscle, Vec3 direction, float force, Vec3 point,
                                  Handle<RigidBody> body, MuscleRemoval removal);

    Handle<Ragdoll> puppetController;
    Handle<Balance> puppet;

private:
    /// Those that are still on the body.
    std::vector<Handle<Muscle>> muscles() const;
    void findBalance();
    void PlayAnimator(int state);
    void openTumbleWindow();
    void closeTumbleWindow();
    void allowTumble() { istumble = false; }
    void checkValidity();

    Handle<FightObject> owner;
    /// The muscles that this life began with.
    std::vector<Handle<Muscle>> joints;
    // As the model has them.
    float origknockOutDistance = 0;
    float muscleSpring = 0;
    /// Seconds in which a new tumble is refused.
    float tumblecd = 1;
    bool istumble = false;
    /// The game time before which it cannot be blown up again.
    float blowCD = 0;
};

}  // namespace GameWorld::GameScripts::GameObjects
