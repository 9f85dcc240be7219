/*
 * Moves calls from a locked queue into a private batch once per frame, runs them in order and
 * keeps a few emptied entries for reuse. `addQueue` and `onUpdate` share one `Entries`, whose lock
 * guards both lists.
 */
#include "frame/ThreadQueueManager.h"

#include <list>
#include <mutex>

#include "platform/core/Lasting.h"

namespace {

constexpr size_t kMostFreeEntries = 5;

struct Help {
    ThreadQueueManager::Call callBack;
    platform::Value _param;

    void call() const {
        if (callBack) callBack(_param);
    }
    void disposed() { *this = {}; }
};

// Entries are spliced from list to list, so a steady stream of calls allocates none.
struct Entries {
    std::mutex _lock;
    std::list<Help> _queue;
    std::list<Help> _pool;
};

}  // namespace

REGISTER_COMPONENT(ThreadQueueManager);

void ThreadQueueManager::addQueue(Call action, platform::Value param) {
    auto& [lock, queue, pool] = platform::lasting<Entries>();
    const std::scoped_lock guard(lock);
    if (pool.empty()) pool.emplace_back();
    pool.front() = {std::move(action), std::move(param)};
    queue.splice(queue.end(), pool, pool.begin());
}

void ThreadQueueManager::onUpdate() {
    auto& [lock, queue, pool] = platform::lasting<Entries>();
    // The batch is taken under the lock but run outside it, so a call may itself use `addQueue`
    // without a deadlock; what it adds runs at the next update.
    std::list<Help> batch;
    {
        const std::scoped_lock guard(lock);
        batch.swap(queue);
    }
    for (Help& entry : batch) {
        platform::guarded([&] { entry.call(); });
        // Drops the callback and its parameter now, so that an idle entry in the pool keeps
        // nothing alive.
        entry.disposed();
    }
    const std::scoped_lock guard(lock);
    pool.splice(pool.end(), batch);
    // After a burst of 8 calls into an empty pool, 5 entries stay and 3 are freed.
    if (pool.size() > kMostFreeEntries) pool.resize(kMostFreeEntries);
}
