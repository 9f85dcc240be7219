/*
 * Checks windows: their entry and exit callbacks, modal and popup behaviour, following the root's
 * size and the choice of a window for the back key. Two traced windows share the content item
 * "Main" and write their callbacks into the fixture's trace, where the order of the words is what
 * most checks rely on.
 */
#include "UiTest.h"
#include "platform/host/Screen.h"

namespace platform::ui {
namespace {

class TracedWindow : public Window {
public:
    TracedWindow(std::string name, std::string& trace) : trace_(trace) { setName(std::move(name)); }

protected:
    void OnInit() override {
        trace_ += name() + ".init ";
        setContent(create("T", "Main"));
    }
    void OnShown() override { trace_ += name() + ".shown "; }
    void OnHide() override { trace_ += name() + ".hide "; }

private:
    // Refers to the fixture's string, which has to outlive the window.
    std::string& trace_;
};

class UiWindows : public UiTest {
protected:
    // The package is added after the windows are made, which works because they create their
    // content at their first show.
    UiWindows() {
        addItems(
            R"(<component name="Main" size="800,1200"><button name="ok" size="200,100" at="bottom-right"/></component>)");
    }

    Window& a = make<TracedWindow>("A", trace);
    Window& b = make<TracedWindow>("B", trace);
};

TEST_F(UiWindows, HearOfEveryEntryAndExitAlsoThroughAnAncestor) {
    a.show();
    a.show();
    EXPECT_EQ(takeTrace(), "A.init A.shown ");
    b.show();
    a.content()->addChild(b);
    EXPECT_EQ(takeTrace(), "B.init B.shown ") << "moving on the stage is no exit";

    a.hide();
    // The inner window hears of the exit before the outer one. It still counts as showing, so it
    // comes back with its ancestor, without a second init.
    EXPECT_EQ(takeTrace(), "B.hide A.hide ");
    EXPECT_TRUE(b.isShowing());
    EXPECT_FALSE(b.isOnStage());
    a.show();
    EXPECT_EQ(takeTrace(), "B.shown A.shown ");

    const Handle<Window> inner = b;
    a.dispose();
    EXPECT_EQ(takeTrace(), "B.hide A.hide ");
    EXPECT_FALSE(inner);
}

TEST_F(UiWindows, AModalWindowBlocksWhatIsBehindAndAPopupClosesOutside) {
    a.show();
    b.showAsPopup();
    b.setPosition({0, 600});
    noteOn(a.child("ok").onClick, "ok");
    // Drops the words written while both windows were opened.
    takeTrace();

    b.setModal(true);
    EXPECT_THROW(driver.tap("A", "ok"), std::runtime_error);
    driver.tap("B", "ok");
    EXPECT_EQ(takeTrace(), "");
    // The point lies outside the popup. This tap closes it and is used up by that, so the button
    // behind needs another.
    tap(centreOf(a.child("ok")));
    EXPECT_EQ(takeTrace(), "B.hide ");
    driver.tap("A", "ok");
    EXPECT_EQ(takeTrace(), "ok ");
}

TEST_F(UiWindows, FollowTheRootWhenTheScreenChangesShape) {
    a.show();
    a.makeFullScreen();
    b.show();
    b.setAnchor({0.5f, 1});
    b.setPosition({140, 720});
    Component& tabs = make<Component>();
    a.addChild(tabs);
    tabs.addChild(b);

    screen().setNativeResolution({540, 1200});
    driver.step();
    // The width stays 1080, a scale of 2, so the height becomes 2*1200=2400.
    EXPECT_EQ(root().size(), Vec2(1080, 2400));
    EXPECT_EQ(a.child("ok").position(), Vec2(880, 2300));
    // The anchor is the middle of the bottom edge: the 480 units gained move the window from 720
    // to 1200. It follows the root although it sits two levels deep in another window.
    EXPECT_EQ(b.bounds(), (Rect{140, 1200, 800, 1200}));
}

TEST_F(UiWindows, TheBackKeyFindsTheFrontWindowOverTheCentre) {
    a.show();
    b.show();
    EXPECT_FALSE(root().backKeyWindow());
    a.setTakesBackKey(true);
    b.setTakesBackKey(true);
    EXPECT_EQ(root().backKeyWindow().get(), &b);
    // The window now starts at 600, right of the root's centre at 540, so the one behind it is
    // chosen.
    b.setX(600);
    EXPECT_EQ(root().backKeyWindow().get(), &a);
}

}  // namespace
}  // namespace platform::ui
