#pragma once

#include <string_view>

#include "platform/core/Files.h"

// Bundles and catalogs are sealed: a signature and a CRC-32 stand before their content, so that damage is found at
// once.
namespace platform {

struct Unsealed {
    ByteSpan content;
    uint32_t crc = 0;
};

Bytes seal(std::string_view signature, ByteSpan content);

/// Throws `DamagedData` when the signature or the checksum is wrong.
Unsealed unseal(std::string_view signature, ByteSpan sealed);

}  // namespace platform
