#pragma once

#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "platform/core/Files.h"

// Little-endian records. A bool is one byte; a text is its UTF-8 bytes after their count, written seven bits to a byte.
namespace platform {

static_assert(std::endian::native == std::endian::little);

/// Thrown for data that ends early or holds a count that cannot be right.
struct DamagedData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class BinaryWriter {
public:
    /// The width is always spelled out: `write<int16_t>(id)`.
    template <class Number>
    requires std::is_arithmetic_v<Number>
    void write(std::type_identity_t<Number> number) {
        writeBytes({reinterpret_cast<const uint8_t*>(&number), sizeof(number)});
    }
    void writeText(std::string_view text);
    void writeBytes(ByteSpan bytes);

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

/// Reads from bytes that must outlive it. Every read is checked and throws `DamagedData`.
class BinaryReader {
public:
    explicit BinaryReader(ByteSpan bytes) : rest_(bytes) {}

    template <class Number>
    requires std::is_arithmetic_v<Number> Number read() {
        if constexpr (std::is_same_v<Number, bool>) {
            return read<uint8_t>() != 0;
        } else {
            Number number;
            std::memcpy(&number, readBytes(sizeof(number)).data(), sizeof(number));
            return number;
        }
    }

    /// The number of entries that follow, refused when so many of `leastEntrySize` bytes cannot be there.
    template <class Number = int32_t>
    int readCount(size_t leastEntrySize = 1) {
        return checkedCount(read<Number>(), leastEntrySize);
    }

    std::string readText();
    ByteSpan readBytes(size_t count);

    size_t remaining() const { return rest_.size(); }

private:
    int checkedCount(int64_t count, size_t leastEntrySize) const;

    ByteSpan rest_;
};

}  // namespace platform
