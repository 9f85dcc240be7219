#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "platform/core/Failure.h"

// Arithmetic that gives the same answer everywhere and leaves nothing undefined.
namespace platform {

/// The integer part, toward zero. Out of range it saturates, and not-a-number gives 0.
template <std::integral Integer = int>
Integer truncToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// The nearest integer; halves go to the even neighbour.
template <std::integral Integer = int>
Integer roundToInt(double value) {
    return truncToInt<Integer>(std::nearbyint(value));
}

inline int floorToInt(double value) {
    return truncToInt(std::floor(value));
}

inline int ceilToInt(double value) {
    return truncToInt(std::ceil(value));
}

/// Narrows a sum or product made in 64 bits, stopping at the limits.
template <std::integral Integer = int>
constexpr Integer saturate(int64_t value) {
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(value < Limits::min() ? Limits::min() : value > Limits::max() ? Limits::max() : value);
}

/// 32-bit arithmetic that wraps around, for hashes and wherever wrapping is the rule.
constexpr int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int wrappingMultiply(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

/// Integer division and remainder by a number from outside the code. They throw on a divisor of 0.
inline int divide(int dividend, int divisor) {
    if (divisor == 0) fail("Divided {} by zero", dividend);
    return saturate(int64_t{dividend} / divisor);
}
inline int modulo(int dividend, int divisor) {
    if (divisor == 0) fail("Divided {} by zero", dividend);
    return static_cast<int>(int64_t{dividend} % divisor);
}

/// `part / whole` as a float, and 0 when the whole is 0.
inline float ratio(double part, double whole) {
    return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

/// A container's size as the signed number that rules count in.
template <class Container>
int countOf(const Container& container) {
    return static_cast<int>(container.size());
}

}  // namespace platform
