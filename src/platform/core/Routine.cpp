/*
 * Runs coroutines step by step across frames. A step goes to the innermost nested routine, and its
 * parent continues once that has ended. Routines takes the first step at once, and later ones in
 * update or updateAtEndOfFrame, depending on the value yielded last.
 */
#include "platform/core/Routine.h"

#include "platform/core/Clocks.h"
#include "platform/core/Lasting.h"

namespace platform {

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

bool Routine::step() {
    while (frame_ && !frame_.done()) {
        promise_type& promise = frame_.promise();
        if (promise.nested && promise.nested->step()) return true;
        // Cleared before resuming, so that afterwards a set `nested` means the body has just
        // yielded another routine. The loop then gives that one its first step within the same
        // call.
        promise.nested.reset();
        frame_.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (!promise.nested) return !frame_.done();
    }
    return false;
}

const Value& Routine::current() const {
    const promise_type& promise = frame_.promise();
    return promise.nested ? promise.nested->current() : promise.current;
}

std::suspend_always Routine::promise_type::yield_value(const Value& value) {
    current = value;
    return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine&& routine) {
    nested = std::make_unique<Routine>(std::move(routine));
    return {};
}

bool RunningRoutine::isDue() const {
    const Value& wait = routine_.current();
    // Waiting for the end of the frame is left to updateAtEndOfFrame. The frame test keeps a
    // routine from being resumed by update in the frame in which it yielded.
    if (wait.is<EndOfFrame>() || clocks().frameCount() == yieldFrame_) return false;
    if (const auto* pause = wait.tryAs<WaitSeconds>()) return clocks().time() >= yieldTime_ + pause->seconds;
    if (const auto* condition = wait.tryAs<WaitUntil>()) return condition->isDone();
    return true;
}

void RunningRoutine::resume() {
    bool goesOn = false;
    // When the step throws, goesOn stays false and the routine is stopped like one that has ended.
    guarded([&] { goesOn = routine_.step(); });
    if (!goesOn) stop();
    yieldFrame_ = clocks().frameCount();
    yieldTime_ = clocks().time();
}

Routines& routines() {
    return lasting<Routines>();
}

Handle<RunningRoutine> Routines::start(Owner owner, Routine routine) {
    RunningRoutine& started = *running_.emplace_back(new RunningRoutine(owner, std::move(routine)));
    started.resume();
    return started;
}

void Routines::stopAll(Owner owner) {
    for (const auto& routine : running_) {
        // Only retires them; update erases them later, so a routine may stop itself in the middle
        // of a step.
        if (routine->owner_ == owner) routine->stop();
    }
}

void Routines::update() {
    // The count is taken first, because routines started during the walk have already run their
    // first step. The list may reallocate meanwhile, but each routine stays in place behind its
    // pointer.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningRoutine& routine = *running_[i];
        bool isDue = false;
        if (routine.isRunning() && !guarded([&] { isDue = routine.isDue(); })) routine.stop();
        if (isDue) routine.resume();
    }
    std::erase_if(running_, [](const auto& routine) { return !routine->isRunning(); });
}

void Routines::updateAtEndOfFrame() {
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        RunningRoutine& routine = *running_[i];
        if (routine.isRunning() && routine.routine_.current().is<EndOfFrame>()) routine.resume();
    }
}

}  // namespace platform
