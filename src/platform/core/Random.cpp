/*
 * Derives its draws from next(), which steps a 64-bit state and scrambles it, so the same seed and
 * order of calls repeat the same values.
 */
#include "platform/core/Random.h"

#include "platform/core/Lasting.h"

namespace platform {

Random& rng() {
    return lasting<Random>();
}

// The SplitMix64 sequence.
uint64_t Random::next() {
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::inSpan(int low, int64_t count) {
    if (count <= 0) return low;
    return static_cast<int>(low + static_cast<int64_t>(next() % static_cast<uint64_t>(count)));
}

int Random::below(int low, int high) {
    return inSpan(low, int64_t{high} - low);
}

int Random::between(int low, int high) {
    // The count is made in 64 bits, since the full int range holds 2^32 values.
    return inSpan(low, int64_t{high} - low + 1);
}

float Random::real(float low, float high) {
    constexpr int kBits = 24;  // All that a float holds.
    return low + (high - low) * (static_cast<float>(next() >> (64 - kBits)) / (1 << kBits));
}

Vec3 Random::insideUnitSphere() {
    while (true) {
        // Braces evaluate left to right, which fixes the order of the three draws; parentheses
        // would not.
        const Vec3 point{real(-1, 1), real(-1, 1), real(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace platform
