/*
 * Callers append events under a mutex, and one worker runs them in turn; the same condition
 * variable announces new work and finished work.
 */
#include "platform/services/EventThread.h"

#include "platform/core/Failure.h"

namespace platform {

void EventThread::post(std::function<void()> event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    changed_.notify_all();
}

void EventThread::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return events_.empty(); });
}

void EventThread::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !events_.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> event = std::move(events_.front());
        // Runs the event unlocked, so that it can post further events without deadlock.
        lock.unlock();
        guarded(event);
        lock.lock();
        events_.pop_front();
        changed_.notify_all();
    }
}

}  // namespace platform
