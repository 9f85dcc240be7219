#pragma once

#include <functional>

#include "platform/core/Value.h"
#include "platform/scene/Component.h"

/// Carries calls from other threads to the main thread, where they run once per frame in the order of queuing.
class ThreadQueueManager final : public platform::Component {
public:
    using Call = std::function<void(const platform::Value&)>;

    /// Any thread may call this. `Ref`s and `Handle`s belong to the main thread, so others pass only plain values.
    static void addQueue(Call action, platform::Value param = {});

private:
    void onUpdate() override;
};
