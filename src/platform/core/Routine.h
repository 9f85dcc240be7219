#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/Value.h"

namespace platform {

/// What a routine may wait for. Any other value that it yields waits for the next frame.
inline constexpr struct NextFrame {
} nextFrame;
inline constexpr struct EndOfFrame {
} endOfFrame;
/// Seconds of game time.
struct WaitSeconds {
    float seconds;
};
/// Asked once in each later frame; this is how a routine waits for a request.
struct WaitUntil {
    // Not an aggregate: GCC 12 destroys an aggregate's members twice when it is built inside `co_yield`.
    explicit WaitUntil(std::function<bool()> condition) : isDone(std::move(condition)) {}
    std::function<bool()> isDone;
};

/// Work spread over frames, written as a coroutine. Take parameters by value: references do not survive a yield.
///
///     Routine Door::open() {
///         co_yield WaitSeconds{0.5f};
///         co_yield swing();  // Another routine runs to its end here, and what it yields passes through.
///         co_yield nextFrame;
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Runs to the next yield, and answers false when it has ended instead. Exceptions reach the caller.
    bool step();

    /// What it yielded last.
    const Value& current() const;

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Routine::promise_type {
    // Not an aggregate, or the compiler would fill its members with the arguments of the coroutine.
    promise_type() = default;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(const Value& value);
    std::suspend_always yield_value(Routine&& routine);
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Value current;
    std::unique_ptr<Routine> nested;
    std::exception_ptr failure;
};

/// A routine that the frame resumes. A handle to it tests false once it has ended.
class RunningRoutine : public Tracked {
public:
    void stop() { retire(); }

private:
    friend class Routines;
    RunningRoutine(Owner owner, Routine routine) : owner_(owner), routine_(std::move(routine)) {}

    bool isRunning() const { return isAlive() && owner_.isAlive(); }
    bool isDue() const;
    void resume();

    Owner owner_;
    Routine routine_;
    int yieldFrame_ = 0;
    float yieldTime_ = 0;
};

class Routines {
public:
    /// Runs the first step at once. The routine ends with its owner, or when it throws.
    Handle<RunningRoutine> start(Owner owner, Routine routine);
    void stopAll(Owner owner);

    /// Called by the frame.
    void update();
    void updateAtEndOfFrame();

private:
    std::vector<std::unique_ptr<RunningRoutine>> running_;
};

Routines& routines();

}  // namespace platform
