#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

/// A seeded generator that gives the same draws on every machine. An empty range gives its lower bound.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}
    void seed(uint64_t seed) { state_ = seed; }

    /// From `low` up to but not including `high`.
    int below(int low, int high);
    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// A float from `low` to `high`; the bounds may come in either order.
    float real(float low = 0, float high = 1);

    Vec3 insideUnitSphere();

private:
    uint64_t next();
    int inSpan(int low, int64_t count);

    uint64_t state_;
};

/// The one generator behind every draw that can change what happens. What only changes the look keeps its own.
Random& rng();

}  // namespace platform
