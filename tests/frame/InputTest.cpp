/*
 * Plays touches through the Driver and checks which gestures InputManager reports for them. The
 * fixture runs InputManager::Update every frame and subscribes to six gestures, each of which
 * appends its word to one shared string. A test touches the screen, lets frames pass and compares
 * heard(), which also empties the string for the next step.
 */
#include <gtest/gtest.h>

#include "frame/input/InputManager.h"
#include "platform/core/Timers.h"
#include "platform/scene/Node.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

constexpr Vec2 kSpot{100, 200};

class Gestures : public testing::Test {
protected:
    Gestures() {
        timers().everyFrame(&InputManager::Update);
        listen(InputManager::Down, "down");
        listen(InputManager::Up, "up");
        listen(InputManager::Click, "click");
        listen(InputManager::DoubleClick, "double");
        listen(InputManager::Holding, "hold");
        listen(InputManager::Sliding, "slide");
        driver.stepSeconds(1);
    }

    void listen(InputManager::Gesture& gesture, const std::string& name) {
        gesture.add(forever, [=, this](const InputManager::Records& records) {
            // A record with Stay set turns the word into its lasting form, hence "holding" and the
            // odd "slideing". A word equal to the last one is dropped, so a gesture that fires on
            // many frames shows up once.
            const std::string word = name + (records[0].Stay ? "ing " : " ");
            if (!heard_.ends_with(" " + word)) heard_ += word;
        });
    }

    /// The events since the last call, without repeats.
    std::string heard() {
        const std::string words = std::exchange(heard_, "");
        // Cuts the trailing space. For an empty string size() - 1 wraps to the largest size_t, and
        // substr then returns the empty string.
        return words.substr(0, words.size() - 1);
    }

    support::Driver driver{{.scene = support::kEmptyScene}};

private:
    std::string heard_;
};

TEST_F(Gestures, QuickTapsAreAClickAndThenDoubleClicks) {
    int multiClickFrames = 0;
    InputManager::MultiClick.add(forever, [&] { ++multiClickFrames; });
    for (const char* expected : {"down up click", "down up double", "down up double"}) {
        driver.tap(kSpot);
        driver.stepSeconds(0.25f);
        EXPECT_EQ(heard(), expected);
    }
    // MultiClick fires on many frames, not once per tap, so its count is checked with a tolerance
    // of one frame.
    EXPECT_NEAR(multiClickFrames, 18, 1);
}

TEST_F(Gestures, AHoldCanBecomeASlideButASlowMoveNeverDoes) {
    driver.press(kSpot);
    driver.step(10);
    driver.move(kSpot + Vec2{100, 0});
    driver.step();
    driver.release();
    EXPECT_EQ(heard(), "down hold holding slide slideing up");

    // This covers about 806 units, eight times the move that slid above, but spreads them over
    // many frames, so it stays a hold.
    driver.drag(kSpot, {500, 900}, 2);
    EXPECT_EQ(heard(), "down hold holding up");
}

TEST_F(Gestures, EdgesCancellationsSelectorsAndTheSwitchLeaveEventsOut) {
    driver.tap({540, 200});
    EXPECT_EQ(heard(), "up");

    driver.press(kSpot, 1);
    input().queueCancelAll();
    driver.step(2);
    EXPECT_EQ(heard(), "down");

    const Handle<Node> left = Node::create("Left");
    // The start at x = 100 still picks the node and the end at x = 110 picks nothing, so press and
    // release disagree and no click follows.
    InputManager::SetPickSelector([=](Vec3 point) { return point.x <= kSpot.x ? left : nullptr; });
    driver.drag(kSpot, kSpot + Vec2{10, 0}, 0.05f);
    EXPECT_EQ(heard(), "down up");

    // Comes last because nothing in this test turns input on again.
    InputManager::EnableInput = false;
    driver.tap(kSpot);
    EXPECT_EQ(heard(), "");
}

}  // namespace
}  // namespace GameWorld
