/*
 * Queues touches, text and keys as a system would between two frames, then checks how beginFrame
 * hands them out. The rule behind all tests is that a frame shows a finger in one phase only, so
 * events that would hide each other are spread over several frames in their order.
 */
#include <gmock/gmock.h>

#include "platform/host/Input.h"

namespace platform {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

/// Plays the queue out, and answers the phase of the oldest finger in each frame.
std::vector<TouchPhase> playOut(Input& input, int mostFrames = 10) {
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < mostFrames; ++frame) {
        input.beginFrame();
        // Frames without a finger add nothing, so the list tells phases and not how many frames
        // passed.
        if (!input.touches().empty()) phases.push_back(input.touches().front().phase);
    }
    return phases;
}

TEST(Input, TwoQuickTapsBetweenFramesAreBothSeenWhole) {
    Input input;
    for (const TouchPhase phase : {Began, Ended, Began, Moved, Ended}) {
        input.queueTouch(0, phase, phase == Began ? Vec2(5, 5) : Vec2(9, 9));
    }
    EXPECT_THAT(playOut(input), ElementsAre(Began, Ended, Began, Moved, Ended));
}

TEST(Input, MovesWithinAFrameAddUpAndEachFingerHasItsOwn) {
    Input input;
    input.queueTouch(0, Began, {10, 10});
    input.queueTouch(1, Began, {90, 90});
    input.queueTouch(0, Moved, {12, 10});
    input.queueTouch(0, Moved, {15, 6});
    // Both fingers may begin in the same frame, but the moves of finger 0 must wait, or its Began
    // would be lost.
    input.beginFrame();
    EXPECT_EQ(input.pointerPosition(), Vec2(10, 10));

    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    // The two moves merge into one from (10, 10) to (15, 6).
    EXPECT_EQ(input.pointerDelta(), Vec2(5, -4));
    EXPECT_EQ(input.touches()[1].phase, Stationary);

    input.beginFrame();
    EXPECT_EQ(input.touches()[0].phase, Stationary);
    EXPECT_EQ(input.pointerDelta(), Vec2(0, 0));
}

TEST(Input, ACancelledFingerNeverEnds) {
    Input input;
    input.queueTouch(0, Began, {1, 1});
    input.queueCancelAll();
    input.queueTouch(0, Moved, {2, 2});
    input.queueTouch(0, Ended, {2, 2});
    // After the cancel, the late move and end of the same finger are dropped; an end here would
    // look like a tap.
    EXPECT_THAT(playOut(input), ElementsAre(Began, Cancelled));
}

TEST(Input, TextAndKeysKeepTheirOrder) {
    Input input;
    input.queueText("a");
    input.queueText("b");
    input.queueKey(Key::Backspace);
    input.queueKey(Key::Backspace);
    input.queueText("c");

    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        input.beginFrame();
        seen += input.typedText() + (input.wasPressed(Key::Backspace) ? "<" : "") + "|";
    }
    // Both texts fit into one frame. Each Backspace needs its own, since wasPressed can tell only
    // one press a frame, and the c waits behind them so that it is not deleted.
    EXPECT_EQ(seen, "ab|<|<|c||");
}

}  // namespace
}  // namespace platform
