#pragma once

#include <map>
#include <string>

#include "Game.h"

namespace platform {
class Sound;
}

namespace GameWorld::GameScripts::Manager {

enum class SoundType { Effect = 0, Music = 1 };

/// Interface sounds and the background music, and the player's two switches (read them from `audio()`).
/// Names are those of the items of the package "UIAudios"; an unknown one is ignored.
class SoundManager {
public:
    /// Sets the switches from the preferences.
    static void init();

    /// Music loops, in place of the music before it. An effect plays once, whatever `loop` says.
    static void play(const std::string& str, SoundType type = SoundType::Effect, bool loop = false);

    /// Silences the whole channel of `type`, if `str` (with `isall`, any clip of that type) has ever been played.
    static void stop(const std::string& str, SoundType type = SoundType::Effect, bool isall = false);

    /// Stores a switch. Turning the music on does not start it.
    static void setAudioState(SoundType type, bool open);

    /// Empty when the package is not loaded or has no such sound.
    static Ref<Sound> findClip(const std::string& name);

private:
    struct Clip {
        Ref<Sound> sound;
        SoundType key;  ///< What it was first played as.
    };

    static std::map<std::string, Clip>& _sounds();
};

}  // namespace GameWorld::GameScripts::Manager
