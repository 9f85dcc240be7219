#pragma once

#include <deque>
#include <memory>

#include "platform/audio/Sound.h"

namespace platform {

class SoundDevice;

/// Plays one sound at a time, and any number of one-shots over it. It keeps real time whatever the time scale is, and
/// behaves the same with and without a sound device. Sounds have no place: they are equally loud everywhere.
class SoundChannel {
public:
    SoundChannel();
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    /// What the next `play` starts.
    const Ref<Sound>& sound() const { return sound_; }
    void setSound(Ref<Sound> sound) { sound_ = std::move(sound); }

    /// From 0 to 1. Like the pitch and the loop flag, it also changes what is already playing.
    float volume() const { return volume_; }
    void setVolume(float volume);
    /// The speed of playing: 2 is an octave higher and half as long.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    /// One-shots never loop.
    bool isLooping() const { return isLooping_; }
    void setLooping(bool looping);

    /// Starts the channel's sound from its beginning. Does nothing without one.
    void play();
    /// Plays another sound once, over whatever is playing, at `volume` times the channel's.
    void playOnce(const Ref<Sound>& sound, float volume = 1);

    /// These take the one-shots along.
    void pause();
    void resume();
    void stop();

    /// Whether anything of it can be heard now.
    bool isPlaying() const { return !isPaused_ && !voices_.empty(); }

private:
    friend class Audio;

    struct Voice {
        Ref<Sound> sound;
        bool isOneShot = false;
        float volume = 1;
        float position = 0;
        int deviceId = 0;
    };

    void start(Voice voice);
    void stopVoice(std::vector<Voice>::iterator voice);
    void advance(float seconds);
    void refreshDevice() const;
    bool loops(const Voice& voice) const { return isLooping_ && !voice.isOneShot; }

    Ref<Sound> sound_;
    float volume_ = 1;
    float pitch_ = 1;
    bool isLooping_ = false;
    bool isPaused_ = false;
    std::vector<Voice> voices_;
};

/// The sound of the run: the two channels of the interface with their switches, and the device under all channels.
class Audio {
public:
    Audio();
    ~Audio();

    /// The player's switches. They keep `playEffect` and `playMusic` from starting anything, and stop nothing.
    bool isSoundOn = true;
    bool isMusicOn = true;
    /// The volume of `playEffect`. Neither call plays anything while it is 0 or less.
    float volume = 1;

    SoundChannel& effects();
    SoundChannel& music();

    /// A one-shot on the effects channel.
    void playEffect(const Ref<Sound>& sound);
    /// Loops on the music channel, in place of what played there.
    void playMusic(const Ref<Sound>& sound);

    /// The names of the last few hundred sounds that any channel started, oldest first.
    const std::deque<std::string>& history() const { return history_; }
    int timesPlayed(std::string_view name) const;
    void clearHistory() { history_.clear(); }

    /// For the host. Until a device is open, and when there is none (the answer is false), everything plays silently.
    bool openDevice();
    void closeDevice();
    /// For the host: holds every channel where it is while the program is in the background.
    void setSuspended(bool suspended);

    /// Called by the frame.
    void update(float realDelta);

private:
    friend class SoundChannel;

    void remember(const Sound& sound);

    std::vector<SoundChannel*> channels_;
    std::unique_ptr<SoundChannel> effects_;
    std::unique_ptr<SoundChannel> music_;
    std::unique_ptr<SoundDevice> device_;
    std::deque<std::string> history_;
    bool isSuspended_ = false;
};

Audio& audio();

}  // namespace platform
