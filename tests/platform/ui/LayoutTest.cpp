/*
 * Checks how markup becomes positions, sizes and visible state: anchors and percentages, rows and
 * columns, text fitting, coordinate conversion, controllers, bars and a scan for layout faults.
 * The tests build small components through the UiTest fixture, change something about them and
 * compare the outcome with numbers that can be worked out by hand. Callbacks write words into the
 * fixture's trace, and taking the trace empties it, so the order of the checks matters.
 */
#include <gmock/gmock.h>

#include "UiTest.h"

namespace platform::ui {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, PlacesFollowTheParentsSize) {
    Component& main = show(R"(
        <component name="Main" size="400,200">
          <graph name="corner" size="40,20" at="bottom-right" pos="-10,-5"/>
          <graph name="inset" inset="10,20,30,40"/>
          <graph name="share" size="50%-10,20" x="25%"/>
          <graph name="pinned" size="40,20" at="center" pivotAnchor="true"/>
          <graph name="banner" size="100%,20" at="bottom"/>
        </component>)");
    // Resizing after creation proves that the rules are applied again to the new size. The corner
    // lands at 800-40-10=750 and 300-20-5=275. The inset counts left, top, right, bottom and
    // leaves 800-10-30=760 by 300-20-40=240.
    main.setSize({800, 300});
    EXPECT_EQ(main.child("corner").bounds(), (Rect{750, 275, 40, 20}));
    EXPECT_EQ(main.child("inset").bounds(), (Rect{10, 20, 760, 240}));
    EXPECT_EQ(main.child("share").bounds(), (Rect{200, 0, 390, 20}));
    // With pivotAnchor the position is that of the pivot, so centring gives the middle of the 800
    // by 300 parent and not a top left corner.
    EXPECT_EQ(main.child("pinned").position(), Vec2(400, 150));
    EXPECT_EQ(main.child("banner").bounds(), (Rect{0, 280, 800, 20}));
}

TEST_F(UiLayout, RowsCloseUpAtOnceAndOnlyWhenSomethingChanges) {
    Component& main = show(R"(
        <component name="Main" size="1000,500">
          <controller name="c1" pages="2"/>
          <row name="row" at="top" gap="10" padding="5" align="center">
            <graph name="back" inset="0"/>
            <graph name="a" size="100,40" show="c1:0"/>
            <graph name="b" size="50,20"/>
          </row>
        </component>)");
    // The width is 5+100+10+50+5=170 and the height 40+2*5=50, centred at (1000-170)/2=415. The
    // inset "back" follows the row's size and takes no place in it.
    EXPECT_EQ(main.child("row").bounds(), (Rect{415, 0, 170, 50}));
    EXPECT_EQ(main.child("row/b").position(), Vec2(115, 15));

    main.controller("c1").setPage(1);
    // Hiding "a" also drops its gap: 5+50+5=60 wide, and "b" alone sets the height of 20+10=30. No
    // frame is stepped in between, so the layout has to be current as soon as it is read.
    EXPECT_EQ(main.child("row").bounds(), (Rect{470, 0, 60, 30}));
    EXPECT_EQ(main.child("row/back").size(), Vec2(60, 30));

    // The counter is shared by all components, so even a layout of some other object during the
    // three frames would fail this.
    const int layouts = Component::layoutCount();
    main.child("row/b").setSortingOrder(3);
    main.child("row/b").setVisible(true);
    driver.step(3);
    EXPECT_EQ(Component::layoutCount(), layouts);
}

TEST_F(UiLayout, TextsFitWrapOrShrink) {
    Component& main = show(R"(
        <column name="Main" w="300">
          <text name="free" text="Tea"/>
          <text name="wide" w="100%" text="Tea"/>
          <text name="boxed" size="200,50" text="Tea"/>
        </column>)");
    // Both are measured with the short text, as the yardstick for what the longer one changes.
    const float line = main.child("free").height();
    const float before = main.child("boxed").y();
    for (const Handle<Object>& text : main.children())
        text->setText("Milk tea with [color=#ff0000]extra[/color] pearls");

    // Without a size the text grows to one long line, even past the column's 300. With a width it
    // wraps instead, and with both sizes it shrinks its font.
    EXPECT_GT(main.child("free").width(), 300);
    EXPECT_GE(main.child("wide").height(), 2 * line);
    // "boxed" moves down because "wide" above it gained at least one line.
    EXPECT_GE(main.child("boxed").y(), before + line);
    EXPECT_LT(main.child<Text>("boxed").layout().fontSize(), 40);
    EXPECT_EQ(main.child<Text>("boxed").plainText(), "Milk tea with extra pearls");
}

TEST_F(UiLayout, TypingCountsLettersNotBytesOrTags) {
    Text& text = make<Text>();
    text.setText("[color=#ff0000]奶茶[/color]!");
    text.startTyping();
    // Without the tags three letters remain, so the third call reports the end. Counting UTF-8
    // bytes would give 3+3+1=7.
    EXPECT_TRUE(text.typeNext());
    EXPECT_TRUE(text.typeNext());
    EXPECT_FALSE(text.typeNext());
}

TEST_F(UiLayout, PointsConvertThroughPivotsMirrorsAndTheScreen) {
    Component& main = show(R"(
        <component name="Main" pos="100,200" size="200,100" scale="-2,2">
          <graph name="turned" pos="100,50" size="20,10" pivot="0,0" rotation="90"/>
        </component>)");
    const Object& turned = main.child("turned");
    // The component turns about its centre, which lies at (200, 250) on the root. Its own origin
    // is 100 left of and 50 above that, so scaling by -2 and 2 gives 200+200=400 and 250-100=150.
    EXPECT_EQ(main.toRoot(), Vec2(400, 150));
    // A quarter turn takes (20, 0) to (0, 20), which is (100, 70) in the parent. That is 20 below
    // the parent's centre, hence 250+2*20=290.
    EXPECT_LT(glm::distance(turned.toRoot({20, 0}), Vec2(200, 290)), 0.01f);
    EXPECT_LT(glm::distance(turned.fromScreen(turned.toScreen({3, 4})), Vec2(3, 4)), 0.01f);
    // Screen points count upwards from the bottom and are half as large as root units here, so the
    // root's bottom right corner has y 0.
    EXPECT_EQ(root().toScreen({1080, 1920}), Vec2(540, 0));
}

TEST_F(UiLayout, ControllersSwitchAttributesAndKeepTheVisibleFlagApart) {
    Component& main = show(R"(
        <component name="Chip"><controller name="c1" pages="2" page="1"/><text name="title" text.c1="off|on"/></component>
        <component name="Main">
          <controller name="c1" pages="3"/>
          <text name="t" text="plain" text.c1="zero||two" pos.c1="0,0|10,20|30,40" color.c1="#000|#f00" show="c1:0,1"/>
          <Chip name="chip" alpha.c1="1|0.5"/>
        </component>)");
    Controller& pages = main.controller("c1");
    Object& text = main.child("t");
    noteOn(pages.onChanged, "changed");
    EXPECT_EQ(main.child("chip").alpha(), 1) << "written outside the chip, so not about the chip's own c1";

    pages.setPage(1);
    pages.setPage(1);
    EXPECT_EQ(takeTrace(), "changed ");
    // The middle entry of "zero||two" is empty, and such a page falls back to the plain attribute.
    EXPECT_EQ(text.text(), "plain");
    EXPECT_EQ(text.position(), Vec2(10, 20));
    EXPECT_EQ(text.color(), Color::rgb(0xff0000));
    EXPECT_EQ(main.child("chip").alpha(), 0.5f);

    pages.setPageSilently(2);
    EXPECT_EQ(takeTrace(), "");
    // The controller's "show" and the object's own flag are kept apart: page 2 hides the text
    // while its flag stays true.
    EXPECT_TRUE(text.isVisible());
    EXPECT_FALSE(text.isShown());
    EXPECT_THROW(pages.setPage(3), std::runtime_error);
}

TEST_F(UiLayout, BarsKeepTheirValueUnclampedAndTweenReadably) {
    Component& main = show(R"(
        <column name="Main">
          <bar name="flat" size="220,40" label="fraction"><graph name="bar" inset="10"/><text name="title"/></bar>
          <bar name="ring" size="100,100" value="25"><image name="bar" inset="0" reveal="ring"/></bar>
        </column>)");
    ProgressBar& flat = main.child<ProgressBar>("flat");
    EXPECT_EQ(main.child<Image>("ring/bar").fillAmount(), 0.25f);
    // The value may pass the maximum of 100 and the label shows it as it is, but the bar stops at
    // its full width of 420-2*10=400.
    flat.setValue(150);
    flat.setWidth(420);
    EXPECT_EQ(flat.text(), "150/100");
    EXPECT_EQ(flat.child("bar").bounds(), (Rect{10, 10, 400, 20}));

    flat.tweenValue(50, 1).onComplete(note("done"));
    wait(0.5f);
    // The tween starts from the unclamped 150, so halfway to 50 it is near 100. Starting from a
    // clamped 100 would give 75.
    EXPECT_NEAR(flat.value(), 100, 5);
    wait(0.6f);
    EXPECT_EQ(flat.child("bar").width(), 200);
    EXPECT_EQ(takeTrace(), "done ");
}

TEST_F(UiLayout, TheInspectionFindsWhatAPlayerCouldNotReadOrPress) {
    Component& main = show(R"(
        <column name="Main" gap="20">
          <text text="Fine"/>
          <text text="Hidden" font="10" visible="false"/>
          <text name="tiny" text="Tiny" scale="0.5"/>
          <text name="long" text="Much too long" size="100,50" shrink="false"/>
          <text name="key" text="shop_12"/>
          <component size="40,50" clip="true"><text name="cut" text="Cut off"/></component>
          <component><text text="Under"/><text name="over" text="Over"/></component>
          <button name="small" size="95,200"/>
        </column>)");
    main.setPosition({200, 200});
    // ElementsAre also fixes the number and order of the reports, so "Fine" and the invisible
    // "Hidden" must yield none.
    EXPECT_THAT(
        support::layoutFaults(main),
        testing::ElementsAre(testing::HasSubstr("tiny"), testing::HasSubstr("long"), testing::HasSubstr("key"),
                             testing::HasSubstr("cut"), testing::HasSubstr("over"), testing::HasSubstr("small")));
}

}  // namespace
}  // namespace platform::ui
