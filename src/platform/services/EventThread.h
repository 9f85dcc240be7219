#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// A thread that runs what it is given, in order. Destroying it drops what has not begun.
class EventThread {
public:
    void post(std::function<void()> event);
    void waitUntilIdle();

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// The running event stays at the front until it has ended.
    std::deque<std::function<void()>> events_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

}  // namespace platform
