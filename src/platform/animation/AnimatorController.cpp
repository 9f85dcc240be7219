/*
 * Builds a controller from its document in two passes: parameters and clip sources first, then the
 * layers whose states refer to them. The states at the top level form the base layer, and each
 * layer element adds another above it. Each state gets a clip of its own, and the channels of all
 * clips are mapped to one common list of targets, whose order gives the slots that animators index
 * by. Unknown parameter and state names are rejected here, so playing works with resolved indexes.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr float kUsualFade = 0.12f;

std::optional<AnimatorParameter::Kind> parameterKind(std::string_view tag) {
    using enum AnimatorParameter::Kind;
    if (tag == "int") return Int;
    if (tag == "float") return Float;
    if (tag == "bool") return Bool;
    if (tag == "trigger") return Trigger;
    return std::nullopt;
}

bool holdsItsClip(const Element& state) {
    return state.has("length") || state.has("like") || state.has("mirror") || state.has("reverse");
}

/// A later state replaces an earlier one of its name: that is how one controller changes another.
OrderedMap<std::string, const Element*> statesOf(const Element& layer) {
    OrderedMap<std::string, const Element*> states;
    for (const Element& child : layer.children) {
        if (child.tag != "state") continue;
        // One element can define several states: the name "walk run" gives two entries that point
        // to it. The pointers refer into the description and serve only while the controller is
        // built.
        for (const std::string_view name : wordsOf(child.text("name"))) states[std::string(name)] = &child;
    }
    return states;
}

Ref<Asset> decodeController(const Document& document) {
    return makeRef<AnimatorController>(document.tree(), document.address(), &loadClipLibrary);
}

}  // namespace

REGISTER_ASSET_KIND(".controller", decodeController);

const AnimatorController::State* AnimatorController::StateLayer::find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found != states.end() ? &*found : nullptr;
}

AnimatorController::AnimatorController(const Element& description, std::string_view address,
                                       const ClipLibrary::Finder& find) {
    ClipLibrary library;
    // Parameters must all be known before a state is made, so they may stand anywhere in the
    // document.
    for (const Element& child : description.children) {
        if (const auto kind = parameterKind(child.tag)) {
            addParameter(child, *kind);
        } else if (child.tag != "state" && child.tag != "layer" && !library.read(child, find)) {
            child.reject("does not belong in a controller");
        }
    }
    // State "open" of "Actor/Big-Door.controller" gets the clip name
    // "Actor/Big_Door.controller@open".
    const std::string clipPrefix = replaceAll(std::string(address), "-", "_") + "@";
    // Has to come before the other layers, since addLayer takes the first one it makes for the
    // base.
    addLayer(description, library, clipPrefix);
    for (const Element& child : description.children) {
        if (child.tag == "layer") addLayer(child, library, clipPrefix);
    }
}

void AnimatorController::addParameter(const Element& element, AnimatorParameter::Kind kind) {
    const std::string& name = element.text("name");
    const float initial = kind == AnimatorParameter::Kind::Bool ? element.flag("value") : element.number("value", 0.0f);
    // A copy, because the words below are views into it until they are turned into strings.
    const std::string selects = element.text("selects", "");
    const std::vector<std::string_view> states = wordsOf(selects);
    // A repeated declaration moves the parameter to the end, and so changes its rank in
    // Animator::wantedState. Erasing shifts indexes, which is harmless only before
    // parameterNamedBy has given any out.
    std::erase_if(parameters_, [&](const AnimatorParameter& earlier) { return earlier.name == name; });
    parameters_.push_back({name, Animator::hashOf(name), kind, initial, {states.begin(), states.end()}});
}

std::optional<size_t> AnimatorController::parameterNamedBy(const Element& element, std::string_view attribute) const {
    if (!element.has(attribute)) return std::nullopt;
    const std::string& name = element.text(attribute);
    const auto found = std::ranges::find(parameters_, name, &AnimatorParameter::name);
    if (found == parameters_.end()) element.reject(fmt::format("names the unknown parameter \"{}\"", name));
    return found - parameters_.begin();
}

void AnimatorController::addLayer(const Element& element, ClipLibrary& library, const std::string& clipPrefix) {
    const auto written = statesOf(element);
    const auto existing = [&](const Element& user, std::string_view attribute) {
        std::string name = user.text(attribute, "");
        // Checked against all names of this layer, so "then" may name a state written further
        // down, but not one of another layer.
        if (!name.empty() && !written.contains(name)) user.reject(fmt::format("names the unknown state \"{}\"", name));
        return name;
    };

    const bool isBase = layers_.empty();
    StateLayer& layer = layers_.emplace_back();
    layer.weight = isBase ? 1 : element.number("weight", 0.0f);
    layer.initial = existing(element, "initial");
    // Other layers without an initial state start in none, and leave the pose below them as it is
    // until a state is asked for.
    if (isBase && layer.initial.empty() && !written.empty()) layer.initial = written.begin()->first;
    for (const auto& [name, state] : written) {
        layer.states.push_back(makeState(name, *state, library, clipPrefix + name));
        layer.states.back().next = existing(*state, "then");
    }
}

AnimatorController::State AnimatorController::makeState(const std::string& name, const Element& element,
                                                        ClipLibrary& library, std::string clipName) {
    // A state that describes its own clip stores it under its full clip name; otherwise it plays
    // the one named by "clip", or by the state itself.
    const std::string source = holdsItsClip(element) ? clipName : element.text("clip", name);
    if (holdsItsClip(element)) library.addClip(source, element);

    State state;
    state.name = name;
    // Taken before the clip is added, so it is the new clip's index. An index stays right when
    // clips_ grows and moves its elements.
    state.clip = clips_.size();
    state.fade = element.number("fade", kUsualFade);
    state.speedParameter = parameterNamedBy(element, "speed");
    state.timeParameter = parameterNamedBy(element, "time");
    state.whenParameter = parameterNamedBy(element, "when");

    const AnimationClip& clip = clips_.emplace_back(std::move(clipName), library.motion(source, element));
    for (const Motion::Channel& channel : clip.motion().channels) {
        // With targets A and B known, a clip that moves B and C gets slots 1 and 2, and C is
        // appended. Slots keep the order of the channels, which Animator::blendIn relies on.
        const size_t slot = std::ranges::find(targets_, channel.target) - targets_.begin();
        if (slot == targets_.size()) targets_.push_back(channel.target);
        state.slots.push_back(slot);
    }
    return state;
}

}  // namespace platform
