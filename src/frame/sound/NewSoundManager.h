#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "Game.h"
#include "platform/audio/Audio.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace GameWorld::GameScripts::Manager {

enum class StopMode { AtOnce = 0, Fade = 1 };

/// The sounds of the world, each with an id by which it can be paused, faded or stopped. They all follow the music
/// switch. An id is never used twice, and one whose sound is over is ignored.
class NewSoundManager final : public platform::Component {
public:
    static constexpr int kNoSound = -1;
    /// The id of this manager's own music channel.
    static constexpr int kBackMusic = 0;
    static constexpr float kFadeSeconds = 1.2f;
    /// The most idle sources that are kept for reuse.
    static constexpr int MaxPoolAudioNum = 5;

    static NewSoundManager& Instance();

    /// The sound's id; `kNoSound` while the music is off, and for an unknown name.
    int playSound(const std::string& name, float volume = 1, bool isloop = false, float pitch = 1);
    void playBackMusic(const std::string& name, float volume = 1, bool isloop = true, float pitch = 1);

    void pause(int soundGid);
    void unPause(int soundGid);
    /// Every sound in progress, looping or not; the music channel is left alone.
    void pauseAll(bool stopUnLoop = false);
    void unPauseAll();

    void stop(int soundGid, StopMode mode = StopMode::AtOnce, float dur = kFadeSeconds);

    /// The channel that plays an id, or null.
    SoundChannel* sourceOf(int soundGid) const;
    int idleSourceCount() const { return countOf(poolAudioSources); }

private:
    /// A sound in progress. It owns its fade and its pending release, so both end with it.
    struct AudioSourceItem : Tracked {
        std::unique_ptr<SoundChannel> audioSource;
    };

    void onCreated() override;

    std::unique_ptr<SoundChannel> takeSource();
    Routine releaseAfter(int soundGid, float seconds);
    void remove_source(int soundGid);

    static inline Handle<NewSoundManager> _Instance;
    static inline int _soundGid = 0;  ///< The last id given out.

    std::map<int, AudioSourceItem> playingAudioSources;
    std::deque<std::unique_ptr<SoundChannel>> poolAudioSources;
    std::unique_ptr<SoundChannel> _backMusicAudioSource;
};

}  // namespace GameWorld::GameScripts::Manager
