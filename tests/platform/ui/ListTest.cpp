/*
 * Checks lists and their scroll panes: rendering and reuse of items, grids, selection, dragging
 * and gliding, looping, and panes within panes. The tests build a list of 400 by 100 rows at (100,
 * 500) on the root, then tap, drag or scroll it by code and let frames pass before looking at
 * where it came to rest. Touch points are root units, so a row's place on the root is its place in
 * the list plus that offset, less the scroll position.
 */
#include <set>

#include "UiTest.h"

namespace platform::ui {
namespace {

class UiLists : public UiTest {
protected:
    // The attributes go into the still open list tag and may override nothing that the tag already
    // sets. The step after setCount lets pending work settle, so that a test starts from a list at
    // rest.
    List& showList(const std::string& attributes, int count) {
        List& list = show<List>(R"(<button name="Row" size="400,100"/><component name="Gap" size="400,10"/>
                                   <list name="Main" pos="100,500" item="Row" )" +
                                attributes + "/>");
        list.setCount(count);
        driver.step();
        return list;
    }
};

TEST_F(UiLists, SettingTheCountRendersAllAtOnceAndReusesItems) {
    List& list = showList(R"(gap="10")", 0);
    list.itemRenderer = {forever, [&](int index, Component&) { trace += std::to_string(index); }};
    list.setCount(3);
    const Component* last = &list.itemAt(2);
    list.setCount(3);
    list.setCount(1);
    list.setCount(3);
    // The four calls render 012, 012, 0 and 012. Setting an unchanged count still renders again,
    // which is how a list is refreshed.
    EXPECT_EQ(takeTrace(), "0120120012");
    // The shrunken list hands its spare items back out, but which of the two places gets which
    // object is left open.
    EXPECT_TRUE(last == &list.itemAt(1) || last == &list.itemAt(2));

    list.itemProvider = [](int index) { return index == 1 ? "ui://T/Gap" : ""; };
    list.setCount(3);
    EXPECT_EQ(list.itemAt(1).item()->name(), "Gap");
    // The second row is now the 10 high Gap, so the third starts at 100+10+10+10=130 and the list
    // ends at 230.
    EXPECT_EQ(list.itemAt(2).y(), 130);
    EXPECT_EQ(list.height(), 230);
}

TEST_F(UiLists, GridsWrapAndResizeToFitWithinTheirMaximum) {
    List& list = showList(R"(size="900,50" columns="2" gap="20,10" scroll="vertical")", 5);
    // Index 3 is the second column of the second row: 400+20=420 and 100+10=110. Five items make
    // three rows, so fitting gives 3*100+2*10=320 until the maximum cuts it to 200.
    EXPECT_EQ(list.itemAt(3).position(), Vec2(420, 110));
    list.resizeToFit();
    EXPECT_EQ(list.height(), 320);
    list.setMaxHeight(200);
    list.resizeToFit();
    EXPECT_EQ(list.height(), 200);
}

TEST_F(UiLists, ATapSelectsAnItemButADragScrollsAndGlides) {
    List& list = showList(R"(size="400,500" scroll="vertical" select="single")", 50);
    ScrollPane& pane = list.scrollPane();
    list.onItemClick.add(forever, [&](Component& item) { trace += std::to_string(list.indexOfItem(item)); });
    noteOn(pane.onScrollEnd, "end");
    tap(list.itemAt(1));
    tap(list.itemAt(2));
    EXPECT_EQ(takeTrace(), "12");
    EXPECT_EQ(list.selectedIndex(), 2);
    // Row 6 has its centre at 500+650=1150, below the list's lower edge at 1000.
    EXPECT_FALSE(root().objectAt(centreOf(list.itemAt(6)))) << "clipped";

    drag({300, 900}, {300, 700});
    const float released = pane.position().y;
    EXPECT_GE(released, 200);
    wait(4);
    EXPECT_GT(pane.position().y, released + 100);
    // The trace holds no index, so the drag did not count as a click on the row beneath it.
    EXPECT_EQ(takeTrace(), "end ");

    pane.setY(0);
    drag({300, 600}, {300, 900});
    wait(1);
    EXPECT_EQ(list.itemAt(0).toRoot(), Vec2(100, 500)) << "it springs back from beyond its start";
}

TEST_F(UiLists, MovesByCodeAreClampedAndReportedLater) {
    List& list = showList(R"(size="400,500" scroll="vertical")", 10);
    ScrollPane& pane = list.scrollPane();
    noteOn(pane.onScroll, "scroll");
    noteOn(pane.onScrollEnd, "end");
    pane.setY(2000);
    // Ten rows are 1000 high in a view of 500, so 2000 is cut to 500. The position changes at
    // once, while the events wait for the next frame.
    EXPECT_EQ(pane.percent().y, 1);
    EXPECT_EQ(takeTrace(), "");
    driver.step();
    EXPECT_EQ(takeTrace(), "scroll end ");
    pane.setY(500, Scroll::Animated);
    driver.step(2);
    // The pane is already at 500: nothing scrolls, yet the end is still reported, so code waiting
    // for it is not left hanging.
    EXPECT_EQ(takeTrace(), "end ");

    // This is set on the class, not on this one pane.
    ScrollPane::setAnimationTime(1);
    pane.setPercentY(0, Scroll::Animated);
    wait(0.5f);
    EXPECT_GT(pane.position().y, 0);
    wait(0.6f);
    list.scrollToItem(6, Scroll::AtOnce);
    // Row 6 spans 600 to 700, and the pane moves just far enough to show its lower edge:
    // 700-500=200.
    EXPECT_EQ(pane.position().y, 200);
    list.setCount(2);
    driver.step();
    // Two rows no longer fill the view, so the old offset of 200 has to go back to 0.
    EXPECT_EQ(list.itemAt(0).toRoot().y, 500);
}

TEST_F(UiLists, ATouchEndHandlerCanSnapInPlaceOfTheGlide) {
    List& list = showList(R"(size="400,100" flow="row" scroll="horizontal")", 9);
    // The handler runs at the release, and its target must win over the glide that such a quick
    // drag would start.
    list.onTouchEnd.add(forever, [&] { list.scrollPane().setX(400, Scroll::Animated); });
    drag({480, 550}, {120, 550}, 3);
    wait(2);
    EXPECT_EQ(list.scrollPane().position().x, 400);
}

TEST_F(UiLists, ALoopingListComesRoundInBothDirections) {
    List& list = showList(R"(size="400,100" flow="row" scroll="horizontal" paged="true")", 3);
    const Component* pages[] = {&list.itemAt(0), &list.itemAt(1), &list.itemAt(2)};
    list.makeLooping();
    // Stepping on from page 2 comes round to 0. The drags below then go back from 1 to 0 and round
    // to 2.
    for (const int expected : {1, 2, 0, 1}) {
        list.scrollPane().turnPages(1);
        wait(0.4f);
        EXPECT_EQ(list.firstItemInView(), expected);
    }
    for (const int expected : {0, 2}) {
        drag({150, 550}, {400, 550});
        wait(0.4f);
        EXPECT_EQ(list.firstItemInView(), expected);
        EXPECT_EQ(root().objectAt({300, 550}).get(), pages[expected]) << "each page keeps its object";
    }
}

TEST_F(UiLists, ALongLoopingListHasObjectsOnlyForWhatIsInView) {
    List& list = showList(R"(size="400,250" scroll="vertical" select="single")", 0);
    std::set<const Component*> objects;
    list.itemRenderer = {forever, [&](int index, Component& item) {
                             // The name carries the index, so that nameAt can tell which row an
                             // object stands for after it was reused.
                             item.setName(std::to_string(index));
                             objects.insert(&item);
                         }};
    const auto nameAt = [](float y) { return root().objectAt({300, y})->name(); };
    list.makeLooping();
    list.setCount(1000);
    // A view of 250 shows two full rows and a half, hence three objects for a thousand items.
    EXPECT_EQ(objects.size(), 3u);
    tap(list.itemAt(1));

    for (float y = 0; y <= 5000; y += 50) list.scrollPane().setY(y);
    // At 5000 the top row is 50, and the point 550 lies 50 into the view.
    EXPECT_EQ(nameAt(550), "50");
    EXPECT_LT(objects.size(), 20u);
    // The view now starts 130 before row 0. Point 520 is at -110, in row 998; 540 is at -90, in
    // row 999; and 740 is at 110, in row 1.
    list.scrollPane().setY(-130);
    EXPECT_EQ(nameAt(520), "998");
    EXPECT_EQ(nameAt(540), "999");
    EXPECT_EQ(nameAt(740), "1");
    // The selection belongs to the index and not to the object, which has served other rows since
    // the tap.
    EXPECT_TRUE(list.itemAt(1).as<Button>().isSelected());
    EXPECT_FALSE(list.itemAt(0).as<Button>().isSelected());
    list.scrollToItem(700, Scroll::AtOnce);
    EXPECT_EQ(list.firstItemInView(), 700);

    list.setCount(1);
    EXPECT_EQ(nameAt(740), "0") << "a single item fills the view";
    list.clearItems();
    EXPECT_EQ(list.childCount(), 0);
}

TEST_F(UiLists, OfNestedPanesTheOneAlongTheDragTakesIt) {
    Component& page = show(R"(
        <button name="Cell" size="200,200"/>
        <column name="Main" size="600,600" scroll="vertical">
          <list name="strip" size="600,200" flow="row" scroll="horizontal" item="Cell" count="9"/>
          <graph size="600,2000"/>
        </column>)");
    const ScrollPane& strip = page.child<List>("strip").scrollPane();
    drag({500, 100}, {300, 90});
    wait(4);
    const float along = strip.position().x;
    EXPECT_GT(along, 0);
    EXPECT_EQ(page.scrollPane().position().y, 0);
    // This drag also begins on the strip, but it runs mainly downwards or upwards, so the page
    // takes it and the strip keeps its position.
    drag({500, 190}, {490, 20});
    EXPECT_EQ(strip.position().x, along);
    EXPECT_GT(page.scrollPane().position().y, 0);
}

}  // namespace
}  // namespace platform::ui
