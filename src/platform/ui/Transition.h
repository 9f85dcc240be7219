#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Math.h"
#include "platform/ui/Forward.h"

namespace platform {
struct Element;
}

namespace platform::ui {

class Track;

struct PlayOptions {
    /// `Transition::kEndless` loops.
    int times = 1;
    float delay = 0;
    /// The stretch of its time line to play, in seconds.
    float from = 0, to = std::numeric_limits<float>::max();
    bool reverse = false;
};

/// An animation of a component, written in its package.
///
///     transition("t0").play({this, &DTipTop::hide});
///
/// Its completion is never called inside `play`, even when it is empty, and by then it is no longer playing. Playing it
/// again starts over and drops the earlier completion. When its component leaves the stage it jumps to its end and
/// drops the completion too.
class Transition : public Tracked {
public:
    static constexpr int kEndless = -1;

    /// Reads a `<transition>` whose targets are below `component`.
    Transition(Component& component, const Element& element);
    ~Transition() override;

    void play(Action onComplete = nullptr) { play(PlayOptions{}, std::move(onComplete)); }
    void play(const PlayOptions& options, Action onComplete);
    void playLooped() { play({.times = kEndless}, nullptr); }
    void playReverse(Action onComplete = nullptr) { play({.reverse = true}, std::move(onComplete)); }

    /// These do nothing unless it is playing, and none calls the hooks that it skips.
    /// `stop` jumps to the end; `complete` also calls the completion; `halt` leaves everything where it is.
    void stop();
    void complete();
    void halt();

    /// Also while it is paused or waits out its delay.
    bool isPlaying() const { return isPlaying_; }
    /// `play` ends a pause.
    void setPaused(bool paused) { isPaused_ = paused; }
    void setSpeed(float speed) { speed_ = speed; }
    /// It counts real time unless its package or this call says otherwise.
    void setUnscaledTime(bool unscaled) { isUnscaled_ = unscaled; }

    const std::string& name() const { return name_; }
    /// Of one pass, in seconds.
    float duration() const { return duration_; }

    /// Calls `action` whenever play passes the `<hook>` of that name; null removes it. Throws when there is none.
    void setHook(std::string_view name, Action action);
    /// Replaces the last value of the `<tween>` with that label. Throws when there is none.
    void setValue(std::string_view label, float value) { setValue(label, Vec2(value)); }
    void setValue(std::string_view label, Vec2 value);

private:
    friend class Component;
    struct Moment;
    enum class AutoPlay { Never, Once, Loop };

    void read(const Element& step, Object& outerTarget, float outerStart);
    void readMoment(const Element& step, Object& target, float start);
    void autoPlay();
    void beginPass();
    void advance();
    bool sweepTo(float time);
    void showTracks(float time);
    float passStart() const { return options_.reverse ? options_.to : options_.from; }
    float passEnd() const { return options_.reverse ? options_.from : options_.to; }
    Moment* takeMomentUpTo(float time);

    Component& component_;
    std::string name_;
    std::vector<Track> tracks_;
    std::vector<Moment> moments_;
    PlayOptions options_;
    Action onComplete_;
    AutoPlay autoPlay_;
    float duration_ = 0;
    float time_ = 0;
    float speed_ = 1;
    /// Counts plays and stops, so that a pass notices when one of its hooks has interfered.
    int run_ = 0;
    bool isPlaying_ = false;
    bool isPaused_ = false;
    bool isUnscaled_;
};

}  // namespace platform::ui
