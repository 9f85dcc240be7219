#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Ease.h"
#include "platform/core/Math.h"

namespace platform {

/// One change over time. It first steps in the next update, so the calls that set it up can be chained. It counts
/// game time and eases with `QuadOut` unless told otherwise. Keep a `Handle<Tween>` to reach it later: the handle
/// tests false once the tween has ended.
class Tween : public Tracked {
public:
    Tween& delay(float seconds);
    Tween& ease(Ease ease);
    /// Counts real time, and so goes on at time scale 0.
    Tween& unscaled(bool unscaled = true);
    /// Plays `count` times in all, or for ever with -1; with `yoyo` every other pass runs backward.
    Tween& loops(int count, bool yoyo = false);

    /// Called when the delay is over, before the first step.
    Tween& onStart(Action action);
    /// Called after every step.
    Tween& onStep(Action action);
    /// Called once after the last step, when the tween has already ended.
    Tween& onComplete(Action action);

    template <class Who, class Function>
    Tween& onStart(Who owner, Function function) {
        return onStart(Action(owner, std::move(function)));
    }
    template <class Who, class Function>
    Tween& onStep(Who owner, Function function) {
        return onStep(Action(owner, std::move(function)));
    }
    template <class Who, class Function>
    Tween& onComplete(Who owner, Function function) {
        return onComplete(Action(owner, std::move(function)));
    }

    void setPaused(bool paused) { isPaused_ = paused; }

    /// Ends it where it is; with `complete` it jumps to its end and calls its completion.
    void kill(bool complete = false);

private:
    friend class Tweens;
    Tween(Owner target, float duration, std::function<void(float)> apply);

    bool isRunning() const { return isAlive() && target_.isAlive(); }
    void advance();
    void show(float progress);
    void finish();

    Owner target_;
    std::function<void(float)> apply_;
    Action onStart_, onStep_, onComplete_;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    Ease ease_ = Ease::QuadOut;
    bool isYoyo_ = false;
    bool isUnscaled_ = false;
    bool isPaused_ = false;
    bool hasStarted_ = false;
};

/// The point `progress` of the way from `from` to `to`: exactly `to` at 1, and beyond it when an ease overshoots.
template <class T>
T tweenBetween(const T& from, const T& to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}
inline Color tweenBetween(const Color& from, const Color& to, float progress) {
    return progress == 1 ? to : lerp(from, to, progress);
}
inline Quat tweenBetween(const Quat& from, const Quat& to, float progress) {
    return progress == 1 ? to : slerp(from, to, progress);
}

/// Every running tween. A tween belongs to its target, and ends without a call when the target dies.
/// Scene nodes have ready-made ones in `platform/scene/NodeTweens.h`.
///
///     tweens().value(this, 0.0f, 1.0f, 0.3f, [this](float alpha) { fade(alpha); }).onComplete(this, &Card::close);
class Tweens {
public:
    /// Calls `apply` with the eased progress, exactly 1 on the last step. A duration of 0 still completes.
    Tween& start(Owner target, float duration, std::function<void(float)> apply);

    /// Calls `set` with each value of a float, vector, colour or rotation.
    template <class T, class Setter>
    Tween& value(Owner target, T from, T to, float duration, Setter set) {
        return start(target, duration, [=](float progress) { set(tweenBetween(from, to, progress)); });
    }

    /// The same from wherever the value is when the delay is over.
    template <class T, class Getter, class Setter>
    Tween& to(Owner target, Getter get, T end, float duration, Setter set) {
        return start(target, duration, [=, from = end, isRead = false](float progress) mutable {
            if (!std::exchange(isRead, true)) from = get();
            set(tweenBetween(from, end, progress));
        });
    }

    /// Changes nothing; it is there for its completion.
    Tween& wait(Owner target, float duration) { return start(target, duration, nullptr); }

    void kill(Owner target, bool complete = false);
    void setPaused(Owner target, bool paused);
    bool isTweening(Owner target) const;

    /// Called by the frame.
    void update();

private:
    std::vector<std::unique_ptr<Tween>> tweens_;
};

Tweens& tweens();

}  // namespace platform
