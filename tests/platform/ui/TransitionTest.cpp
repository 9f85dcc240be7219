/*
 * Checks transitions, the timelines written in markup that move, fade and hide objects and call
 * hooks. The fixture creates one component with several of them, and the tests play one, let time
 * pass in frames and read the box's state and the trace. Hooks and changed values are set before
 * playing, and the completion callback is passed to play itself.
 */
#include "UiTest.h"

namespace platform::ui {
namespace {

class UiTransitions : public UiTest {
protected:
    // "Fade" stands outside "Main" as an item of its own, so it can be used twice: on the box
    // within "late", and on the component itself as "open".
    Component& main = show(R"(
        <transition name="Fade"><tween alpha="0 > 1" for="0.5"/></transition>
        <component name="Main">
          <graph name="box" size="100,100"/>
          <transition name="t0">
            <tween target="box" x="100 > 200" for="1" ease="Linear" label="goal"/>
            <change target="box" visible="false" at="0.75"/>
            <hook name="half" at="0.5"/>
            <hook name="end" at="1"/>
          </transition>
          <transition name="late"><Fade target="box" at="1"/><tween target="box" y="80" at="0.5" for="0.2"/></transition>
          <transition name="empty"/>
          <Fade name="open" auto="once"/>
        </component>)");
    Object& box = main.child("box");
    Transition& t0 = main.transition("t0");
};

TEST_F(UiTransitions, RunTheirStepsInOrderAndThenComplete) {
    t0.setHook("half", {forever, [&] { trace += fmt::format("half:{} ", box.x()); }});
    t0.setHook("end", note("end"));
    // The label names the tween whose end value is replaced. It now runs from 100 to 300, so the
    // box is at 200 when the hook at 0.5 fires.
    t0.setValue("goal", 300);
    t0.play({.times = 2}, {forever, [&] { trace += t0.isPlaying() ? "playing" : "done"; }});
    EXPECT_EQ(box.x(), 100);
    wait(2.2f);
    EXPECT_EQ(takeTrace(), "half:200 end half:200 end done");
    EXPECT_EQ(box.x(), 300);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(UiTransitions, AnEmptyOneCompletesButNotInsidePlay) {
    main.transition("empty").play(note("done"));
    // Even with no steps it counts as playing until the next frame, so code after play can rely on
    // the callback not having run yet.
    EXPECT_TRUE(main.transition("empty").isPlaying());
    EXPECT_EQ(takeTrace(), "");
    driver.step();
    EXPECT_EQ(takeTrace(), "done ");
}

TEST_F(UiTransitions, PlayStretchesBackwardsFasterAndAfterADelay) {
    t0.setHook("end", note("end"));
    t0.setSpeed(2);
    // The speed also halves the delay, to 0.25 seconds, and the stretch of 0.25 takes 0.125. It is
    // over after 0.375, before the second check at 0.45. The hook at 1 lies outside the stretch
    // and stays silent.
    t0.play({.delay = 0.5f, .from = 0.25f, .to = 0.5f, .reverse = true}, note("done"));
    wait(0.2f);
    // During the delay the box already holds the first value of the reversed stretch, which is the
    // one at 0.5.
    EXPECT_EQ(box.x(), 150);
    wait(0.25f);
    EXPECT_EQ(box.x(), 125);
    EXPECT_EQ(takeTrace(), "done ");
}

TEST_F(UiTransitions, OnlyThoseOnGameTimeStandStillAtTimeScaleZero) {
    clocks().setTimeScale(0);
    // The others run on real time unless told otherwise, which is why "late" finishes here.
    t0.setUnscaledTime(false);
    t0.play(note("game"));
    main.transition("late").play(note("real"));
    wait(2);
    EXPECT_EQ(takeTrace(), "real ");
    clocks().setTimeScale(1);
    t0.setPaused(true);
    wait(2);
    EXPECT_EQ(box.x(), 100);
}

TEST_F(UiTransitions, EndEarlyInFourWays) {
    // "jumps" says whether the box ends at its final 200, and "trace" what is heard. The hook at
    // 0.5 must stay silent even when the ending skips over it.
    struct Ending {
        std::function<void()> end;
        bool jumps;
        std::string trace;
    };
    const Ending endings[] = {{[&] { t0.halt(); }, false, ""},
                              {[&] { t0.stop(); }, true, ""},
                              {[&] { t0.complete(); }, true, "done "},
                              {[&] { main.removeFromParent(); }, true, ""}};
    t0.setHook("half", note("half"));
    for (const Ending& ending : endings) {
        t0.play(note("done"));
        wait(0.2f);
        ending.end();
        wait(1);
        EXPECT_EQ(box.x() == 200, ending.jumps);
        EXPECT_EQ(takeTrace(), ending.trace);
    }
}

TEST_F(UiTransitions, AHookMayDisposeOfTheComponent) {
    // The disposal happens while the transition is being played, and the later hook and the
    // completion must then be dropped. Just the trace is read afterwards, since the box and the
    // transition go with the component.
    t0.setHook("half", {forever, [&] { main.dispose(); }});
    t0.setHook("end", note("end"));
    t0.play(note("done"));
    wait(1.2f);
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(UiTransitions, PresetsHoldTheirFirstValueAndAutoPlayOnEachEntry) {
    Transition& late = main.transition("late");
    // The nested "Fade" starts at 1 and lasts 0.5.
    EXPECT_EQ(late.duration(), 1.5f);
    late.play();
    // A tween with a written start applies it as soon as play is called, although its turn comes a
    // second later.
    EXPECT_EQ(box.alpha(), 0);
    wait(0.3f);
    box.setY(40);
    wait(0.25f);
    EXPECT_GT(box.y(), 40) << "a single value starts from where the object is by then";
    EXPECT_LT(box.y(), 80);

    main.removeFromParent();
    // Leaving the stage takes "open" to its end value, so the component is not left half faded.
    EXPECT_EQ(main.alpha(), 1);
    root().addChild(main);
    EXPECT_TRUE(main.transition("open").isPlaying());
}

}  // namespace
}  // namespace platform::ui
