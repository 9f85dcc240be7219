#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;
using Path = std::filesystem::path;

inline ByteSpan bytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view textOf(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Whole files. Nothing here throws: a failure is an answer.
namespace Files {

/// Where everything that the game keeps is stored. The host sets it before the first scene loads.
const Path& dataFolder();
void setDataFolder(Path folder);

bool exists(const Path& file);

/// Nothing when the file is missing or cannot be read to its end.
std::optional<Bytes> read(const Path& file);
std::optional<std::string> readText(const Path& file);

/// Replaces the file in one step, making its folders: after a crash or a full disk it is whole, old or new.
[[nodiscard]] bool write(const Path& file, ByteSpan bytes);
[[nodiscard]] bool writeText(const Path& file, std::string_view text);
/// The same, and once the new content is safe the old file becomes `formerCopy`, replacing it.
[[nodiscard]] bool write(const Path& file, ByteSpan bytes, const Path& formerCopy);

[[nodiscard]] bool append(const Path& file, std::string_view text);

/// True when the file is gone afterwards.
bool remove(const Path& file);

/// Renames a damaged file to a free name beside it, and answers that name.
std::optional<Path> setAside(const Path& file);

}  // namespace Files
}  // namespace platform
