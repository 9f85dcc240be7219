#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

// The soak's sizes. CI runs the small defaults; `./check soak` sets the variables for the long runs.
namespace support {

/// A whole number from the environment, or `fallback`.
inline int64_t soakSetting(const char* name, int64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoll(value, nullptr, 10) : fallback;
}

/// The first seed of a run: a failure names the seed that repeats it.
inline uint64_t soakSeed() {
    return static_cast<uint64_t>(soakSetting("OVERRIPE_SOAK_SEED", 1));
}

/// How to repeat one seed of a test of this program.
inline std::string repeatHint(const std::string& test, uint64_t seed, const std::string& more = {}) {
    return "repeat with OVERRIPE_SOAK_SEED=" + std::to_string(seed) + more + " tests_soak --gtest_filter=" + test;
}

/// While it lives, a crash, a sanitizer's report or a hang past `seconds` prints `hint` before the process ends: then
/// no failure of the test's own can name the seed.
class HintOnDeath {
public:
    HintOnDeath(const std::string& hint, unsigned seconds);
    ~HintOnDeath();
    HintOnDeath(const HintOnDeath&) = delete;
    HintOnDeath& operator=(const HintOnDeath&) = delete;
};

}  // namespace support
