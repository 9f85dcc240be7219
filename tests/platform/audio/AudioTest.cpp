/*
 * Runs sounds through the shared audio() object and checks three things: when channels report that
 * they are playing, what reaches a device, and what the sound assets hold. Playback is driven by
 * frames that pass a chosen amount of time, so ends and loops can be predicted. The device test
 * instead sleeps in real time and polls a recording until it is loud enough. The last test
 * measures every sound under one address prefix.
 */
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clocks.h"
#include "platform/host/Frame.h"
#include "support/TestFolder.h"

namespace {

using namespace platform;

Ref<Sound> soundNamed(const std::string& name) {
    return assets().get<Sound>("Audio/" + name + ".wav");
}

// Time passes only through frames of 10 ms, and the summed float may be off by a frame, so callers
// leave a margin around the moment they test.
void wait(float seconds) {
    constexpr float kFrame = 0.01f;
    for (float passed = 0; passed < seconds; passed += kFrame) runFrame(kFrame, nullptr);
}

// Each sample is widened to int before abs, so -32768 gives 32768 instead of overflowing 16 bits.
int peakOf(std::span<const int16_t> samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Audio, ASourceKeepsRealTimeThroughPitchPausesAndTheBackground) {
    // With scaled time standing still, the sound can only advance by real time.
    clocks().setTimeScale(0);
    SoundChannel source;
    source.setSound(soundNamed("Helicopter_Fly5"));
    source.setPitch(source.sound()->length());  // So that it lasts one second.
    source.play();
    wait(0.5f);

    source.pause();
    wait(2);
    EXPECT_FALSE(source.isPlaying());
    source.resume();
    audio().setSuspended(true);
    wait(2);
    audio().setSuspended(false);
    // Only 0.5 + 0.4 = 0.9 s of the one second have been played here; the two seconds paused and
    // the two suspended must not count. The next 0.2 s pass the end.
    wait(0.4f);
    EXPECT_TRUE(source.isPlaying());
    wait(0.2f);
    EXPECT_FALSE(source.isPlaying());

    source.setLooping(true);
    source.play();
    wait(3);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST(Audio, EffectsOverlapAndNeverLoopWhileMusicDoes) {
    // Asks the effects channel to loop, which playEffect has to override for the effects to fall
    // silent below.
    audio().effects().setLooping(true);
    audio().playMusic(soundNamed("Audio_Ding"));
    audio().playEffect(soundNamed("Explosion"));
    audio().playEffect(soundNamed("Audio_Tick"));
    wait(0.5f);
    EXPECT_TRUE(audio().effects().isPlaying());
    wait(3);
    EXPECT_FALSE(audio().effects().isPlaying());
    EXPECT_TRUE(audio().music().isPlaying());

    // Sounds refused by the switches must not enter the history, so it still ends with the tick.
    audio().isSoundOn = audio().isMusicOn = false;
    audio().playEffect(soundNamed("Explosion"));
    audio().playMusic(soundNamed("Music_Bgm"));
    EXPECT_THAT(audio().history(), testing::ElementsAre("Audio_Ding", "Explosion", "Audio_Tick"));
}

// The sound library can be told to play into a file.
TEST(Audio, ReachesTheDevice) {
    const Path recording = support::testFolder() / "recording.raw";
    const Path configuration = support::testFolder() / "sound.conf";
    ASSERT_TRUE(Files::writeText(configuration, "sample-type=int16\n[wave]\nfile=" + recording.string()));
    // The sound library takes its driver and output file from these variables, so they must be set
    // before the device opens.
    setenv("ALSOFT_CONF", configuration.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    ASSERT_TRUE(audio().openDevice());

    audio().playMusic(soundNamed("Helicopter_Fly5"));
    // Keeps the wave header out of the peak, as its bytes read as samples could look loud.
    constexpr size_t kHeaderRoom = 128;
    constexpr int kAudible = 2000;
    int peak = 0;
    // Waits up to 500 x 20 ms = 10 s, but stops at the first loud sample. A file that is missing
    // or still short counts as not yet written.
    for (int tries = 0; tries < 500 && peak < kAudible; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const Bytes bytes = Files::read(recording, support::kAnySize).value_or(Bytes());
        if (bytes.size() <= kHeaderRoom) continue;
        peak = peakOf({reinterpret_cast<const int16_t*>(&bytes[kHeaderRoom]), (bytes.size() - kHeaderRoom) / 2});
    }
    audio().closeDevice();
    EXPECT_GE(peak, kAudible);
}

TEST(Audio, PlaysSilentlyWithoutADevice) {
    setenv("ALSOFT_DRIVERS", "none", 1);
    EXPECT_FALSE(audio().openDevice());
    audio().playEffect(soundNamed("Explosion"));
    EXPECT_TRUE(audio().effects().isPlaying());
}

TEST(Sounds, AreAudibleUnclippedOfSensibleLengthAndFreeOfClicksAtTheirEnds) {
    const std::vector<std::string> addresses = assets().addresses("Audio/");
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        const Ref<Sound> sound = assets().get<Sound>(address);
        const std::span<const int16_t> samples = sound->samples();
        EXPECT_GT(peakOf(samples), INT16_MAX / 20);
        EXPECT_LT(peakOf(samples), INT16_MAX * 0.9);
        EXPECT_GT(sound->length(), 0.02f);
        EXPECT_LT(sound->length(), sound->name().starts_with("Music_") ? 90 : 6);
        // A jump of 1092 or more between the last sample and the first would click when the sound
        // loops.
        EXPECT_LT(std::abs(samples.front() - samples.back()), INT16_MAX / 30);
    }
}

}  // namespace
