/*
 * Plays a controller's states as layers over one shared pose. Each step first turns the parameters
 * set since the last one into state changes, then moves time and collects the events passed, then
 * blends the layers from the rest pose upwards and writes the nodes, and only then calls
 * listeners. The controller's targets, the bindings and the pose are parallel arrays, indexed by
 * slot. A single rising counter, ticks_, stamps parameter settings, plays and entries, so that the
 * later of two requests can be told and events of a state that was left can be dropped.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/core/Clocks.h"
#include "platform/core/Ease.h"
#include "platform/core/Numbers.h"

namespace platform {
namespace {

/// A loop that is run absurdly fast reports only this many laps of a step.
constexpr int kMostLaps = 1000;

// A cast across the hierarchy, since AnimationListener is not a Component. It gives null for a
// component without that base, and for a handle whose component has gone.
AnimationListener* asListener(Handle<Component> component) {
    return dynamic_cast<AnimationListener*>(component.get());
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::configure(const Element& description) {
    speed = description.number("speed", 1.0f);
    usesUnscaledTime = description.flag("unscaled");
    hands_ = HandReach(node(), description);
    if (description.has("controller")) setController(assets().get<AnimatorController>(description.text("controller")));
}

void Animator::copyFrom(const Component& original) {
    const auto& source = static_cast<const Animator&>(original);
    speed = source.speed;
    usesUnscaledTime = source.usesUnscaledTime;
    // The copy begins with the controller's initial parameters and states, not with the present
    // ones of the original.
    setController(source.controller_);
    // The copied nodes stand in the original's present pose, which must not be taken for their rest pose.
    for (size_t slot = 0; slot < bindings_.size(); ++slot) bindings_[slot].takeRestFrom(source.bindings_[slot]);
}

void Animator::onDisabled() {
    if (!node().isActiveInHierarchy()) startOver();
}

void Animator::setController(Ref<AnimatorController> controller) {
    // The old controller's hold on the nodes ends before new bindings are made on them, or its
    // last pose could pass for their rest pose.
    hands_.release();
    for (NodeBinding& binding : bindings_) binding.restore();
    bindings_.clear();
    values_.clear();
    layers_.clear();
    controller_ = std::move(controller);
    if (!controller_) return;

    for (const MotionTarget& target : controller_->targets_) {
        bindings_.emplace_back(node(), target, NodeBinding::Origin::Rest);
    }
    for (const AnimatorParameter& parameter : controller_->parameters_) values_.push_back({parameter.initial});
    for (const AnimatorController::StateLayer& layer : controller_->layers_)
        layers_.emplace_back().weight = layer.weight;
    pose_.resize(bindings_.size());
    startOver();
}

void Animator::startOver() {
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        const AnimatorController::StateLayer& written = controller_->layers_[layer];
        // With nothing shown, enter allows no fade, so a restarted layer cuts straight to its
        // state.
        layers_[layer].shown.clear();
        enter(layers_[layer], written.find(written.initial), 0);
    }
    // Stamping all parameters as just set makes the next step choose states by the values they
    // still have: an integer kept at 2 leads back to the state it selects, not just to the initial
    // one.
    for (ParameterValue& value : values_) value.setAt = ++ticks_;
}

int Animator::hashOf(std::string_view parameter) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // Without the uint8_t cast, bytes above 127 would be sign-extended where char is signed, and
    // hash differently from platform to platform.
    for (const char letter : parameter) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

std::span<const AnimatorParameter> Animator::parameters() const {
    if (!controller_) return {};
    return controller_->parameters_;
}

std::optional<size_t> Animator::findParameter(std::string_view name) const {
    // Counting over values_, which is empty without a controller, keeps controller_ from being
    // dereferenced when it is null.
    for (size_t i = 0; i < values_.size(); ++i) {
        if (controller_->parameters_[i].name == name) return i;
    }
    return std::nullopt;
}

void Animator::setFloat(std::string_view parameter, float value) {
    const std::optional<size_t> index = findParameter(parameter);
    if (!index || !std::isfinite(value)) return;
    ParameterValue& stored = values_[*index];
    stored.setAt = ++ticks_;
    // The flag only accumulates: going from 1 to 0 and back to 1 between two steps counts as a
    // change, though the value ends where it began.
    stored.wasChanged |= stored.value != value;
    stored.value = value;
}

float Animator::getFloat(std::string_view parameter) const {
    const std::optional<size_t> index = findParameter(parameter);
    return index ? values_[*index].value : 0;
}

int Animator::getInt(std::string_view parameter) const {
    return truncToInt(getFloat(parameter));
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer > 0 && hasLayer(layer)) layers_[layer].weight = clamp01(weight);
}

bool Animator::play(std::string_view name, int layer, float normalizedTime) {
    const State* state = hasLayer(layer) ? controller_->layers_[layer].find(name) : nullptr;
    if (!state) return false;
    Playback& playback = layers_[layer];
    enter(playback, state, 0);
    // Set after enter, which puts the time to 0. A share of 0.5 in a clip of 2 seconds starts at 1
    // second; an event exactly there still fires, earlier ones do not.
    playback.time = normalizedTime > 0 ? static_cast<double>(normalizedTime) * clipOf(*state).length() : 0;
    playback.playedAt = ++ticks_;
    return true;
}

std::string_view Animator::currentState(int layer) const {
    if (!hasLayer(layer) || !layers_[layer].state) return {};
    return layers_[layer].state->name;
}

float Animator::normalizedTime(int layer) const {
    if (!hasLayer(layer) || !layers_[layer].state) return 0;
    return static_cast<float>(layers_[layer].time / clipOf(*layers_[layer].state).length());
}

void Animator::enter(Playback& playback, const State* state, float fade) {
    playback.state = state;
    playback.time = 0;
    playback.hasAdvanced = false;
    playback.entry = ++ticks_;
    // Fading from the pose last shown, and not from the old clip, lets one fade cut smoothly into another.
    playback.fadingFrom = playback.shown;
    // An empty pose cannot be faded from. The zero length also keeps blendIn from indexing into
    // the empty fadingFrom.
    playback.fadeLength = playback.shown.empty() ? 0 : fade;
    playback.fadeLeft = playback.fadeLength;
}

void Animator::step() {
    if (!controller_) return;
    const float delta = (usesUnscaledTime ? clocks().realDelta() : clocks().delta()) * speed;
    // Runs whatever the delta, so states still change at speed 0; only their time and fades stand
    // still.
    followParameters();
    if (delta > 0 && std::isfinite(delta)) {
        for (size_t layer = 0; layer < layers_.size(); ++layer) advance(layer, delta);
    }
    // Last frame's reach is undone before the new pose is written, and listeners may ask for a new
    // one only once that pose is in place.
    hands_.release();
    showPose();
    if (hands_.hasAny()) tellListeners([](AnimationListener& listener) { listener.onInverseKinematics(); });
    fireEvents();
}

void Animator::followParameters() {
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        if (const State* wanted = wantedState(layer)) enter(layers_[layer], wanted, wanted->fade);
    }
    // Cleared only after all layers have chosen, because one parameter can move several of them.
    // Triggers fall back to 0 here.
    for (size_t i = 0; i < values_.size(); ++i) {
        values_[i].setAt = 0;
        values_[i].wasChanged = false;
        if (controller_->parameters_[i].kind == AnimatorParameter::Kind::Trigger) values_[i].value = 0;
    }
}

const Animator::State* Animator::wantedState(size_t layer) const {
    const Playback& playback = layers_[layer];
    const AnimatorController::StateLayer& written = controller_->layers_[layer];
    const State* wanted = nullptr;
    // The last parameter in the controller's order that selects a state of this layer decides, not
    // the one set last. If it selects the state already playing, it also cancels the choice of an
    // earlier parameter.
    for (size_t parameter = 0; parameter < values_.size(); ++parameter) {
        const State* selected =
            values_[parameter].setAt > playback.playedAt ? selectedState(layer, parameter) : nullptr;
        if (!selected) continue;
        // "Attack, idle, attack" between two steps asks for a second attack, or its end would never be reported.
        const bool isAskedAgain = values_[parameter].wasChanged && playback.hasAdvanced && !clipOf(*selected).loops();
        wanted = selected != playback.state || isAskedAgain ? selected : nullptr;
    }
    if (wanted || !playback.state || playback.state->next.empty()) return wanted;
    // Without a request, the follower takes over once the length is reached, for a looping clip
    // after its first lap. The overshoot is dropped: leaving a 2 second clip at 2.05 enters the
    // next at 0.
    return playback.time >= clipOf(*playback.state).length() ? written.find(playback.state->next) : nullptr;
}

const Animator::State* Animator::selectedState(size_t layer, size_t parameter) const {
    const AnimatorController::StateLayer& written = controller_->layers_[layer];
    const AnimatorParameter& declared = controller_->parameters_[parameter];
    const float value = values_[parameter].value;
    if (declared.kind == AnimatorParameter::Kind::Float) return nullptr;
    // With two names in selects, 0 and 1 pick them, while 2 or -1 falls through to the first state
    // whose "when" names this parameter. A name in range that this layer lacks gives null without
    // that second try.
    if (value >= 0 && value < static_cast<float>(declared.selects.size())) {
        return written.find(declared.selects[static_cast<size_t>(value)]);
    }
    const auto found = std::ranges::find(written.states, std::optional(parameter), &State::whenParameter);
    return value != 0 && found != written.states.end() ? &*found : nullptr;
}

void Animator::advance(size_t layer, float delta) {
    Playback& playback = layers_[layer];
    // Fades run on the animator's time, so they finish even when the state's speed parameter is 0.
    playback.fadeLeft = std::max(0.0f, playback.fadeLeft - delta);
    if (!playback.state) return;
    const State& state = *playback.state;
    const float stateDelta = delta * (state.speedParameter ? values_[*state.speedParameter].value : 1);
    if (stateDelta <= 0) return;

    const double from = playback.time;
    // True only on the first advance after an entry, so an event right at the starting time fires
    // once.
    const bool includesFrom = !std::exchange(playback.hasAdvanced, true);
    playback.time += stateDelta;
    const AnimationClip& clip = clipOf(state);
    // Time has already moved on, so a layer without weight passes its events for good instead of
    // saving them up.
    if (playback.weight <= 0 || clip.events().empty()) return;

    // In a looping clip of 1 second with an event at 0.25, a step from 0.9 to 2.3 starts at lap 0,
    // skips 0.25, collects 1.25 and 2.25, and ends at 3.25. Returning at the first later event
    // relies on the list being sorted.
    const double firstLap = clip.loops() ? std::floor(from / clip.length()) : 0;
    for (int lap = 0; lap < (clip.loops() ? kMostLaps : 1); ++lap) {
        for (const AnimationEvent& event : clip.events()) {
            const double time = (firstLap + lap) * clip.length() + event.time;
            if (time > playback.time) return;
            if (time > from || (includesFrom && time == from)) dueEvents_.push_back({layer, playback.entry, event});
        }
    }
}

void Animator::showPose() {
    // Starting from rest each time leaves no trace of a state that has ended in slots that no clip
    // drives now.
    for (size_t slot = 0; slot < pose_.size(); ++slot) pose_[slot] = controller_->targets_[slot].restValue();
    for (Playback& playback : layers_) blendIn(playback);
    for (size_t slot = 0; slot < bindings_.size(); ++slot) bindings_[slot].write(pose_[slot]);
}

void Animator::blendIn(Playback& playback) {
    const std::vector<MotionTarget>& targets = controller_->targets_;
    // Slots that the clip does not drive show the layers below. Even an idle or weightless layer
    // records this, so a later fade starts from it.
    playback.shown = pose_;
    if (!playback.state || playback.weight <= 0) return;

    const State& state = *playback.state;
    const Motion& motion = clipOf(state).motion();
    // A time parameter sets only the pose; events and the end of the state still follow
    // playback.time.
    const float share =
        state.timeParameter ? clamp01(values_[*state.timeParameter].value) : motion.shareAt(playback.time);
    for (size_t i = 0; i < state.slots.size(); ++i) playback.shown[state.slots[i]] = motion.channels[i].sample(share);

    // With 0.09 left of a fade of 0.12, the share is 0.25 before easing.
    const float faded = playback.fadeLeft > 0 ? eased(Ease::SineInOut, 1 - playback.fadeLeft / playback.fadeLength) : 1;
    for (size_t slot = 0; slot < pose_.size(); ++slot) {
        Vec4& shown = playback.shown[slot];
        // The faded value is kept in shown without the layer's weight, because a later fade starts
        // from it and the weight is applied again every frame.
        if (faded < 1) shown = targets[slot].blend(playback.fadingFrom[slot], shown, faded);
        pose_[slot] = playback.weight < 1 ? targets[slot].blend(pose_[slot], shown, playback.weight) : shown;
    }
}

void Animator::fireEvents() {
    // The list is moved out first, so that nothing a listener does can change it during the loop.
    // Entry numbers are never reused, even after setController, so an old event cannot match a new
    // state.
    for (const DueEvent& due : std::exchange(dueEvents_, {})) {
        // A listener that has played another state, or taken the model away, has cut the rest of the clip off.
        const bool isStillPlaying = isAlive() && due.layer < layers_.size() && layers_[due.layer].entry == due.entry;
        if (!isStillPlaying) continue;
        tellListeners(
            [&](AnimationListener& listener) { listener.onAnimationEvent(due.event.name, due.event.argument); });
    }
}

void Animator::tellListeners(const std::function<void(AnimationListener&)>& tell) {
    for (const Handle<Component>& component : node().components<Component>()) {
        if (AnimationListener* listener = asListener(component)) guarded([&] { tell(*listener); });
    }
}

}  // namespace platform
