/*
 * Packs JSON text in memory as gzip or, with `best`, as LZMA, and unpacks it again. All four
 * directions run through `pump`, which moves the data in chunks while a small step function calls
 * the library and turns its status into "ended" or an exception. Each stream is initialised first
 * and then given a guard that frees it, also when an exception passes. Packing lets exceptions
 * out, while unpacking logs them and returns an empty text.
 */
#include "data/json/JsonCompress.h"

#define ZLIB_CONST
#include <array>
#include <memory>
#include <stdexcept>

#include <lzma.h>
#include <zlib.h>

namespace GameJson {
namespace {

constexpr std::size_t kChunkSize = 4096;
// Adding 16 to the window size is zlib's way of asking for gzip framing.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;

constexpr std::size_t kLzmaPropertiesSize = 5;
constexpr std::size_t kLzmaLengthSize = 8;
constexpr std::uint32_t kLzmaFastBytes = 255;
// The header names the dictionary size, so a damaged one could otherwise ask for 4 GB.
constexpr std::uint64_t kLzmaMemoryLimit = 256u << 20;

/// Feeds `input` to a coder of either library, calling `step` until it says that the stream has ended.
template <class Stream, class Step>
void pump(Stream& stream, ByteSpan input, Bytes& output, Step step) {
    // The whole input is handed over at once, so running out of it means that the data is cut
    // short. Only the output goes in pieces: 10000 bytes come as 4096, 4096 and 1808.
    stream.next_in = input.data();
    stream.avail_in = static_cast<decltype(stream.avail_in)>(input.size());
    std::array<std::uint8_t, kChunkSize> chunk;
    bool ended = false;
    while (!ended) {
        stream.next_out = chunk.data();
        stream.avail_out = kChunkSize;
        ended = step();
        // Appends, so a header that is already in `output` stays in front.
        output.insert(output.end(), chunk.data(), stream.next_out);
    }
}

/// Whether the stream has ended; throws for a failure.
bool checkGzip(const z_stream& stream, int status) {
    if (status == Z_OK || status == Z_STREAM_END) return status == Z_STREAM_END;
    if (status == Z_BUF_ERROR) throw std::runtime_error("the gzip data ends early");
    throw std::runtime_error(stream.msg ? stream.msg : zError(status));
}

bool checkLzma(lzma_ret status) {
    if (status == LZMA_OK || status == LZMA_STREAM_END) return status == LZMA_STREAM_END;
    if (status == LZMA_BUF_ERROR) throw std::runtime_error("the LZMA data ends early");
    throw std::runtime_error("LZMA error " + std::to_string(status));
}

Bytes Compress(ByteSpan raw) {
    z_stream stream{};
    checkGzip(stream, deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kGzipMemoryLevel,
                                   Z_DEFAULT_STRATEGY));
    // Made only after the initialisation has succeeded, and declared after `stream` so that it
    // runs while the stream still exists.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, &deflateEnd);
    Bytes packed;
    pump(stream, raw, packed, [&] { return checkGzip(stream, deflate(&stream, Z_FINISH)); });
    return packed;
}

Bytes Decompress(ByteSpan packed) {
    Bytes raw;
    // Without this, empty input would count as gzip data that ends early.
    if (packed.empty()) return raw;
    z_stream stream{};
    checkGzip(stream, inflateInit2(&stream, kGzipWindow));
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, &inflateEnd);
    pump(stream, packed, raw, [&] { return checkGzip(stream, inflate(&stream, Z_NO_FLUSH)); });
    return raw;
}

void runLzma(lzma_stream& stream, ByteSpan input, Bytes& output) {
    const std::unique_ptr<lzma_stream, void (*)(lzma_stream*)> closer(&stream, &lzma_end);
    pump(stream, input, output, [&] { return checkLzma(lzma_code(&stream, LZMA_FINISH)); });
}

// The library's own ".lzma" encoder leaves the length out and writes an end marker instead, so the header is written
// here and the raw encoder does the rest.
Bytes CompressFileLzmaMemoryStream(ByteSpan raw) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    // Set after the preset, which would otherwise overwrite both values.
    options.dict_size = LZMA_DICT_SIZE_MIN;
    options.nice_len = kLzmaFastBytes;
    // With its flags left at zero, this filter writes no end marker, so a decoder finds the end by
    // the length in the header. The second entry closes the list.
    const std::array<lzma_filter, 2> filters = {{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};

    Bytes packed(kLzmaPropertiesSize);
    checkLzma(lzma_properties_encode(filters.data(), packed.data()));
    for (std::size_t byte = 0; byte < kLzmaLengthSize; ++byte) {
        // Lowest byte first: a length of 300 gives 44, 1 and six zeros. Widening to 64 bits keeps
        // the shifts, up to 56, defined where `size_t` is smaller.
        packed.push_back(static_cast<std::uint8_t>(std::uint64_t{raw.size()} >> (8 * byte)));
    }

    lzma_stream stream = LZMA_STREAM_INIT;
    checkLzma(lzma_raw_encoder(&stream, filters.data()));
    runLzma(stream, raw, packed);
    return packed;
}

Bytes DecompressFileLzmaMemoryStream(ByteSpan packed) {
    if (packed.size() < kLzmaPropertiesSize) throw std::runtime_error("input .lzma is too short");
    if (packed.size() < kLzmaPropertiesSize + kLzmaLengthSize) throw std::runtime_error("Can't Read 1");

    lzma_stream stream = LZMA_STREAM_INIT;
    // This decoder reads the 13 header bytes itself, so `packed` is passed on whole.
    checkLzma(lzma_alone_decoder(&stream, kLzmaMemoryLimit));
    Bytes raw;
    runLzma(stream, packed, raw);
    return raw;
}

}  // namespace

// The result does not say which format was used, so the caller must give `DecompressJson` the same
// `best`.
Bytes JsonCompress::CompressJson(std::string_view json, bool best) {
    const ByteSpan raw = bytesOf(json);
    return best ? CompressFileLzmaMemoryStream(raw) : Compress(raw);
}

std::string JsonCompress::DecompressJson(ByteSpan sourceData, bool best) {
    try {
        const Bytes raw = best ? DecompressFileLzmaMemoryStream(sourceData) : Decompress(sourceData);
        return std::string(textOf(raw));
    } catch (const std::exception& error) {
        Log::error("Use another compresion: \"Error with decompressed:{}\"", error.what());
        // A failure looks the same as an empty text to the caller; only the log tells them apart.
        return {};
    }
}

}  // namespace GameJson
