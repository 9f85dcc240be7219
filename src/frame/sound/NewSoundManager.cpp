/*
 * Plays each sound on a channel of its own, taken from a small pool, and music on a separate
 * channel. A sound's channel is filed under a new id, and pausing, resuming and stopping find it
 * again through sourceOf. A sound that does not loop is released by a timed routine, while a
 * looping one waits for stop; both end in remove_source, which puts the channel back into the pool
 * if there is room.
 */
#include "frame/sound/NewSoundManager.h"

#include "frame/helpers/Persistence.h"
#include "frame/sound/SoundManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Tweens.h"

namespace GameWorld::GameScripts::Manager {
namespace {

Ref<Sound> audibleClip(const std::string& name) {
    return audio().isMusicOn ? SoundManager::findClip(name) : nullptr;
}

// Sets pitch, looping and volume on each use, since a reused channel has been set up for the sound
// before.
void playOn(SoundChannel& source, const Ref<Sound>& clip, float volume, bool isLooping, float pitch) {
    source.setPitch(pitch);
    source.setLooping(isLooping);
    source.setVolume(volume);
    source.setSound(clip);
    source.play();
}

}  // namespace

REGISTER_COMPONENT(NewSoundManager);

NewSoundManager& NewSoundManager::Instance() {
    // One that a scene places has already registered itself.
    return _Instance ? *_Instance : Node::create("NewSoundManager").addComponent<NewSoundManager>();
}

void NewSoundManager::onCreated() {
    if (_Instance) {
        // A second instance takes its whole node with it and returns before it can replace the
        // first.
        node().destroy();
        return;
    }
    _Instance = this;
    keepAcrossScenes(node());
}

int NewSoundManager::playSound(const std::string& name, float volume, bool isloop, float pitch) {
    const Ref<Sound> clip = audibleClip(name);
    if (!clip) return kNoSound;

    // Counting up before use makes the first id 1, so kBackMusic, which is 0, never names a sound
    // in the map.
    const int soundGid = ++_soundGid;
    AudioSourceItem& playing = playingAudioSources[soundGid];
    playing.audioSource = takeSource();
    playOn(*playing.audioSource, clip, volume, isloop, pitch);
    // The wait is the clip's length times the time scale at the start: a clip of 4 seconds at a
    // scale of 0.5 waits for 2.
    if (!isloop) routines().start(playing, releaseAfter(soundGid, clip->length() * clocks().timeScale()));
    return soundGid;
}

void NewSoundManager::playBackMusic(const std::string& name, float volume, bool isloop, float pitch) {
    const Ref<Sound> clip = audibleClip(name);
    if (!clip) return;
    if (!_backMusicAudioSource) _backMusicAudioSource = std::make_unique<SoundChannel>();
    playOn(*_backMusicAudioSource, clip, volume, isloop, pitch);
}

void NewSoundManager::pause(int soundGid) {
    if (SoundChannel* source = sourceOf(soundGid)) source->pause();
}

void NewSoundManager::unPause(int soundGid) {
    SoundChannel* source = sourceOf(soundGid);
    if (source && audio().isMusicOn) source->resume();
}

void NewSoundManager::pauseAll(bool /*stopUnLoop*/) {
    for (const auto& [soundGid, playing] : playingAudioSources) playing.audioSource->pause();
}

void NewSoundManager::unPauseAll() {
    for (const auto& [soundGid, playing] : playingAudioSources) playing.audioSource->resume();
}

void NewSoundManager::stop(int soundGid, StopMode mode, float dur) {
    SoundChannel* source = sourceOf(soundGid);
    if (!source) return;
    // The music channel has no entry in the map and is kept for the next playBackMusic, so it is
    // stopped in place and at once, whatever the mode.
    if (soundGid == kBackMusic) {
        source->stop();
    } else if (mode == StopMode::Fade) {
        // The entry stays in the map until the fade is complete, so the id can still be paused or
        // stopped meanwhile.
        const AudioSourceItem& playing = playingAudioSources.at(soundGid);
        tweens()
            .value(playing, source->volume(), 0.0f, dur, [source](float volume) { source->setVolume(volume); })
            .onComplete(this, [this, soundGid] { remove_source(soundGid); });
    } else {
        remove_source(soundGid);
    }
}

SoundChannel* NewSoundManager::sourceOf(int soundGid) const {
    if (soundGid == kBackMusic) return _backMusicAudioSource.get();
    const auto found = playingAudioSources.find(soundGid);
    return found != playingAudioSources.end() ? found->second.audioSource.get() : nullptr;
}

std::unique_ptr<SoundChannel> NewSoundManager::takeSource() {
    if (poolAudioSources.empty()) return std::make_unique<SoundChannel>();
    std::unique_ptr<SoundChannel> source = std::move(poolAudioSources.front());
    poolAudioSources.pop_front();
    return source;
}

Routine NewSoundManager::releaseAfter(int soundGid, float seconds) {
    co_yield WaitSeconds{seconds};
    remove_source(soundGid);
}

void NewSoundManager::remove_source(int soundGid) {
    // Taking the entry out first makes a second release of the same id do nothing. A source that
    // finds five idle ones in the pool is not moved, and is destroyed with the entry on return.
    const auto entry = playingAudioSources.extract(soundGid);
    if (!entry) return;
    std::unique_ptr<SoundChannel>& source = entry.mapped().audioSource;
    source->stop();
    if (idleSourceCount() < MaxPoolAudioNum) poolAudioSources.push_back(std::move(source));
}

}  // namespace GameWorld::GameScripts::Manager
