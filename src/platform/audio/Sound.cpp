/*
 * Converts between sample arrays and WAV files that have a single fixed header. The decoder does
 * not interpret the header field by field: it takes the sample rate, builds the header that the
 * encoder would write for that rate and sample count, and demands equality. A change to
 * `wavHeader` therefore changes what can be read as well as what is written.
 */
#include "platform/audio/Sound.h"

#include <algorithm>

#include "platform/core/Binary.h"

namespace platform {
namespace {

constexpr size_t kHeaderSize = 44;
constexpr size_t kSampleRateOffset = 24;
constexpr int kMaxSampleRate = 192'000;

Bytes wavHeader(size_t sampleCount, int sampleRate) {
    constexpr uint32_t kFormatSize = 16;
    constexpr uint16_t kUncompressed = 1;
    constexpr uint16_t kChannels = 1;
    constexpr uint16_t kSampleSize = sizeof(int16_t);
    const auto dataSize = static_cast<uint32_t>(sampleCount * kSampleSize);

    BinaryWriter out;
    out.writeBytes(bytesOf("RIFF"));
    // The RIFF size leaves out its own 8 bytes: two samples make 4 bytes of data and a size of 44
    // - 8 + 4 = 40.
    out.write<uint32_t>(kHeaderSize - 8 + dataSize);
    out.writeBytes(bytesOf("WAVEfmt "));
    out.write<uint32_t>(kFormatSize);
    out.write<uint16_t>(kUncompressed);
    out.write<uint16_t>(kChannels);
    out.write<int32_t>(sampleRate);
    out.write<int32_t>(sampleRate * kSampleSize);
    out.write<uint16_t>(kSampleSize);
    out.write<uint16_t>(kSampleSize * 8);
    out.writeBytes(bytesOf("data"));
    out.write<uint32_t>(dataSize);
    return out.bytes();
}

// Only the packer writes these files, so the one layout that it writes is the only one read.
Ref<Asset> decodeSound(const Document& document) {
    BinaryReader in(document.bytes());
    const ByteSpan header = in.readBytes(kHeaderSize);
    const auto sampleRate = BinaryReader(header.subspan(kSampleRateOffset)).read<int32_t>();
    std::vector<int16_t> samples(in.remaining() / sizeof(int16_t));
    const bool isPlausible = !samples.empty() && sampleRate > 0 && sampleRate <= kMaxSampleRate;
    // The plausibility test must come first: it keeps the byte rate in `wavHeader` from
    // overflowing, and a rate of 0 from reaching the division in `Sound::length`.
    if (!isPlausible || !std::ranges::equal(header, wavHeader(samples.size(), sampleRate))) {
        fail("\"{}\" is not a plain mono 16-bit sound", document.address());
    }
    const ByteSpan data = in.readBytes(samples.size() * sizeof(int16_t));
    std::memcpy(samples.data(), data.data(), data.size());
    return makeRef<Sound>(std::move(samples), sampleRate);
}

}  // namespace

REGISTER_ASSET_KIND(".wav", decodeSound);

std::string Sound::name() const {
    return Path(address()).stem().string();
}

Bytes encodeWav(std::span<const int16_t> samples, int sampleRate) {
    Bytes file = wavHeader(samples.size(), sampleRate);
    const auto* data = reinterpret_cast<const uint8_t*>(samples.data());
    // The samples can be copied as they lie in memory, since WAV is little-endian and Binary.h
    // admits only such machines.
    file.insert(file.end(), data, data + samples.size_bytes());
    return file;
}

}  // namespace platform
