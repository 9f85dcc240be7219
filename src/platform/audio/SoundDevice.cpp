/*
 * Plays voices through a fixed pool of OpenAL sources. `prepare` lends a free source to a sound
 * under a new id, `apply` sets it up and starts or pauses it, and `stop` gives it back. A source
 * whose sound has run out is free again without a call. Buffers are made once for each sound and
 * kept until the device closes.
 */
#include "platform/audio/SoundDevice.h"

#include <algorithm>
#include <cstdio>

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kVoiceCount = 48;

/// The system's sound libraries print a page of complaints on a machine without a sound card.
class MutedTerminal {
public:
    MutedTerminal() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // Standard error is redirected only when a copy of it could be saved, as it could not be
        // restored otherwise.
        saved_ = dup(STDERR_FILENO);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedTerminal() {
        if (saved_ < 0) return;
        // Flushed while still muted, so that buffered complaints do not appear after the restore.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = -1;
};

// A failed query leaves the initial value, so such a source counts as stopped.
ALint stateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

struct SoundDevice::Connection {
    Connection() {
        const MutedTerminal muted;
        device = alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, nullptr);
    }
    // The order matters: a context must not be current when it is destroyed, and must be gone
    // before its device closes.
    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<SoundDevice> SoundDevice::open() {
    auto connection = std::make_unique<Connection>();
    if (!connection->context || !alcMakeContextCurrent(connection->context)) {
        Log::info("There is no sound device; playing silently");
        return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(connection)));
}

SoundDevice::SoundDevice(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {
    for (int i = 0; i < kVoiceCount; ++i) {
        ALuint name = 0;
        alGenSources(1, &name);
        // A system may grant fewer sources; the pool then makes do with those it got.
        if (alGetError() != AL_NO_ERROR) break;
        sources_.push_back({name});
    }
}

// Sources go first, because OpenAL refuses to delete a buffer that is still attached to one. The
// connection is a member and so closes after both.
SoundDevice::~SoundDevice() {
    for (const Source& source : sources_) alDeleteSources(1, &source.name);
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

int SoundDevice::prepare(const Ref<Sound>& sound) {
    // Shared by all devices, so an id from a closed device matches nothing in the next one.
    static int lastVoiceId = 0;
    // A source that is prepared but not yet started is in the initial state with an id, so it is
    // not taken.
    const auto idle = std::ranges::find_if(
        sources_, [](const Source& source) { return source.voiceId == 0 || stateOf(source.name) == AL_STOPPED; });
    if (idle == sources_.end()) return 0;
    // Rewinding returns a stopped source to the initial state, from which `apply` will start it.
    alSourceRewind(idle->name);
    alSourcei(idle->name, AL_BUFFER, static_cast<ALint>(bufferOf(sound)));
    return idle->voiceId = ++lastVoiceId;
}

void SoundDevice::apply(int voiceId, const VoiceSettings& settings) {
    const Source* source = sourceOf(voiceId);
    if (!source) return;
    alSourcef(source->name, AL_GAIN, settings.volume);
    alSourcef(source->name, AL_PITCH, settings.pitch);
    alSourcei(source->name, AL_LOOPING, settings.isLooping);
    const ALint state = stateOf(source->name);
    if (settings.isHeld && state == AL_PLAYING) alSourcePause(source->name);
    // A stopped source is left alone, or a late change of volume would replay a sound that has
    // already run out.
    if (!settings.isHeld && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source->name);
}

void SoundDevice::stop(int voiceId) {
    Source* source = sourceOf(voiceId);
    if (!source) return;
    alSourceStop(source->name);
    source->voiceId = 0;
}

SoundDevice::Source* SoundDevice::sourceOf(int voiceId) {
    const auto found = std::ranges::find(sources_, voiceId, &Source::voiceId);
    // Free sources carry the id 0, so the search alone would find one of them for it.
    return voiceId != 0 && found != sources_.end() ? &*found : nullptr;
}

unsigned SoundDevice::bufferOf(const Ref<Sound>& sound) {
    // A new entry starts as 0, which OpenAL never gives to a generated buffer; the reference
    // stores the new name in the map.
    ALuint& buffer = buffers_[sound];
    if (buffer != 0) return buffer;
    alGenBuffers(1, &buffer);
    const std::span<const int16_t> samples = sound->samples();
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 sound->sampleRate());
    return buffer;
}

}  // namespace platform
