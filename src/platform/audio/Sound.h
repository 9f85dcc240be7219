#pragma once

#include <span>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

/// Mono 16-bit samples: the ".wav" assets, which are made from recipes (docs/sounds.md).
class Sound final : public Asset {
public:
    Sound(std::vector<int16_t> samples, int sampleRate) : samples_(std::move(samples)), sampleRate_(sampleRate) {}

    /// Its file name without the extension, such as "Audio_Ding".
    std::string name() const;
    /// In seconds, at pitch 1.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

    std::span<const int16_t> samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }

private:
    std::vector<int16_t> samples_;
    int sampleRate_;
};

/// The file that a `Sound` is decoded from.
Bytes encodeWav(std::span<const int16_t> samples, int sampleRate);

}  // namespace platform
