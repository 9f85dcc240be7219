#pragma once

#include <string>
#include <string_view>

#include "Game.h"
#include "platform/core/Files.h"

namespace GameJson {

/// Packs JSON text as gzip, or with `best` in the ".lzma" layout.
class JsonCompress {
public:
    static Bytes CompressJson(std::string_view json, bool best);

    /// Data that is damaged, cut short or of the other form logs an error and gives the empty text.
    static std::string DecompressJson(ByteSpan sourceData, bool best);
};

}  // namespace GameJson
