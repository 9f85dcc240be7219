/*
 * Plays named clips on one channel for effects and one for music, and keeps the player's two
 * switches in step with the preferences. A clip is looked up on its first play and remembered with
 * its type, and stop works from that memory alone. Switching a type off also stops its channel.
 */
#include "frame/sound/SoundManager.h"

#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/core/Lasting.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Package.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr std::string_view kMusicPreference = "_music";
constexpr std::string_view kSoundPreference = "_sound";

void stopChannel(SoundType type, const Ref<Sound>& sound) {
    SoundChannel& channel = type == SoundType::Effect ? audio().effects() : audio().music();
    channel.setSound(sound);
    channel.stop();
}

}  // namespace

void SoundManager::init() {
    // A preference that was never stored reads as 1, so both switches start on; a stored value
    // other than 1 means off.
    audio().isMusicOn = preferences().getInt(kMusicPreference, 1) == 1;
    audio().isSoundOn = preferences().getInt(kSoundPreference, 1) == 1;
}

void SoundManager::play(const std::string& str, SoundType type, bool loop) {
    if (type == SoundType::Music && !audio().isMusicOn) return;
    if (!_sounds().contains(str)) {
        const Ref<Sound> found = findClip(str);
        // A failed lookup is not remembered, so the same name is tried again on the next call.
        if (!found) return;
        _sounds()[str] = {found, type};
    }
    const Ref<Sound>& sound = _sounds().at(str).sound;
    if (type != SoundType::Effect) {
        audio().playMusic(sound);
        return;
    }
    audio().effects().setLooping(loop);
    audio().playEffect(sound);
}

void SoundManager::stop(const std::string& str, SoundType type, bool isall) {
    for (const auto& [name, clip] : _sounds()) {
        // By name, the caller's type picks the channel, even if the clip was first played as the
        // other type.
        if (isall ? clip.key == type : name == str) stopChannel(type, clip.sound);
    }
}

void SoundManager::setAudioState(SoundType type, bool open) {
    const bool isEffect = type == SoundType::Effect;
    bool& isOn = isEffect ? audio().isSoundOn : audio().isMusicOn;
    if (isOn != open) {
        isOn = open;
        preferences().setInt(isEffect ? kSoundPreference : kMusicPreference, open ? 1 : 0);
    }
    // This runs even when the switch was already off. With isall the clips are matched by type,
    // not by name.
    if (!open) stop("", type, true);
}

Ref<Sound> SoundManager::findClip(const std::string& name) {
    const ui::Item* item = ui::findItem("ui://UIAudios/" + name);
    if (!item || item->kind() != ui::Item::Kind::Sound) return nullptr;
    return assets().get<Sound>(item->soundAddress());
}

std::map<std::string, SoundManager::Clip>& SoundManager::_sounds() {
    return lasting<std::map<std::string, Clip>>();
}

}  // namespace GameWorld::GameScripts::Manager
