/*
 * Checks what touches and keys do to objects on the stage: bubbling, blocking, buttons, tabs, long
 * presses, sliders and text input. The fixture builds one component with a control of each kind,
 * and the tests send presses, moves and keys through the driver as a player would. Handlers write
 * into the trace, whose word order shows which object heard of the touch first.
 */
#include "UiTest.h"

namespace platform::ui {
namespace {

class UiTouches : public UiTest {
protected:
    // Initialised after the base class, whose driver and stage it needs, and before "ok", which is
    // looked up in it.
    Component& main = show(R"(
        <component name="Main" size="100%,100%">
          <controller name="c1" pages="2"/>
          <column gap="20" pos="100,100">
            <component name="card"><button name="ok" size="200,100"><text name="title" text="OK"/></button></component>
            <button name="check" kind="check" size="200,100"/>
            <button name="tab0" kind="radio" page="c1:0" size="200,100"/>
            <button name="tab1" kind="radio" page="c1:1" size="200,100"/>
            <slider name="slider" size="400,100"><graph name="bar" inset="0"/><graph name="grip" size="40,100"/></slider>
            <input name="input" size="400,100"/>
          </column>
        </component>)");
    Button& ok = main.child<Button>("card/ok");
};

TEST_F(UiTouches, BubbleFromChildToRootUnlessStopped) {
    noteOn(ok.onTouchBegin, "begin");
    noteOn(ok.onTouchEnd, "end");
    noteOn(ok.onClick, "ok");
    noteOn(root().onClick, "root");
    // The target is the object touched, the sender the one whose handler is running, hence
    // "ok@card".
    main.child("card").onClick.add(
        forever, [&](TouchEvent& touch) { trace += touch.target->name() + '@' + touch.sender->name() + ' '; });
    tap(ok);
    EXPECT_EQ(takeTrace(), "begin end ok ok@card root ");

    // Stopping keeps the touch from the parents, but the handler added earlier to the same button
    // has still run.
    ok.onClick.add(forever, [](TouchEvent& touch) { touch.isStopped = true; });
    tap(ok);
    EXPECT_EQ(takeTrace(), "begin end ok ");

    drag(centreOf(ok), {900, 900});
    EXPECT_EQ(takeTrace(), "begin end ") << "sliding off is no click";
}

TEST_F(UiTouches, HiddenDisabledAndCoveredObjectsTakeNone) {
    noteOn(ok.onClick, "ok");
    ok.setEnabled(false);
    tap(centreOf(ok));
    ok.setEnabled(true);
    main.child("card").setVisible(false);
    tap(centreOf(ok));
    main.child("card").setVisible(true);

    // The solid graph is as large as the root and added after "main", so it lies in front and
    // takes the touch.
    Graph& cover = make<Graph>();
    cover.setSize(root().size());
    cover.setSolid(true);
    root().addChild(cover);
    tap(centreOf(ok));
    EXPECT_THROW(support::touchPointOf(ok), std::runtime_error);
    EXPECT_EQ(takeTrace(), "");

    // A higher sorting order outranks the order of adding and brings the component in front of the
    // cover.
    main.setSortingOrder(1);
    tap(ok);
    EXPECT_EQ(takeTrace(), "ok ");
}

TEST_F(UiTouches, AReleaseStaysOnTheUiThoughItsHandlerDisposesOfEverything) {
    press({900, 1800});
    EXPECT_FALSE(root().isTouchOnUi());
    release();

    const Handle<Controller> pages = main.controller("c1");
    ok.onClick.add(forever, [&] { main.dispose(); });
    noteOn(root().onClick, "root");
    press(centreOf(ok));
    EXPECT_EQ(root().touchTarget().get(), &ok);
    release();
    // The touched button is gone, yet the release still counts as one on the UI until the next
    // frame, and the root still hears the click. Otherwise the same touch could also act on the
    // game behind.
    EXPECT_TRUE(root().isTouchOnUi());
    EXPECT_FALSE(pages);
    EXPECT_EQ(takeTrace(), "root ");
    driver.step();
    EXPECT_FALSE(root().isTouchOnUi());
}

TEST_F(UiTouches, ButtonsChangeBeforeTheirHandlersRun) {
    Button& check = main.child<Button>("check");
    // The handler reads the new state, so the button must switch before it calls. A click by code
    // switches it as well.
    check.onClick.add(forever, [&] { trace += check.isSelected() ? "on " : "off "; });
    tap(check);
    check.click();
    EXPECT_EQ(takeTrace(), "on off ");

    Controller& pages = main.controller("c1");
    tap(main.child("tab1"));
    EXPECT_EQ(pages.page(), 1);
    EXPECT_FALSE(main.child<Button>("tab0").isSelected());

    pages.setPage(0);
    // This sets the page from within its own event. It comes to an end because setting the page
    // that is already current raises no event.
    pages.onChanged.add(forever, [&] { pages.setPage(0); });
    tap(main.child("tab1"));
    EXPECT_TRUE(main.child<Button>("tab0").isSelected()) << "a locked tab hands the selection back";
    EXPECT_FALSE(main.child<Button>("tab1").isSelected());
}

TEST_F(UiTouches, ALongPressRepeatsUntilTheFingerLifts) {
    ok.setLongPress(0.1f, 0.2f, note("step"));
    press(centreOf(ok));
    // With a delay of 0.1 and an interval of 0.2 the steps fall at 0.1, 0.3 and 0.5. The next
    // would come at 0.7, after the release.
    wait(0.6f);
    release();
    wait(0.5f);
    EXPECT_EQ(takeTrace(), "step step step ");
}

TEST_F(UiTouches, ASliderFollowsTheFingerWithinItsRange) {
    Slider& slider = main.child<Slider>("slider");
    noteOn(slider.onChanged, "changed");
    tap(slider.toRoot({100, 50}));
    // A touch at 100 of 400 gives 25 of 100. The 40 wide grip is centred there, so it starts at
    // 100-20=80.
    EXPECT_NEAR(slider.value(), 25, 0.01);
    EXPECT_NEAR(slider.child("grip").x(), 80, 0.01);
    EXPECT_EQ(takeTrace(), "changed ");
    drag(centreOf(slider), {1000, 0});
    EXPECT_EQ(slider.value(), 100);
}

TEST_F(UiTouches, AnInputTakesTheKeyboardWhileItHasTheFocus) {
    TextInput& field = main.child<TextInput>("input");
    noteOn(field.onSubmit, "submit");
    tap(field);
    driver.type("tea茶");
    // Backspace removes the whole last letter, though it takes three bytes in UTF-8.
    driver.key(Key::Backspace);
    driver.key(Key::Return);
    tap(ok);
    driver.type("lost");
    EXPECT_EQ(field.text(), "tea");
    EXPECT_EQ(takeTrace(), "submit ");
}

}  // namespace
}  // namespace platform::ui
