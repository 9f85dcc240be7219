/*
 * Checks the two ways of playing sound: SoundManager with its one effect channel and one music
 * channel, and NewSoundManager, which gives each world sound an id and a source of its own. They
 * share the stored switches, though not in the same way. Sources are reused, so the tests keep ids
 * and look up the source behind them.
 */
#include <gtest/gtest.h>

#include "frame/sound/NewSoundManager.h"
#include "frame/sound/SoundManager.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Package.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

class Sounds : public testing::Test {
protected:
    Sounds() { ui::loadPackage("UIAudios"); }

    support::Driver driver{{.scene = support::kEmptyScene}};
    NewSoundManager& world = NewSoundManager::Instance();
};

TEST_F(Sounds, StoppingOneEffectStopsThemAllButNotTheMusic) {
    SoundManager::play("Music_Bgm", SoundType::Music);
    SoundManager::play("Audio_Success");
    SoundManager::play("NoSuchSound");
    // Audio_Ding has not been played yet, so this stops nothing. Once it has been, stopping it
    // also silences Audio_Success.
    SoundManager::stop("Audio_Ding");
    EXPECT_TRUE(audio().effects().isPlaying());
    SoundManager::play("Audio_Ding");
    SoundManager::stop("Audio_Ding");
    EXPECT_FALSE(audio().effects().isPlaying());
    EXPECT_TRUE(audio().music().isPlaying());
}

TEST_F(Sounds, TheSwitchesAreStoredAndTheWorldFollowsTheMusicSwitch) {
    SoundManager::setAudioState(SoundType::Effect, false);
    SoundManager::play("Audio_Ding");
    EXPECT_FALSE(audio().effects().isPlaying());
    EXPECT_GT(world.playSound("Audio_Ding"), 0);

    SoundManager::play("Music_Bgm", SoundType::Music);
    SoundManager::setAudioState(SoundType::Music, false);
    EXPECT_FALSE(audio().music().isPlaying());
    EXPECT_EQ(world.playSound("Audio_Ding"), NewSoundManager::kNoSound);
    EXPECT_EQ(preferences().getInt("_music", 1), 0);

    // Sets both flags against the stored values, so that only a real reload in init() can turn
    // them off again.
    audio().isMusicOn = audio().isSoundOn = true;
    SoundManager::init();
    EXPECT_FALSE(audio().isMusicOn || audio().isSoundOn);
}

TEST_F(Sounds, NothingOfAnOldSoundReachesTheNextOnItsSource) {
    const int old = world.playSound("Audio_Ding");
    const SoundChannel* source = world.sourceOf(old);
    // The fade, the pause and the immediate stop all hit the same sound, and each could leave
    // something behind on its source.
    world.stop(old, StopMode::Fade, 0.2f);
    world.pause(old);
    world.stop(old);

    const int next = world.playSound("Helicopter_Fly5", 0.8f, true);
    // The old id no longer owns the source, so stopping it must not touch the new sound. The 3
    // seconds outlast the 0.2 second fade, which would have lowered the volume.
    world.stop(old);
    driver.stepSeconds(3);
    ASSERT_EQ(world.sourceOf(next), source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.8f);
}

TEST_F(Sounds, WorldSoundsPauseFadeAndGoBackToAPoolOfFive) {
    const int rotor = world.playSound("Helicopter_Fly5", 1, true);
    // Six dings and the looping rotor need seven sources. The six come back when the dings end,
    // and five are kept.
    for (int i = 0; i < 6; ++i) world.playSound("Audio_Ding");
    world.pauseAll();
    EXPECT_FALSE(world.sourceOf(rotor)->isPlaying());
    world.unPauseAll();
    driver.stepSeconds(3);
    EXPECT_EQ(world.idleSourceCount(), 5);

    world.stop(rotor, StopMode::Fade);
    driver.stepSeconds(0.6f);
    // The default fade takes about a second: after 0.6 seconds the rotor is quieter but still
    // playing, and after 1.3 its source is gone.
    EXPECT_TRUE(world.sourceOf(rotor)->isPlaying());
    EXPECT_LT(world.sourceOf(rotor)->volume(), 0.6f);
    driver.stepSeconds(0.7f);
    EXPECT_EQ(world.sourceOf(rotor), nullptr);
}

}  // namespace
}  // namespace GameWorld
