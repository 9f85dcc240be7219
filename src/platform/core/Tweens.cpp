/*
 * Moves values over time: `update` advances each tween that runs and is not paused, and `show`
 * passes the eased progress to its function. Ended tweens stay in the list until the update's loop
 * is over, so callbacks may start or kill others meanwhile. Each has its own allocation, so the
 * reference from `start` survives growth of the list.
 */
#include "platform/core/Tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clocks.h"
#include "platform/core/Lasting.h"

namespace platform {

Tween::Tween(Owner target, float duration, std::function<void(float)> apply)
    : target_(target), apply_(std::move(apply)), duration_(duration) {}

Tween& Tween::delay(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::unscaled(bool unscaled) {
    isUnscaled_ = unscaled;
    return *this;
}

Tween& Tween::loops(int count, bool yoyo) {
    loops_ = count;
    isYoyo_ = yoyo;
    return *this;
}

Tween& Tween::onStart(Action action) {
    onStart_ = std::move(action);
    return *this;
}

Tween& Tween::onStep(Action action) {
    onStep_ = std::move(action);
    return *this;
}

Tween& Tween::onComplete(Action action) {
    onComplete_ = std::move(action);
    return *this;
}

void Tween::kill(bool complete) {
    if (complete && isRunning()) {
        finish();
    } else {
        retire();
    }
}

void Tween::advance() {
    elapsed_ += isUnscaled_ ? clocks().realDelta() : clocks().delta();
    if (elapsed_ < delay_) return;
    if (!std::exchange(hasStarted_, true)) guarded(onStart_);
    // The start action may have killed this tween or its target.
    if (!isRunning()) return;

    const float passes = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 0;
    // With no duration there is nothing to divide by, so the tween finishes as soon as its delay
    // is over. A negative loop count never finishes here while the duration is positive.
    if (!(duration_ > 0) || (loops_ >= 0 && passes >= static_cast<float>(loops_))) return finish();
    const float part = passes - std::floor(passes);
    // Odd passes run backward: at 1.25 passes `part` is 0.25 and 0.75 is shown.
    const bool isBackward = isYoyo_ && std::fmod(passes, 2.0f) >= 1;
    show(isBackward ? 1 - part : part);
}

void Tween::show(float progress) {
    // A step that throws would throw again in every frame.
    if (apply_ && !guarded([&] { apply_(eased(ease_, progress)); })) retire();
    guarded(onStep_);
}

void Tween::finish() {
    // Retiring first means that a `kill` with `complete` from one of the callbacks below cannot
    // finish the tween twice.
    retire();
    // A yoyo with an even number of passes ends where it began.
    show(isYoyo_ && loops_ % 2 == 0 ? 0 : 1);
    guarded(onComplete_);
}

Tweens& tweens() {
    return lasting<Tweens>();
}

Tween& Tweens::start(Owner target, float duration, std::function<void(float)> apply) {
    return *tweens_.emplace_back(new Tween(target, duration, std::move(apply)));
}

void Tweens::kill(Owner target, bool complete) {
    // Completions may start new tweens, which would invalidate iterators. The index stays valid,
    // and the fixed count leaves the new ones alone.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (tweens_[i]->target_ == target) tweens_[i]->kill(complete);
    }
}

void Tweens::setPaused(Owner target, bool paused) {
    for (const auto& tween : tweens_) {
        if (tween->target_ == target) tween->setPaused(paused);
    }
}

bool Tweens::isTweening(Owner target) const {
    return std::ranges::any_of(tweens_,
                               [&](const auto& tween) { return tween->target_ == target && tween->isRunning(); });
}

void Tweens::update() {
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (tween.isRunning() && !tween.isPaused_) tween.advance();
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isRunning(); });
}

}  // namespace platform
