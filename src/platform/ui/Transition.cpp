/*
 * Flattens a tree of steps into two lists sorted by time, tracks that change values over a stretch
 * and moments that act at one instant, and plays both along one time line. `play` sets the
 * options, shows the first picture and hands `advance` to the timers; from then on `advance` moves
 * the time and `sweepTo` performs the moments it passes, showing the tracks as they stand at each
 * before its action runs. An action may replay or halt this very transition, so `run_` is compared
 * after each one. `stop` walks the remaining moments in the same way but performs only the
 * changes.
 */
#include "platform/ui/Transition.h"

#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Component.h"
#include "platform/ui/Sounds.h"
#include "platform/ui/Track.h"

namespace platform::ui {

/// A step that takes no time.
struct Transition::Moment {
    float time = 0;
    /// A hook's name; its action is the game's.
    std::string hook;
    // For a hook this stays empty until `setHook` fills it.
    Action action;
    /// A change of attributes, which also applies when play jumps over it.
    bool isChange = false;
    // Set by `beginPass` for the moments within the played stretch and cleared when one is taken,
    // so none acts twice in one sweep.
    bool isDue = false;
};

Transition::Transition(Component& component, const Element& element)
    : component_(component),
      name_(element.text("name")),
      autoPlay_(readChoice(element, "auto", {"never", "once", "loop"}, AutoPlay::Never)),
      isUnscaled_(element.choice("clock", {"real", "game"}) == 0) {
    read(element, component, 0);
    // Later code relies on this order: `beginPass` takes the first track of a channel as its
    // earliest. Being stable, the sort leaves steps with equal times in the order in which they
    // were written.
    std::ranges::stable_sort(tracks_, {}, &Track::start);
    std::ranges::stable_sort(moments_, {}, &Moment::time);
}

Transition::~Transition() = default;

void Transition::read(const Element& step, Object& outerTarget, float outerStart) {
    // Times nest: a tween at 0.5 inside a transition at 1 starts at 1.5.
    const float start = outerStart + step.number("at", 0);
    Handle<Object> target = outerTarget;
    if (const std::string* path = step.find("target")) {
        const auto* scope = dynamic_cast<Component*>(&outerTarget);
        target = scope ? scope->findChild(*path) : nullptr;
        if (!target) step.reject(fmt::format("has no target \"{}\"", *path));
    }
    duration_ = std::max(duration_, start);

    if (step.tag == "transition") {
        // "for" can lengthen a pass beyond its last step but not shorten it: tweens that end at
        // 1.5 with a "for" of 2 give 2 seconds, with a "for" of 1 still 1.5.
        duration_ = std::max(duration_, start + step.number("for", 0));
        for (const Element& inner : step.children) read(inner, *target, start);
    } else if (step.tag == "tween") {
        for (Track& track : Track::read(step, *target, start)) {
            duration_ = std::max(duration_, track.end());
            tracks_.push_back(std::move(track));
        }
    } else {
        readMoment(step, *target, start);
    }
}

void Transition::readMoment(const Element& step, Object& target, float start) {
    Moment& moment = moments_.emplace_back(Moment{.time = start});
    if (step.tag == "hook") {
        moment.hook = step.text("name");
    } else if (step.tag == "sound") {
        moment.action = {this, [url = step.text("src")] { playSound(url); }};
    } else if (step.tag == "change") {
        Element change = step;
        // Here "at" is a time, not a place.
        std::erase_if(change.attributes, [](const auto& attribute) { return attribute.name == "at"; });
        moment.action = {target, [&target, change] { target.configure(change); }};
        moment.isChange = true;
    } else {
        const auto* holder = dynamic_cast<Component*>(&target);
        const Handle<Transition> other = holder ? holder->findTransition(step.text("transition")) : nullptr;
        if (!other) step.reject(fmt::format("finds no transition \"{}\"", step.text("transition")));
        const int times = step.integer("times", 1);
        // The other transition runs on its own timer, so its length adds nothing to `duration_`
        // here, and this one's completion does not wait for it.
        moment.action = {*other, [other, times] { other->play({.times = times}, nullptr); }};
    }
}

void Transition::setHook(std::string_view name, Action action) {
    // When hooks share a name, the earliest in time gets the action.
    const auto found = std::ranges::find(moments_, name, &Moment::hook);
    if (found == moments_.end()) fail("\"{}\" of \"{}\" has no hook \"{}\"", name_, component_.path(), name);
    found->action = std::move(action);
}

void Transition::setValue(std::string_view label, Vec2 value) {
    const auto found = std::ranges::find(tracks_, label, &Track::label);
    if (found == tracks_.end()) fail("\"{}\" of \"{}\" has no label \"{}\"", name_, component_.path(), label);
    found->setLastValue(value);
}

void Transition::autoPlay() {
    if (autoPlay_ == AutoPlay::Once) play();
    if (autoPlay_ == AutoPlay::Loop) playLooped();
}

void Transition::play(const PlayOptions& options, Action onComplete) {
    // Tells a sweep that is still running, when a hook calls `play`, that its pass is over.
    ++run_;
    options_ = options;
    // `to` comes first because it bounds `from`: in a transition of 2 seconds, a `from` of 3 with
    // the default `to` gives the stretch 2 to 2.
    options_.to = std::clamp(options.to, 0.0f, duration_);
    options_.from = std::clamp(options.from, 0.0f, options_.to);
    onComplete_ = std::move(onComplete);
    isPlaying_ = true;
    isPaused_ = false;
    beginPass();
    timers().add(0, Timers::kEndless, {this, &Transition::advance});
}

// Shows the first picture at once, so that nothing flashes in its resting place for a frame.
void Transition::beginPass() {
    time_ = passStart();
    for (Track& track : tracks_) {
        // Of several tracks that move the same channel only the earliest may show its first value
        // ahead of its start. With x tweens at 1 and at 3, the later one would otherwise overwrite
        // the earlier one's opening value.
        const bool isFirstOfItsChannel =
            &track == &*std::ranges::find_if(tracks_, [&](const Track& other) { return other.movesSameAs(track); });
        // A reverse pass keeps the origin that a forward pass found, so that it leads back to
        // where that pass began.
        if (!options_.reverse) track.forgetOrigin();
        if (track.start() <= time_ || (isFirstOfItsChannel && track.hasOwnOrigin())) track.show(time_);
    }
    for (Moment& moment : moments_) {
        moment.isDue = moment.time >= options_.from && moment.time <= options_.to;
        // A change at the very start belongs to the first picture. It stays due, so the first
        // sweep applies it again.
        if (moment.isChange && moment.time == time_) moment.action();
    }
}

void Transition::advance() {
    if (isPaused_) return;
    float seconds = (isUnscaled_ ? clocks().realDelta() : clocks().delta()) * speed_;
    // The delay uses up time first and the rest moves the animation: with 0.1 left to wait and a
    // step of 0.25, the time line moves by 0.15. What is used up stays used up, so later passes
    // follow without a delay.
    const float waited = std::min(seconds, options_.delay);
    options_.delay -= waited;
    seconds -= waited;
    if (options_.delay > 0) return;

    // The clamp makes the last step land exactly on the pass's end, which the comparison below
    // needs. Time beyond the end is dropped, not carried into the next pass.
    const float time = std::clamp(time_ + (options_.reverse ? -seconds : seconds), options_.from, options_.to);
    if (!sweepTo(time) || time != passEnd()) return;
    // Endless is tested first, since counting down would change its -1. With `times` 3 the count
    // goes to 2 and 1, each starting another pass, and then to 0, which completes.
    if (options_.times == kEndless || --options_.times > 0) {
        beginPass();
        return;
    }
    // Copied because `halt` clears the member, and called last so that the completion may play
    // this transition again.
    const Action completion = onComplete_;
    halt();
    completion();
}

// Answers false when a hook has stopped or restarted the transition.
bool Transition::sweepTo(float time) {
    const int run = run_;
    while (Moment* moment = takeMomentUpTo(time)) {
        showTracks(moment->time);
        guarded(moment->action);
        if (run != run_ || !isAlive()) return false;
    }
    showTracks(time);
    return true;
}

// Searches in the direction of play and takes the first moment that is due and reached. The mark
// is cleared only for a reached one, so those further on stay due.
Transition::Moment* Transition::takeMomentUpTo(float time) {
    for (size_t i = 0; i < moments_.size(); ++i) {
        Moment& moment = moments_[options_.reverse ? moments_.size() - 1 - i : i];
        const bool isReached = options_.reverse ? moment.time >= time : moment.time <= time;
        if (isReached && std::exchange(moment.isDue, false)) return &moment;
    }
    return nullptr;
}

// Only the tracks that the step passes through are shown, so code may move an object once its track is over.
void Transition::showTracks(float time) {
    const float earliest = std::min(time, time_);
    const float latest = std::max(time, time_);
    time_ = time;
    // In reverse the earlier track is shown last, so where two tracks of one channel meet in a
    // step, the one that play is heading into decides the value.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        Track& track = tracks_[options_.reverse ? tracks_.size() - 1 - i : i];
        if (track.start() <= latest && track.end() >= earliest) track.show(time);
    }
}

void Transition::stop() {
    if (!isPlaying_) return;
    // Halting first keeps the timer out of what follows. It leaves the options and the due marks
    // alone, so the loop can still finish the current pass; further passes are dropped.
    halt();
    while (const Moment* moment = takeMomentUpTo(passEnd())) {
        showTracks(moment->time);
        if (moment->isChange) moment->action();
    }
    showTracks(passEnd());
}

void Transition::complete() {
    // Copied before `stop`, whose `halt` clears it.
    const Action completion = onComplete_;
    stop();
    completion();
}

void Transition::halt() {
    if (!std::exchange(isPlaying_, false)) return;
    ++run_;
    onComplete_ = nullptr;
    timers().remove(this, &Transition::advance);
}

}  // namespace platform::ui
