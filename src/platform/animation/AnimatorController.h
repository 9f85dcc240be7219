#pragma once

#include <optional>
#include <span>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipLibrary.h"

namespace platform {

struct AnimatorParameter {
    enum class Kind { Int, Float, Bool, Trigger };

    std::string name;
    /// `Animator::hashOf(name)`.
    int hash = 0;
    Kind kind = Kind::Int;
    float initial = 0;
    /// The states that its values ask for, from 0 up.
    std::vector<std::string> selects;
};

/// Parameters, layers and states: a ".controller" asset (docs/animation.md). Any number of animators can play one.
class AnimatorController final : public Asset {
public:
    /// Throws with file and line for a mistake.
    AnimatorController(const Element& description, std::string_view address, const ClipLibrary::Finder& find);

    /// One for each state.
    std::span<AnimationClip> clips() { return clips_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

private:
    friend class Animator;

    struct State {
        std::string name;
        size_t clip = 0;
        /// For each channel of the clip, its place in `targets_`.
        std::vector<size_t> slots;
        float fade = 0;
        std::optional<size_t> speedParameter;
        std::optional<size_t> timeParameter;
        std::optional<size_t> whenParameter;
        /// The state that follows when this one has ended; empty for none.
        std::string next;
    };

    struct StateLayer {
        std::vector<State> states;
        std::string initial;
        float weight = 1;

        /// Null when there is none.
        const State* find(std::string_view name) const;
    };

    void addParameter(const Element& element, AnimatorParameter::Kind kind);
    std::optional<size_t> parameterNamedBy(const Element& element, std::string_view attribute) const;
    void addLayer(const Element& element, ClipLibrary& library, const std::string& clipPrefix);
    State makeState(const std::string& name, const Element& element, ClipLibrary& library, std::string clipName);

    std::vector<AnimatorParameter> parameters_;
    std::vector<StateLayer> layers_;
    std::vector<AnimationClip> clips_;
    std::vector<MotionTarget> targets_;
};

}  // namespace platform
