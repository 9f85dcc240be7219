#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A temporary folder for this test, made on first use and removed when the process ends.
const std::filesystem::path& testFolder();

/// The data folder of every Driver of this test. A test may fill it before the first one boots.
std::filesystem::path testDataFolder();

/// The folder that holds the test programs, the game and the packed content.
std::filesystem::path buildFolder();

/// A test reads its own files without the game's limits.
inline constexpr uint64_t kAnySize = UINT64_MAX;

/// Throws when the file cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Makes the file's folder too.
void writeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace support
