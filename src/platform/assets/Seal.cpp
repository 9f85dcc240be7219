/*
 * Puts a signature and a CRC-32 in front of some content, and checks both when taking them off.
 */
#include "platform/assets/Seal.h"

#include <zlib.h>

#include "platform/core/Binary.h"

namespace platform {
namespace {

uint32_t crcOf(ByteSpan bytes) {
    // `crc32_z` takes the length as `size_t`; 0 is the starting value for a new checksum.
    return static_cast<uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

}  // namespace

Bytes seal(std::string_view signature, ByteSpan content) {
    BinaryWriter out;
    out.writeBytes(bytesOf(signature));
    out.write<uint32_t>(crcOf(content));
    out.writeBytes(content);
    return out.bytes();
}

Unsealed unseal(std::string_view signature, ByteSpan sealed) {
    BinaryReader in(sealed);
    // With a signature of 19 bytes, the checksum fills bytes 19 to 22 and the content starts at
    // 23.
    if (textOf(in.readBytes(signature.size())) != signature) throw DamagedData("Not the expected kind of file");
    const auto crc = in.read<uint32_t>();
    // Takes all that is left, so bytes appended to the file count as content and upset the
    // checksum.
    const ByteSpan content = in.readBytes(in.remaining());
    if (crcOf(content) != crc) throw DamagedData("The checksum is wrong");
    return {content, crc};
}

}  // namespace platform
