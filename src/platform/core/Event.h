#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Callback.h"

namespace platform {

/// A list of subscribers, called in the order in which they came. Those whose owner has died drop out by themselves.
///
///     opened.add(this, &Shop::refresh);     opened.remove(this, &Shop::refresh);     opened.raise();
template <class... Args>
class Event {
public:
    using Subscriber = Callback<Args...>;

    /// Adding a subscriber that is already there changes nothing.
    void add(Subscriber subscriber) {
        std::erase_if(subscribers_, [](const Subscriber& other) { return !other; });
        if (subscriber && !contains(subscriber.id())) subscribers_.push_back(std::move(subscriber));
    }
    template <class Who, class Function>
    void add(Who owner, Function function) {
        add(Subscriber(owner, std::move(function)));
    }

    /// Makes this the only subscriber.
    template <class... Parts>
    void set(Parts... parts) {
        clear();
        add(std::move(parts)...);
    }

    void remove(const CallbackId& id) {
        std::erase_if(subscribers_, [&](const Subscriber& subscriber) { return subscriber.id() == id; });
    }
    template <class Method>
    void remove(Owner owner, Method method) {
        remove(CallbackId(owner, method));
    }
    void removeAll(Owner owner) {
        std::erase_if(subscribers_, [&](const Subscriber& subscriber) { return subscriber.id().owner() == owner; });
    }
    void clear() { subscribers_.clear(); }

    bool contains(const CallbackId& id) const {
        return std::ranges::any_of(subscribers_, [&](const Subscriber& subscriber) { return subscriber.id() == id; });
    }

    /// The number of living subscribers.
    int count() const {
        return static_cast<int>(std::ranges::count_if(subscribers_, [](const Subscriber& s) { return bool(s); }));
    }
    bool empty() const { return count() == 0; }

    /// Calls the subscribers as they stood when it began. One that throws is logged, and the others still run.
    void raise(Args... args) const {
        if (subscribers_.empty()) return;
        const std::vector<Subscriber> snapshot = subscribers_;
        for (const Subscriber& subscriber : snapshot) guarded([&] { subscriber(args...); });
    }

private:
    std::vector<Subscriber> subscribers_;
};

}  // namespace platform
