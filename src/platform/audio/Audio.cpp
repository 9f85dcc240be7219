/*
 * Keeps the list of playing voices for each channel and moves them along by the clock of the
 * frame, with the device only following. That is why voices end at the same time whether or not a
 * device is open. Channels enlist themselves with the one `Audio` object, which passes time and
 * suspension on to them and holds the device and history that they share. Each change to a
 * channel's settings is pushed to the device through `refreshDevice`.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundDevice.h"
#include "platform/core/Lasting.h"

namespace platform {
namespace {

constexpr size_t kHistoryLength = 500;
constexpr float kMaxPitch = 8;
// A shower of coins asks for one sound dozens of times; more copies than this add only loudness.
constexpr int kMaxCopiesOfOneShot = 4;

// NaN is tested first because `std::clamp` would hand it through to the positions and the device.
float limited(float value, float most) {
    return std::isnan(value) ? 0 : std::clamp(value, 0.0f, most);
}

}  // namespace

SoundChannel::SoundChannel() {
    audio().channels_.push_back(this);
}

// Without the erase, `update` and `setSuspended` would go on to use a dead channel.
SoundChannel::~SoundChannel() {
    stop();
    std::erase(audio().channels_, this);
}

void SoundChannel::setVolume(float volume) {
    volume_ = limited(volume, 1);
    refreshDevice();
}

void SoundChannel::setPitch(float pitch) {
    pitch_ = limited(pitch, kMaxPitch);
    refreshDevice();
}

void SoundChannel::setLooping(bool looping) {
    isLooping_ = looping;
    refreshDevice();
}

// At most one voice is not a one-shot. It is replaced here, while the one-shots play on.
void SoundChannel::play() {
    if (!sound_) return;
    const auto previous = std::ranges::find(voices_, false, &Voice::isOneShot);
    if (previous != voices_.end()) stopVoice(previous);
    start({.sound = sound_});
}

void SoundChannel::playOnce(const Ref<Sound>& sound, float volume) {
    if (!sound) return;
    const auto isCopy = [&](const Voice& voice) { return voice.isOneShot && voice.sound == sound; };
    // New voices go to the end, so the first match is the oldest copy: a fifth request ends the
    // first and keeps four.
    if (std::ranges::count_if(voices_, isCopy) >= kMaxCopiesOfOneShot) stopVoice(std::ranges::find_if(voices_, isCopy));
    start({.sound = sound, .isOneShot = true, .volume = limited(volume, 1)});
}

void SoundChannel::pause() {
    isPaused_ = true;
    refreshDevice();
}

void SoundChannel::resume() {
    isPaused_ = false;
    refreshDevice();
}

void SoundChannel::stop() {
    while (!voices_.empty()) stopVoice(voices_.begin());
}

// The voice must be in the list before `resume`, whose refresh is what makes the prepared device
// voice sound. This also means that starting anything ends a pause of the whole channel.
void SoundChannel::start(Voice voice) {
    audio().remember(*voice.sound);
    if (audio().device_) voice.deviceId = audio().device_->prepare(voice.sound);
    voices_.push_back(std::move(voice));
    resume();
}

void SoundChannel::stopVoice(std::vector<Voice>::iterator voice) {
    if (audio().device_) audio().device_->stop(voice->deviceId);
    voices_.erase(voice);
}

// The device lags a little behind this clock, so a voice that ends is left to ring out there.
void SoundChannel::advance(float seconds) {
    if (isPaused_) return;
    for (Voice& voice : voices_) {
        voice.position += seconds * pitch_;
        // A loop keeps the remainder: at 2.5 seconds into a 2-second sound it goes on from 0.5,
        // and so is not erased below.
        if (loops(voice)) voice.position = std::fmod(voice.position, voice.sound->length());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.sound->length(); });
}

void SoundChannel::refreshDevice() const {
    if (!audio().device_) return;
    // At pitch 0 `advance` moves nothing, so the device is held as well.
    const bool isHeld = isPaused_ || pitch_ == 0 || audio().isSuspended_;
    for (const Voice& voice : voices_) {
        audio().device_->apply(voice.deviceId, {volume_ * voice.volume, pitch_, loops(voice), isHeld});
    }
}

Audio::Audio() = default;
Audio::~Audio() = default;

// A channel enlists with `audio()`, so these two cannot be made while that is still being constructed.
SoundChannel& Audio::effects() {
    if (!effects_) effects_ = std::make_unique<SoundChannel>();
    return *effects_;
}

SoundChannel& Audio::music() {
    if (!music_) music_ = std::make_unique<SoundChannel>();
    return *music_;
}

void Audio::playEffect(const Ref<Sound>& sound) {
    if (isSoundOn && volume > 0) effects().playOnce(sound, volume);
}

void Audio::playMusic(const Ref<Sound>& sound) {
    if (!isMusicOn || volume <= 0 || !sound) return;
    // This also ends one-shots on the music channel and frees their device voices before the new
    // one is prepared.
    music().stop();
    music().setLooping(true);
    music().setSound(sound);
    music().play();
}

int Audio::timesPlayed(std::string_view name) const {
    return static_cast<int>(std::ranges::count(history_, name));
}

// Voices that started without a device have the id 0 and stay silent to their end; only later ones
// are heard.
bool Audio::openDevice() {
    if (!device_) device_ = SoundDevice::open();
    return device_ != nullptr;
}

void Audio::closeDevice() {
    device_.reset();
}

void Audio::setSuspended(bool suspended) {
    isSuspended_ = suspended;
    for (const SoundChannel* channel : channels_) channel->refreshDevice();
}

void Audio::update(float realDelta) {
    if (isSuspended_) return;
    for (SoundChannel* channel : channels_) channel->advance(realDelta);
}

// The 501st sound pushes out the first, so `timesPlayed` counts only within the last 500.
void Audio::remember(const Sound& sound) {
    if (history_.size() == kHistoryLength) history_.pop_front();
    history_.push_back(sound.name());
}

Audio& audio() {
    return lasting<Audio>();
}

}  // namespace platform
