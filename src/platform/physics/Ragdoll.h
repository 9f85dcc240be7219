#pragma once

#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/physics/Muscle.h"
#include "platform/scene/Layers.h"

// A body of muscles beside an animated model. The muscles follow their bones, and flinch when they are struck, until
// the ragdoll dies or is knocked over; then they fall on their joints and the bones follow them. A living ragdoll gets
// up again once it lies still.
namespace platform {

enum class RagdollMode {
    Active,     // can flinch and fall
    Kinematic,  // can be hit, but only follows the animation
    Disabled,   // the muscles' nodes are inactive; a corpse keeps its pose
};

enum class RagdollState {
    Alive,
    Dead,    // limp, as soon as the mode is Active
    Frozen,  // dead, and held where it is
};

enum class MuscleRemoval {
    Sever,    // the limb comes off in one piece
    Explode,  // it comes off and falls apart
    Numb,     // it stays on, and is only no longer listed
};

/// Starts a get-up animation.
struct GetUpEvent {
    std::string stateName;
    int stateNumber = 0;

    /// When set, and the number is 1 or more, it is called with the number and the state is not played.
    Callback<int> useSelfAnimatorAction;
};

/// Lets the ragdoll on the same node be knocked over and get up.
/// Content: knockOutDistance, and children <getUpProne state= number=/> and <getUpSupine state= number=/>.
class Balance : public Component {
public:
    /// A push knocks the body over when it would carry it further than this many metres in a quarter of a second.
    float knockOutDistance = 1;

    /// While set, the body does not lose its balance.
    bool Froze = false;

    std::vector<GetUpEvent> onGetUpProne;
    std::vector<GetUpEvent> onGetUpSupine;

    /// Whether the hips face the ground.
    bool isProne() const;

    void configure(const Element& element) override;

private:
    friend class Ragdoll;

    void raiseGetUp(bool prone, Node& model) const;
};

/// Sits on a sibling of the animated model; its children are the muscles, the hips first and parents before children.
/// Content: model (the sibling's name), ground (the layers that it gets up on), muscleSpring, mode.
class Ragdoll : public Component {
public:
    /// How far the bones show the muscles' pose and not the animation's, 0 to 1.
    float mappingWeight = 1;

    /// How stiffly the limbs hold their pose against hits and in a fall.
    float muscleSpring = 100;

    /// The body can lose its balance only while this is set.
    bool canDown = false;

    /// Called for each muscle that removeMuscle() takes away.
    Callback<Muscle&> onMuscleRemoved;

    RagdollMode mode() const { return mode_; }
    RagdollState state() const { return state_; }

    /// Becoming Active, like dying, also clears the kinematic flag of every muscle.
    void setMode(RagdollMode mode);

    /// Coming back to life puts the body into its animated pose at once.
    void setState(RagdollState state);

    /// True from being knocked over or dying until it starts to get up.
    bool isLoose() const { return loose_; }

    /// Without those that have been removed.
    const std::vector<Handle<Muscle>>& muscles() const { return muscles_; }

    /// Empty when the node has none.
    Handle<Balance> balance() const;

    /// Takes away a muscle and all that hang from it, with their bones; they fly off the way of the last push. The
    /// hips, and a muscle that is already gone, are left alone.
    void removeMuscle(Muscle& muscle, MuscleRemoval removal);

    /// Puts every muscle back, on its bone's rebuild pose and at rest.
    void rebuild();

    void configure(const Element& element) override;

private:
    friend class Muscle;

    struct Push {
        Handle<Muscle> muscle;
        Vec3 impulse{0};
        float age = 0;
    };

    void onCreated() override;
    void onLateUpdate() override;

    bool isWhole() const;
    float totalMass() const;
    float tone() const;
    Vec3 recentPush() const;

    void applyModeAndState();
    void pin();
    void loosen();
    void topple(Vec3 direction);
    void push(Muscle& muscle, Vec3 impulse, Vec3 point);
    bool losesBalance(Vec3 impulse) const;
    void startFlinch(Muscle& muscle, Vec3 impulse, Vec3 point);
    void shove(Muscle& muscle, Vec3 impulse);
    void flail(float speed);

    void poseLoose(float seconds);
    void poseStanding(float seconds);
    void getUp(Vec3 ground);

    std::string modelName_;
    LayerMask groundLayers_ = 0;
    Handle<Node> model_;
    std::vector<Handle<Muscle>> allMuscles_;
    std::vector<Handle<Muscle>> muscles_;

    RagdollMode mode_ = RagdollMode::Active;
    RagdollState state_ = RagdollState::Alive;
    bool loose_ = false;
    float looseFor_ = 0;
    float stillFor_ = 0;
    float risingLeft_ = 0;  // seconds of the blend into the get-up clip
    Push lastPush_;
};

}  // namespace platform
