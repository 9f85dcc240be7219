#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Value.h"

namespace platform {

/// A timer's function takes the timer's parameter, or nothing.
using TimerCallback = Callback<const Value&>;

struct TimerOptions {
    Value param;
    /// Counts game time instead of real time.
    bool scaled = false;
    /// When given, each frame's step is multiplied by its answer.
    float (*rate)() = nullptr;
};

/// Delays, countdowns and per-frame calls. A timer is known by its callback: adding one that is pending restarts it
/// with the new timing. Timers count real time unless their options say otherwise, and one added while the timers
/// run first counts in the next frame. A callback may remove or add any timer, its own too.
///
///     timers().after(0.5f, this, &Gun::reload);
///     timers().add(1, Timers::kEndless, {this, &Wave::spawn}, {.scaled = true});
///     timers().remove(this, &Gun::reload);
class Timers {
public:
    static constexpr int kEndless = 0;

    /// Fires after each `interval`, `repeat` times, at most once in a frame.
    void add(float interval, int repeat, TimerCallback callback, TimerOptions options = {});

    template <class... CallbackParts>
    void after(float delay, CallbackParts... parts) {
        add(delay, 1, TimerCallback(std::move(parts)...));
    }
    template <class... CallbackParts>
    void every(float interval, CallbackParts... parts) {
        add(interval, kEndless, TimerCallback(std::move(parts)...));
    }
    template <class... CallbackParts>
    void everyFrame(CallbackParts... parts) {
        every(kFrameInterval, std::move(parts)...);
    }

    void remove(const CallbackId& id);
    template <class Method>
    void remove(Owner owner, Method method) {
        remove(CallbackId(owner, method));
    }
    void removeAll(Owner owner);

    /// A timer is no longer pending during its last call.
    bool isPending(const CallbackId& id) const { return find(id) != nullptr; }
    template <class Method>
    bool isPending(Owner owner, Method method) const {
        return isPending(CallbackId(owner, method));
    }

    /// The interval of a pending timer.
    std::optional<float> intervalOf(const CallbackId& id) const;

    int pendingCount() const;

    /// Called by the frame.
    void update();

private:
    static constexpr float kFrameInterval = 0.001f;

    struct Timer {
        TimerCallback callback;
        TimerOptions options;
        float interval = 0;
        float elapsed = 0;
        int repeat = 0;
        bool isRemoved = false;

        bool isPending() const { return !isRemoved && callback; }
    };

    Timer* find(const CallbackId& id) const;
    static void step(Timer& timer);

    std::vector<std::unique_ptr<Timer>> timers_;
};

Timers& timers();

}  // namespace platform
