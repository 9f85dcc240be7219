/*
 * Steps the clock by hand and records in which frame each timer, tween and routine calls back.
 * Counter notes the frame number of every call, so an expected list such as 1, 3, 7 states the
 * whole timing. All three kinds of deferred call run inside runFrame, belong to an owner and are
 * dropped with it. The last test does the same for the wall clock.
 */
#include <gmock/gmock.h>

#include "platform/core/Clocks.h"
#include "platform/core/Routine.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"
#include "platform/host/Frame.h"
#include "support/Failures.h"

namespace platform {
namespace {

using testing::ElementsAre;

// The default step of 0.125 s is exact in binary, so sums over many frames carry no rounding and
// exact frame numbers can be expected.
void runFrames(int count, float delta = 0.125f) {
    while (count-- > 0) runFrame(delta);
}

struct Counter : Shared {
    void count() { frames.push_back(clocks().frameCount()); }
    // By the time a timer calls, it is no longer pending, which is what lets the call add itself
    // again. It does so until it has run three times.
    void countAndGoOn() {
        count();
        EXPECT_FALSE(timers().isPending(this, &Counter::countAndGoOn));
        if (frames.size() < 3) timers().after(0, this, &Counter::countAndGoOn);
    }
    std::vector<int> frames;
};

TEST(Timers, CarryOverOnlyALittleTime) {
    Counter counter;
    timers().add(0.1f, 3, {&counter, &Counter::count});
    // The first frame overshoots the interval by 0.09 s. Carrying all of it would fire in frame 2
    // at 0.13 s, and carrying nothing would reach only 0.08 s by frame 3; firing in frame 3 shows
    // that just a part is kept.
    runFrame(0.19f);
    runFrames(2, 0.04f);
    runFrames(9, 0.025f);
    EXPECT_THAT(counter.frames, ElementsAre(1, 3, 7));
    EXPECT_EQ(timers().pendingCount(), 0);
}

TEST(Timers, RestartWhenAddedAgainEvenFromTheirOwnCall) {
    Counter restarted, chained;
    timers().after(0.25f, &restarted, &Counter::count);
    timers().after(0, &chained, &Counter::countAndGoOn);
    runFrames(1);
    // Adding the same call again replaces the interval and starts it anew: 0.5 s from frame 1 is
    // frame 5, whereas the first timer would have fired in frame 2.
    timers().after(0.5f, &restarted, &Counter::count);
    EXPECT_EQ(timers().intervalOf({&restarted, &Counter::count}), 0.5f);
    runFrames(9);
    EXPECT_THAT(restarted.frames, ElementsAre(5));
    EXPECT_THAT(chained.frames, ElementsAre(1, 2, 3));
}

TEST(Timers, FollowTheirOwnClock) {
    Counter real, scaled, rated;
    Value received;
    clocks().setTimeScale(0.5f);
    timers().add(0.5f, 1, {&real, &Counter::count});
    timers().add(0.5f, 1, {&scaled, &Counter::count}, {.scaled = true});
    // The rate multiplies the scaled step: 0.125 x 0.5 x 0.5 = 0.03125 s a frame, so half a second
    // takes 16 frames, against 8 with scaling alone and 4 in real time.
    timers().add(0.5f, 1, {&rated, &Counter::count}, {.scaled = true, .rate = [] { return 0.5f; }});
    timers().add(0, 1, {forever, [&](const Value& param) { received = param; }}, {.param = "milk"});
    runFrames(20);
    EXPECT_THAT(real.frames, ElementsAre(4));
    EXPECT_THAT(scaled.frames, ElementsAre(8));
    EXPECT_THAT(rated.frames, ElementsAre(16));
    EXPECT_EQ(received.as<std::string>(), "milk");
}

TEST(Tweens, WaitForTheirDelayAndEndExactly) {
    Counter target;
    std::vector<float> values;
    const Handle<Tween> tween = tweens()
                                    .value(target, 0.1f, 0.7f, 0.3f, [&](float value) { values.push_back(value); })
                                    .ease(Ease::BackOut)
                                    .delay(0.2f)
                                    .onStart(&target, [&] { target.count(); })
                                    .onComplete(&target, &Counter::count);
    runFrames(8);
    // The delay of 0.2 s is over in frame 2 at 0.25 s, and delay plus duration end in frame 4 at
    // 0.5 s.
    EXPECT_THAT(target.frames, ElementsAre(2, 4));
    // In frame 3 the tween is 0.175 / 0.3 of the way, where this ease overshoots its target. The
    // last value must still be exactly the target.
    EXPECT_GT(values[1], 0.7f);
    EXPECT_EQ(values.back(), 0.7f);
    EXPECT_FALSE(tween);
}

TEST(Tweens, CanBePausedKilledOrCompletedAtOnce) {
    Counter target;
    float value = 0;
    const auto begin = [&](float duration) -> Tween& {
        return tweens().start(target, duration, [&](float at) { value = at; }).onComplete(&target, &Counter::count);
    };
    begin(1).ease(Ease::Linear);
    runFrames(2);
    tweens().setPaused(target, true);
    runFrames(2);
    tweens().kill(target);
    runFrames(10);
    // Two frames of 0.125 s moved it a quarter of the way; neither the paused frames nor those
    // after the kill add anything, and a plain kill does not call onComplete.
    EXPECT_EQ(value, 0.25f);
    EXPECT_TRUE(target.frames.empty());

    // Killing with true jumps to the end value and calls onComplete at once, still in frame 14.
    begin(1).kill(true);
    EXPECT_EQ(value, 1);
    clocks().setTimeScale(0);
    begin(0);
    begin(0.25f).unscaled();
    // With a time scale of 0 this one never ends. The tween of no length ends in the next frame,
    // 15, and the unscaled one after two frames, 16.
    begin(0.25f);
    runFrames(4);
    EXPECT_THAT(target.frames, ElementsAre(14, 15, 16));
}

Routine inner(Counter& counter) {
    counter.count();
    co_yield 7;
    counter.count();
}

Routine outer(Counter& counter) {
    co_yield inner(counter);
    counter.count();
    co_yield WaitSeconds{0.25f};
    counter.count();
    co_yield endOfFrame;
    counter.count();
    co_yield WaitUntil([] { return clocks().frameCount() >= 6; });
    counter.count();
}

TEST(Routines, PassNestedValuesThroughAndWaitAsTold) {
    Counter byHand, counter;
    // Stepping by hand goes straight into the nested routine and stops at its first value, so the
    // outer one reports the 7.
    Routine stepped = outer(byHand);
    ASSERT_TRUE(stepped.step());
    EXPECT_EQ(stepped.current().toInt(), 7);

    const Handle<RunningRoutine> running = routines().start(counter, outer(counter));
    runFrames(9);
    // The start runs at once in frame 0. The plain value waits one frame, after which inner and
    // outer both count in frame 1; 0.25 s is two frames, endOfFrame stays within frame 3, and the
    // condition holds in frame 6.
    EXPECT_THAT(counter.frames, ElementsAre(0, 1, 1, 3, 3, 6));
    EXPECT_FALSE(running);
}

TEST(DeferredCalls, AreDroppedWithTheirOwner) {
    Counter witness;
    Ref<Counter> owner = makeRef<Counter>();
    timers().everyFrame(owner.get(), [&] { witness.count(); });
    tweens().start(*owner, 1, [&](float) { witness.count(); }).onComplete(&witness, &Counter::count);
    routines().start(*owner, outer(witness));
    // Starting the routine has already counted once, so that entry is removed before the owner
    // dies.
    witness.frames.clear();
    owner = nullptr;
    runFrames(20);
    EXPECT_TRUE(witness.frames.empty());
}

TEST(DeferredCalls, ThatThrowEndOnlyThemselves) {
    const support::ExpectFailure rotten("rotten");
    Counter witness;
    timers().after(0, forever, [] { fail("rotten timer"); });
    tweens().start(forever, 1, [](float) { fail("rotten tween"); });
    // The lambda is a temporary that is gone before the routine resumes. It must capture nothing,
    // because a coroutine reaches captures through the lambda object.
    routines().start(forever, []() -> Routine {
        co_yield nextFrame;
        fail("rotten routine");
    }());
    timers().everyFrame(&witness, &Counter::count);
    runFrames(3);
    EXPECT_THAT(witness.frames, ElementsAre(1, 2, 3));
    // One failure for each kind: the tween lasts longer than the three frames, so it would fail
    // again in the later ones if its throw had not ended it.
    EXPECT_EQ(rotten.count(), 3);
}

TEST(Clocks, ASetWallClockRunsWithRealTime) {
    const DateTime lateSunday{2024, 12, 29, 23, 59, 59};
    clocks().setWallClock(lateSunday.toSeconds(), 3600);
    clocks().setTimeScale(0);
    runFrames(8);
    const DateTime now = DateTime::fromSeconds(clocks().localSeconds());
    EXPECT_EQ(now, (DateTime{2024, 12, 30, 0, 0, 0}));
    EXPECT_EQ(now.dayOfWeek(), 1);
    // The time given to setWallClock is local, and the offset of 3600 s is subtracted to get UTC.
    EXPECT_EQ(clocks().utcMilliseconds() / 1000, now.toSeconds() - 3600);
    EXPECT_EQ(clocks().time(), 0);
}

}  // namespace
}  // namespace platform
