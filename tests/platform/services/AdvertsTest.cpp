/*
 * A rewarded advert is played through a simulated driver, and the order of its callbacks is
 * compared with what the player did. The fixture's record makes one callback per event, which
 * appends a name to events and checks that it runs off the main thread. Tests load the advert
 * first, then show it and step time or send touches and back keys.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/services/AdvertCard.h"
#include "platform/services/Adverts.h"
#include "support/Driver.h"

namespace platform {
namespace {

using namespace support;
using testing::ElementsAre;

class RewardedVideo : public testing::Test {
protected:
    std::function<void()> record(const char* name) {
        // The thread id is taken while the fixture is built, on the test's thread, and compared
        // later when the event arrives.
        return [this, name, mainThread = std::this_thread::get_id()] {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            events.emplace_back(name);
        };
    }

    void load() {
        ad->load();
        driver.stepSeconds(1);
    }

    // Declared before driver and ad, so it outlives both: the callbacks write to it through this.
    std::vector<std::string> events;
    Driver driver{{.scene = kEmptyScene}};
    Ref<RewardedAd> ad =
        makeRef<RewardedAd>("unit", RewardedAdEvents{record("loaded"), record("failedToLoad"), record("opening"),
                                                     record("failedToShow"), record("earned"), record("closed")});
};

TEST_F(RewardedVideo, WatchedToItsEndEarnsBeforeClosingEvenWithTheGamePausedAndTheAdDropped) {
    load();
    clocks().setTimeScale(0);
    ad->show();
    // The test gives up its only reference while the video runs, yet the remaining events must
    // still arrive.
    ad = nullptr;
    driver.background();
    driver.foreground(60);
    // Stops 0.1 seconds short of the end, which shows that neither the pause nor the time in the
    // background counted towards the reward.
    driver.stepSeconds(Adverts::kVideoSeconds - 0.1f);
    EXPECT_THAT(events, ElementsAre("loaded", "opening"));

    driver.stepSeconds(2 * Adverts::kVideoSeconds);
    EXPECT_THAT(events, ElementsAre("loaded", "opening", "earned", "closed"));
}

// As the game's own advert does: the close waits three seconds, then asks, and the countdown waits for the answer.
TEST_F(RewardedVideo, TakesAllInputAsksBeforeAnEarlyCloseAndEarnsNothingWhenLeft) {
    load();
    ad->show();
    driver.press({20, 20});
    EXPECT_TRUE(input().touches().empty());
    driver.release();
    // Both ways of closing, the button and then the back key, are tried before the wait is over.
    for (const bool isBack : {false, true}) {
        if (isBack)
            driver.back();
        else
            driver.tap(AdvertCard::closeButtonCenter());
        EXPECT_FALSE(adverts().isAsking()) << "too soon to close";
    }

    driver.stepSeconds(3);
    driver.tap(AdvertCard::closeButtonCenter());
    EXPECT_TRUE(input().touches().empty());
    ASSERT_TRUE(adverts().isAsking());
    driver.stepSeconds(2 * Adverts::kVideoSeconds);
    EXPECT_THAT(events, ElementsAre("loaded", "opening")) << "the video waits while it asks";

    driver.tap(AdvertCard::stayButtonCenter());
    EXPECT_FALSE(adverts().isAsking());
    driver.back();
    // The advert uses up the back key, so the game underneath does not see it.
    EXPECT_FALSE(input().wasPressed(Key::Back));
    EXPECT_TRUE(adverts().isAsking());
    driver.back();
    EXPECT_FALSE(adverts().isAsking()) << "the back key on the question stays";
    EXPECT_TRUE(adverts().isShowing());

    driver.tap(AdvertCard::closeButtonCenter());
    driver.tap(AdvertCard::leaveButtonCenter());
    EXPECT_FALSE(adverts().isShowing());
    EXPECT_THAT(events, ElementsAre("loaded", "opening", "closed"));
}

TEST_F(RewardedVideo, FailsWhenToldToOrWhenNotLoaded) {
    adverts().failsToLoad = true;
    load();
    // Nothing was loaded, so showing fails even though failsToShow is not yet set.
    ad->show();
    adverts().failsToLoad = false;
    adverts().failsToShow = true;
    load();
    ad->show();
    // The last failure is not reported inside show, so one more step is needed before events is
    // read.
    driver.step();
    EXPECT_THAT(events, ElementsAre("failedToLoad", "failedToShow", "loaded", "failedToShow"));
    EXPECT_FALSE(adverts().isShowing());
}

}  // namespace
}  // namespace platform
