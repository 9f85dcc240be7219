#pragma once

#include "platform/animation/Animation.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/HandReach.h"
#include "platform/animation/NodeBinding.h"

namespace platform {

/// A second base for components on an animator's node that want to hear from it.
class AnimationListener {
public:
    virtual ~AnimationListener() = default;

    /// A clip has passed an event. The pose of this frame is in place, and any call to the animator is allowed.
    virtual void onAnimationEvent(const std::string& /*name*/, const std::string& /*argument*/) {}
    /// The moment to call `Animator::reach`. Comes every frame, from an animator whose content names a hand.
    virtual void onInverseKinematics() {}
};

/// Plays the states of a controller on the nodes below its own.
///
///     <Animator controller="Actor/Door.controller" speed="1" unscaled="false" leftHand="Hand L" rightHand="Hand R"/>
///
/// Setting an integer such as "State" asks for the state that its value selects: in its next step each layer that has
/// the state fades into it, and the others go on. A clip that does not loop holds its last pose.
/// Deactivating the node starts the layers over but keeps the parameters; disabling the animator only halts it.
/// Without a controller, and for a parameter or layer that is not there, setters do nothing and getters answer 0.
class Animator final : public MotionComponent {
public:
    /// Multiplies the time of all layers. At 0 the pose holds and no event fires.
    float speed = 1;
    /// Runs on real time, so also while the time scale is 0.
    bool usesUnscaledTime = false;

    Animator() : MotionComponent(MotionStage::Animators) {}

    const Ref<AnimatorController>& controller() const { return controller_; }
    /// Starts over with that controller's parameters and weights. With none the model returns to its rest pose.
    void setController(Ref<AnimatorController> controller);

    static int hashOf(std::string_view parameter);
    std::span<const AnimatorParameter> parameters() const;

    void setInt(std::string_view parameter, int value) { setFloat(parameter, static_cast<float>(value)); }
    void setFloat(std::string_view parameter, float value);
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
    /// True for the next step only.
    void setTrigger(std::string_view parameter) { setFloat(parameter, 1); }
    int getInt(std::string_view parameter) const;
    float getFloat(std::string_view parameter) const;

    /// From 0 to 1. The base layer, 0, always counts in full. A layer at 0 runs, but its events do not fire.
    void setLayerWeight(int layer, float weight);

    /// Cuts to a state at a share of its length, also when it is playing. False when the layer has no such state.
    bool play(std::string_view state, int layer = 0, float normalizedTime = 0);

    /// The state that a layer plays or is fading into; empty for none.
    std::string_view currentState(int layer = 0) const;
    /// The lengths played of that state: it passes 1 at the clip's end and goes on counting.
    float normalizedTime(int layer = 0) const;

    /// Bends an arm so that its hand comes `weight` of the way to a point in the world, for this frame.
    void reach(Hand hand, Vec3 goal, float weight) { hands_.reach(hand, goal, weight); }

private:
    using State = AnimatorController::State;
    using Values = std::vector<Vec4>;

    struct ParameterValue {
        float value = 0;
        /// The tick at which it was set, and whether to a new value; both are forgotten after a step.
        uint64_t setAt = 0;
        bool wasChanged = false;
    };

    struct Playback {
        const State* state = nullptr;
        double time = 0;
        /// False until time has passed in the state, so that an event at its very start still fires.
        bool hasAdvanced = false;
        /// Differs for every entry into a state.
        uint64_t entry = 0;
        /// The tick of the last `play`, which overrules what parameters asked for before it.
        uint64_t playedAt = 0;
        float weight = 1;
        float fadeLength = 0;
        float fadeLeft = 0;
        Values shown;
        Values fadingFrom;
    };

    struct DueEvent {
        size_t layer;
        uint64_t entry;
        AnimationEvent event;
    };

    void configure(const Element& description) override;
    void copyFrom(const Component& original) override;
    void onDisabled() override;
    void step() override;

    bool hasLayer(int layer) const { return layer >= 0 && static_cast<size_t>(layer) < layers_.size(); }
    std::optional<size_t> findParameter(std::string_view name) const;
    const AnimationClip& clipOf(const State& state) const { return controller_->clips_[state.clip]; }

    void startOver();
    void enter(Playback& playback, const State* state, float fade);
    void followParameters();
    const State* wantedState(size_t layer) const;
    const State* selectedState(size_t layer, size_t parameter) const;
    void advance(size_t layer, float delta);
    void showPose();
    void blendIn(Playback& playback);
    void fireEvents();
    void tellListeners(const std::function<void(AnimationListener&)>& tell);

    Ref<AnimatorController> controller_;
    std::vector<ParameterValue> values_;
    std::vector<Playback> layers_;
    std::vector<NodeBinding> bindings_;
    Values pose_;
    std::vector<DueEvent> dueEvents_;
    /// Counts requests and entries, to tell their order.
    uint64_t ticks_ = 0;
    HandReach hands_;
};

}  // namespace platform
