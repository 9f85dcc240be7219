/*
 * Checks how the game suits itself to the device: picture quality and resolution, the reminder
 * that stamina is full, and the camera shake with its vibration. The tests write the device, clock
 * and preference state that the managers work from, call them, and read back the screen, the
 * scheduled notifications or the played haptics. Those that need a running game build a Driver and
 * step it through start-up before they touch cameras or configuration.
 */
#include <gtest/gtest.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerData.h"
#include "fight/run/FightManager.h"
#include "frame/device/AndroidNotification.h"
#include "frame/device/ResolutionManager.h"
#include "frame/effects/ShakeCamera.h"
#include "frame/scenes/CameraManager.h"
#include "meta/DataManager.h"
#include "platform/core/Preferences.h"
#include "platform/host/Screen.h"
#include "platform/services/Device.h"
#include "platform/services/Notifications.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

using support::Driver;

constexpr int kStartUpFrames = 10;

TEST(Quality, IsLowForOldOrSmallDevices) {
    constexpr int64_t kYear2018 = 1514764800;
    // Both limits are inclusive: 4096 MB built in the first second of 2018 is High, and one
    // megabyte or one second less is Low. A build time of 0 is not taken as old.
    const std::tuple<int64_t, int, int> cases[] = {{kYear2018, 4096, Quality::High},
                                                   {kYear2018, 4095, Quality::Low},
                                                   {kYear2018 - 1, 8192, Quality::Low},
                                                   {0, 8192, Quality::High}};
    for (const auto& [built, megabytes, quality] : cases) {
        device().buildTimeMilliseconds = built * 1000;
        device().memoryMegabytes = megabytes;
        EXPECT_EQ(ResolutionManager::getPhoneQuality(), quality) << built << " " << megabytes;
    }
}

TEST(Quality, SetsTheResolution) {
    // Memory is set before the Driver exists, because start-up picks the quality from it: 2048 MB
    // gives Low, which scales 1080 x 2340 by 0.8 to 864 x 1872.
    device().memoryMegabytes = 2048;
    Driver driver({.size = {1080, 2340}});
    driver.step(kStartUpFrames);
    EXPECT_EQ(screen().pixels(), (PixelSize{864, 1872}));
    ResolutionManager::SetResolution(7);
    EXPECT_EQ(ResolutionManager::getWidth(), 972);
    ResolutionManager::setQuality(Quality::High);
    EXPECT_EQ(screen().height(), 2340);
    EXPECT_EQ(FightManager::qua_type, Quality::High);
    // Choosing a quality changes what the fight uses, but not what was measured from the device.
    EXPECT_EQ(ResolutionManager::systemQuality, Quality::Low);
}

TEST(StaminaNotification, FiresInTheDaytime) {
    constexpr float kHour = 3600;
    // 22:50 plus half an hour is 23:20, which is put off to 8:30 the next morning, while exactly
    // 23:00 still stands. 4:00 waits until 8:30 of the same day.
    const std::tuple<DateTime, float, DateTime> cases[] = {
        {{2024, 5, 15, 22, 50}, kHour / 2, {2024, 5, 16, 8, 30}},
        {{2024, 5, 15, 22, 0}, kHour, {2024, 5, 15, 23, 0}},
        {{2024, 5, 15, 3, 0}, kHour, {2024, 5, 15, 8, 30}},
        {{2024, 5, 15, 12, 0}, 48 * kHour, {2024, 5, 16, 8, 30}},
    };
    for (const auto& [now, delay, expected] : cases) {
        clocks().setWallClock(now.toSeconds(), 7200);
        EXPECT_EQ(AndroidNotification::getSendTime(delay), expected) << now.hour;
    }
}

TEST(StaminaNotification, IsCancelledOnReturnAndNotRepeatedTooSoon) {
    Driver driver;
    driver.step(kStartUpFrames);
    DataManager::player = makeRef<PlayerData>();
    const float secondsToFull = 2 * GlobalConfigManager::ChapterCfg2()->notifi->s_time;
    // Power goes back to 18 before every departure, so that the expected delay stays at two s_time
    // intervals.
    const auto leave = [&] {
        DataManager::player->power = 18;
        driver.background();
        return notifications().scheduled();
    };

    const auto first = leave();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].fireTime.toSeconds(), clocks().localSeconds() + roundToInt(secondsToFull));
    EXPECT_FALSE(first[0].title.empty());
    driver.foreground(10);
    EXPECT_TRUE(notifications().scheduled().empty());

    EXPECT_EQ(leave().size(), 1u);
    driver.foreground(secondsToFull + 300);
    EXPECT_TRUE(leave().empty());
}

TEST(Shake, MovesThePictureOnceASecondAndVibratesOnlyIfAllowed) {
    Driver driver;
    driver.step(kStartUpFrames);
    // The reference follows the live camera while steady is a copy, so comparing them shows
    // whether the picture is displaced right now.
    const Rect& viewport = CameraManager::MainCamera()->viewport;
    const Rect steady = viewport;
    const auto shakes = [&] {
        ShakeCamera::SetShakeCamera();
        driver.step(2);
        const bool hasMoved = viewport != steady;
        driver.stepSeconds(0.6f);
        EXPECT_EQ(viewport, steady);
        return hasMoved;
    };
    // Each call takes a little over 0.6 seconds. The second therefore starts within a second of
    // the first shake and is ignored, and the third starts late enough. With fight_shock at 0 that
    // one moves the picture without vibrating, which leaves one haptic in total.
    EXPECT_TRUE(shakes());
    EXPECT_FALSE(shakes());
    preferences().setInt("fight_shock", 0);
    EXPECT_TRUE(shakes());
    EXPECT_EQ(haptics().played().size(), 1u);
}

}  // namespace
}  // namespace GameWorld
