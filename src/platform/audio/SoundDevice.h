#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/Sound.h"

namespace platform {

/// The speakers. Internal to the audio layer. A voice is known by an id; one that is over, and 0, are ignored.
class SoundDevice {
public:
    struct VoiceSettings {
        float volume = 1;
        float pitch = 1;
        bool isLooping = false;
        bool isHeld = false;
    };

    /// Null when the machine has none.
    static std::unique_ptr<SoundDevice> open();
    ~SoundDevice();

    /// A voice that starts with the first `apply` that does not hold it. 0 when all voices are busy.
    int prepare(const Ref<Sound>& sound);
    void apply(int voiceId, const VoiceSettings& settings);
    void stop(int voiceId);

private:
    struct Connection;
    struct Source {
        unsigned name = 0;
        int voiceId = 0;
    };

    explicit SoundDevice(std::unique_ptr<Connection> connection);
    Source* sourceOf(int voiceId);
    unsigned bufferOf(const Ref<Sound>& sound);

    std::unique_ptr<Connection> connection_;
    std::vector<Source> sources_;
    std::unordered_map<Ref<Sound>, unsigned> buffers_;
};

}  // namespace platform
