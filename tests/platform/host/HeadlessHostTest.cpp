/*
 * Runs the platform without a window through a Driver, which plays the part of the system by
 * pressing, sending the program to the background and restarting it. The checks cover what
 * components hear, which clocks move while the program is away, and what survives from one process
 * to the next.
 */
#include <gmock/gmock.h>

#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "support/Driver.h"
#include "support/Process.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;

// Lives outside the test because the last two entries arrive while the Driver is being destroyed.
std::vector<std::string> heard;

struct LifeRecorder : Component {
    void onAppPause(bool paused) override { heard.emplace_back(paused ? "away" : "back"); }
    void onAppQuit() override { heard.emplace_back("quit"); }
};

TEST(HeadlessHost, ClosingGoesToTheBackgroundFirstAndTimeAwayIsOnlyRealTime) {
    {
        Driver driver({.scene = kEmptyScene, .clock = {2024, 1, 31, 23, 30, 0}});
        Node::create("Recorder").addComponent<LifeRecorder>();
        driver.press({10, 10});
        driver.background();
        // Going to the background a second time must not be reported again, which is why only one
        // "away" comes before "back".
        driver.background();
        driver.foreground(3600);
        driver.step();

        ASSERT_EQ(input().touches().size(), 1u);
        EXPECT_EQ(input().touches()[0].phase, TouchPhase::Cancelled);
        // An hour away carries the wall clock from 23:30 over the end of the month, while the time
        // of the game grows only by the frames run.
        EXPECT_EQ(DateTime::fromSeconds(clocks().localSeconds()), (DateTime{2024, 2, 1, 0, 30, 0}));
        EXPECT_LT(clocks().time(), 0.1f);
    }
    EXPECT_THAT(heard, ElementsAre("away", "back", "away", "quit"));
}

TEST(HeadlessHost, ARestartFindsTheDataFolderAndRepeatsTheSeed) {
    // A process of its own gives the draw fresh global state; only the data folder carries its
    // result over to the second Driver.
    inOwnProcess([] {
        const Driver driver({.scene = kEmptyScene, .seed = 42});
        preferences().setInt("draw", rng().below(1, 1'000'000));
    });
    const Driver driver({.scene = kEmptyScene, .seed = 42});
    EXPECT_EQ(preferences().getInt("draw"), rng().below(1, 1'000'000));
}

TEST(HeadlessHost, ALowerResolutionKeepsItsShareWhenTheWindowChanges) {
    Driver driver({.scene = kEmptyScene, .size = {270, 480}});
    EXPECT_EQ(driver.picture().width, 270);
    screen().setResolution(216, 384);
    EXPECT_EQ(driver.picture().rgba.size(), 216u * 384 * 4);

    screen().setNativeResolution({540, 960});
    // 216 of 270 is a share of 0.8, and the new window of 540 x 960 keeps it as 432 x 768.
    EXPECT_EQ(screen().pixels(), (PixelSize{432, 768}));
}

}  // namespace
}  // namespace platform
