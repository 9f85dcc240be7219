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

/// Every kind of file that is read whole has a limit, far above any real one, so that a file that a sync tool, a
/// failing disk or a stranger has made huge costs no memory and no time. The platform's own:
///
/// | file | limit | a real one |
/// |---|---|---|
/// | a cloud slot (`Cloud`) | `kSlotLimit`, 16 MiB | the player record and about 110 bytes |
/// | "preferences.json" (`Preferences`) | 1 MiB | about 50 bytes |
/// | "settings.json" (`loadSettings`) | 1 MiB | under 1 KiB |
/// | the catalog, installed or cached (`Edition`) | 16 MiB | 23 KiB |
/// | a bundle (`Bundle::open`) | 256 MiB | 10 KiB to 9 MiB |
/// | an analytics file (`AnalyticsFile`) | its `kMaxBytes`, 512 KiB, at which it is rotated | as much |
///
/// The game's records name theirs beside their readers.
inline constexpr uint64_t kMebibyte = uint64_t{1} << 20;

/// Nothing when the file is missing, is no plain file (a pipe, a device), holds more than `limit` bytes, or cannot be
/// read to its end. The size is looked at before anything is read, and reading stops once it passes the limit, for a
/// file that grows meanwhile.
std::optional<Bytes> read(const Path& file, uint64_t limit);
std::optional<std::string> readText(const Path& file, uint64_t limit);

/// Whether the file is there and holds more than `limit` bytes: too large to read, and so as good as damaged.
bool isLargerThan(const Path& file, uint64_t limit);

/// Replaces the file in one step, making its folders: after a crash or a full disk it is whole, old or new.
[[nodiscard]] bool write(const Path& file, ByteSpan bytes);
[[nodiscard]] bool writeText(const Path& file, std::string_view text);
/// The same, and once the new content is safe the old file becomes `formerCopy`, replacing it.
[[nodiscard]] bool write(const Path& file, ByteSpan bytes, const Path& formerCopy);

[[nodiscard]] bool append(const Path& file, std::string_view text);
/// Appends, first moving a file that would grow past `limit` bytes to its name with ".old" (replacing the one that
/// was there), so that the two together never hold much more than twice the limit.
[[nodiscard]] bool appendWithin(const Path& file, std::string_view text, uint64_t limit);

/// True when the file is gone afterwards.
bool remove(const Path& file);

/// Renames a damaged file to a free name beside it, and answers that name.
std::optional<Path> setAside(const Path& file);

}  // namespace Files
}  // namespace platform
