#pragma once

#include <cstdint>

namespace support {

// Items of the content that many tests name, by the names that the game shows for them.
inline constexpr std::int16_t kSpareParts = 3001;
inline constexpr std::int16_t kBrassKey = 4001;
inline constexpr std::int16_t kChiliBottle = 5006;

}  // namespace support
