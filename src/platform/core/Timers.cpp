/*
 * Counts time for a list of timers once a frame and calls those whose interval is over. Removal
 * only marks a timer, and the list is purged at the end of `update`, so callbacks can add and
 * remove while the loop runs. Each timer has its own allocation, which keeps the reference in
 * `step` valid when the list grows.
 */
#include "platform/core/Timers.h"

#include <algorithm>

#include "platform/core/Clocks.h"
#include "platform/core/Lasting.h"

namespace platform {
namespace {

// More time than this beyond the interval means a hitch, which a repeating timer must not try to catch up.
constexpr float kMaxCarryOver = 0.03f;

}  // namespace

Timers& timers() {
    return lasting<Timers>();
}

void Timers::add(float interval, int repeat, TimerCallback callback, TimerOptions options) {
    // This must come first, because the callback is moved away below.
    remove(callback.id());
    timers_.push_back(std::make_unique<Timer>(
        Timer{.callback = std::move(callback), .options = std::move(options), .interval = interval, .repeat = repeat}));
}

void Timers::remove(const CallbackId& id) {
    if (Timer* timer = find(id)) timer->isRemoved = true;
}

void Timers::removeAll(Owner owner) {
    for (const auto& timer : timers_) {
        if (timer->callback.id().owner() == owner) timer->isRemoved = true;
    }
}

std::optional<float> Timers::intervalOf(const CallbackId& id) const {
    const Timer* timer = find(id);
    return timer ? std::optional(timer->interval) : std::nullopt;
}

int Timers::pendingCount() const {
    return static_cast<int>(std::ranges::count_if(timers_, [](const auto& timer) { return timer->isPending(); }));
}

Timers::Timer* Timers::find(const CallbackId& id) const {
    for (const auto& timer : timers_) {
        if (timer->callback.id() == id && timer->isPending()) return timer.get();
    }
    return nullptr;
}

void Timers::update() {
    // The count is fixed before the loop, so timers added by callbacks wait for the next frame.
    for (size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.isPending()) guarded([&] { step(timer); });
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->isPending(); });
}

void Timers::step(Timer& timer) {
    const float delta = timer.options.scaled ? clocks().delta() : clocks().realDelta();
    timer.elapsed += timer.options.rate ? delta * timer.options.rate() : delta;
    if (timer.elapsed < timer.interval) return;

    // With an interval of 0.1, an elapsed 0.12 carries about 0.02 over, but 1.1 carries only 0.03.
    timer.elapsed = std::min(timer.elapsed - timer.interval, kMaxCarryOver);
    // Marked before the call, so that a callback can add itself again. An endless timer has repeat
    // 0 and skips this.
    if (timer.repeat > 0 && --timer.repeat == 0) timer.isRemoved = true;
    timer.callback(timer.options.param);
}

}  // namespace platform
