#pragma once

#include <memory>

#include "platform/physics/RigidBody.h"

namespace platform {

class Ragdoll;
namespace solver {
class Joint;
}

enum class MuscleGroup { Hips, Spine, Head, Arm, Hand, Leg, Foot, Tail, Prop };

/// One limb of a ragdoll: a child node of the ragdoll, named like the bone that it stands for, with a collider. It is
/// also that collider's body, so `collider.body()` answers it, and any push on it is a push on the ragdoll. Finding a
/// Muscle on a struck node tells whose limb was struck.
///
/// Content: group, mass, and its joint's range in degrees from the bone's rest pose: bend="-30 30" about x,
/// twist="-15 15" about y (keep it within 60), spread="-15 15" about z.
class Muscle : public RigidBody {
public:
    Muscle();
    ~Muscle() override;

    MuscleGroup group = MuscleGroup::Hips;

    /// How far the bone shows the muscle's pose and not the animation's, 0 to 1; times the ragdoll's own weight.
    float mappingWeight = 1;

    /// Empty when the muscle is not the child of a ragdoll.
    Handle<Ragdoll> ragdoll() const { return ragdoll_; }

    /// The animated bone.
    Node& target() const { return *target_; }

    /// Its place in `ragdoll()->muscles()`; that list's size once it has been removed.
    int index() const;

    /// Pushes with `force` newtons for one fixed step. `unpin` above 0 also slackens the limb for a moment; 1 is fully.
    void Hit(float unpin, Vec3 force, Vec3 position);

    /// Makes the bone's present animated pose the one that Ragdoll::rebuild() puts back.
    void UpdateRebuildPos();

    void addImpulseAt(Vec3 impulse, Vec3 point) override;
    void configure(const Element& element) override;

private:
    friend class Ragdoll;

    solver::Dynamics dynamics() const override;
    void onStep(float seconds) override;
    void onStruck(const RigidBody& striker, Vec3 velocity, Vec3 point) override;

    void bind(Ragdoll& ragdoll, Node& bone);
    void attach(Muscle& parent);
    bool hangsFrom(const Muscle& other) const;
    void loosen();
    void followBone();

    /// The bone's local pose: each frame it is taken back to the animation's, and then bent or replaced.
    Pose bonePose() const;
    void setBonePose(const Pose& pose);
    void restoreBone();
    void blendBone(const Pose& pose, float weight);
    void mapBone(float weight);
    void flinch(float seconds, float spring, float weight);

    Handle<Ragdoll> ragdoll_;
    Handle<Node> target_;
    Handle<Muscle> parent_;

    Vec3 lowAngles_{-30, -15, -15};
    Vec3 highAngles_{30, 15, 15};
    Pose jointInParent_;
    std::unique_ptr<solver::Joint> joint_;
    bool jointed_ = true;
    bool severed_ = false;

    Pose rebuildPose_;
    Pose animated_;
    std::optional<Pose> written_;  // what was last put in the animation's place
    Pose lying_;                   // the pose that getting up starts from

    float pinWeight_ = 1;
    Vec3 lean_{0};  // the flinch: a world axis times radians
    Vec3 leanSpeed_{0};
};

}  // namespace platform
