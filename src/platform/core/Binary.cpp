/*
 * Appends values to a growing buffer and takes them back from the front of a shrinking span. Reads
 * go through `readBytes`, which checks the size before it moves on, so a failed read consumes
 * nothing itself.
 */
#include "platform/core/Binary.h"

#include <limits>

#include <fmt/core.h>

namespace platform {
namespace {

constexpr int kLengthBits = 7;
constexpr uint8_t kMoreFollows = 1 << kLengthBits;
constexpr int kMostLengthBytes = 5;

}  // namespace

void BinaryWriter::writeText(std::string_view text) {
    size_t length = text.size();
    // The lowest seven bits go first: 300 becomes 0xAC, 0x02, and reads back as 44 + (2 << 7).
    for (; length >= kMoreFollows; length >>= kLengthBits) write<uint8_t>(static_cast<uint8_t>(length | kMoreFollows));
    write<uint8_t>(static_cast<uint8_t>(length));
    writeBytes(bytesOf(text));
}

void BinaryWriter::writeBytes(ByteSpan bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::string BinaryReader::readText() {
    size_t length = 0;
    for (int i = 0; i < kMostLengthBytes; ++i) {
        const auto part = read<uint8_t>();
        length |= static_cast<size_t>(part & ~kMoreFollows) << (i * kLengthBits);
        if (!(part & kMoreFollows)) return std::string(textOf(readBytes(length)));
    }
    throw DamagedData("The length of a text does not end");
}

ByteSpan BinaryReader::readBytes(size_t count) {
    if (count > rest_.size()) throw DamagedData(fmt::format("{} bytes are needed, {} are left", count, rest_.size()));
    const ByteSpan bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return bytes;
}

int BinaryReader::checkedCount(int64_t count, size_t leastEntrySize) const {
    // The limit on the count comes before the product, to keep that from wrapping. With 100 bytes
    // left and entries of 15, 6 pass (90) and 7 do not (105).
    const bool fits = count >= 0 && count <= std::numeric_limits<int>::max() &&
                      static_cast<size_t>(count) * leastEntrySize <= rest_.size();
    if (!fits) throw DamagedData(fmt::format("{} entries cannot lie in {} bytes", count, rest_.size()));
    return static_cast<int>(count);
}

}  // namespace platform
