/*
 * Exercises the panel manager inside a running game: small panels registered under test names are
 * shown, hidden, disposed of and tapped, and the tests check which show, where they lie and who
 * hears a notification. The fixture writes their rows into the live configuration table, and a
 * test changes a row before the call that should go by it. Tests step the game to let loading and
 * animations advance, so the time between calls matters.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "data/player/Ids.h"
#include "meta/NewGuideManager.h"
#include "platform/core/Timers.h"
#include "support/Screens.h"
#include "support/game/Panels.h"
#include "ui/BaseTabPanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Pins three ids, so that an insertion or removal that shifts them stops the build.
static_assert(NotificationIDs::ID_UpdateAllData == 1 && NotificationIDs::ID_UpdateTaskNum == 89 &&
              NotificationIDs::ID_ContinueEnd == 145);

// Shared by all probes, in the order in which they were told; whoHears() clears it before it
// sends.
std::vector<std::string> heard;

class Probe : public BasePanel {
public:
    explicit Probe(const char* name) : BasePanel(name, {ID_AddHp}) {}

    int showings = 0;
    // Called even when no test has set it, so an empty Action must do nothing.
    Action whenTold;

private:
    void OnShowed() override { ++showings; }
    void HandleNotification(int, const Value&) override {
        heard.push_back(strName);
        whenTold();
    }
};

class Host : public BaseTabPanel {
public:
    static constexpr const char* NAME = "Host";
    Host() : BaseTabPanel(NAME) {}

private:
    void OnShowed() override { ChangeChildSelect(tab_want_index); }
    // The tab is a panel of its own, so it has to be let go when the host hides.
    void OnHided() override { ChangeChildSelect(kNoTab); }
};
REGISTER_PANEL(Host);

class Panels : public testing::Test {
protected:
    Panels() {
        PanelMgr::registerClass("Box", []() -> BasePanel& { return ui::make<Probe>("Box"); });
        PanelMgr::registerClass("OtherBox", []() -> BasePanel& { return ui::make<Probe>("OtherBox"); });
        PanelMgr::registerClass("TabA", []() -> BasePanel& { return ui::make<Probe>("TabA"); });
        PanelMgr::registerClass("TabB", []() -> BasePanel& { return ui::make<Probe>("TabB"); });
        PanelMgr::registerClass("TabC", []() -> BasePanel& { return ui::make<Probe>("TabC"); });

        // The first screens would lie under every test.
        for (const char* name : {"DOpeningPanel", "DMainPanel"}) {
            PanelMgr::Dispose(name);
            table().erase(name);
        }
        for (const char* name : {"Box", "OtherBox", "Host", "TabA", "TabB", "TabC"}) table()[name].u = "Probes";
        for (const char* name : {"Box", "OtherBox"}) table()[name].p = 5;
        for (const char* name : {"TabA", "TabB", "TabC"}) table()[name].child = true;
        // Both lists are indexed by tab number, and 0 is no tab. Tab 3, TabC, has 1 in sort and is
        // the one on which the tests expect the host to open when no tab is asked for.
        table()["Host"].m_tab = {"", "TabA", "TabB", "TabC"};
        table()["Host"].sort = {0, 2, 0, 1};
    }

    static OrderedMap<std::string, PanelCfg::C_p_cfg>& table() { return GlobalConfigManager::PanelCfg2()->cfg.edit(); }
    Probe& open(const std::string& name) { return support::openPanel(game, name).as<Probe>(); }

    static std::vector<std::string> whoHears() {
        heard.clear();
        NotificationIDsMgr::send(NotificationIDs::ID_AddHp, 1);
        return heard;
    }

    std::vector<std::string> toast() {
        game.stepSeconds(0.4f);
        return support::visibleTexts("DTipCenter");
    }

    support::GameDriver game;
};

TEST_F(Panels, TheParameterDecidesBetweenShowingAndHiding) {
    EXPECT_FALSE(PanelMgr::ShowPanel("Box", false));
    EXPECT_FALSE(PanelMgr::GetPanel("Box"));
    EXPECT_FALSE(PanelMgr::ShowPanel("NoSuchPanel", true));

    PanelMgr::ShowPanel("Box");
    PanelMgr::hide("Box");
    EXPECT_TRUE(PanelMgr::IsShow("Box")) << "a window that is still loading stays";

    const Probe& box = open("Box");
    // A number or a text shows the panel just as true does; 0 does not count as false.
    for (const Value& param : {Value(0), Value("text"), Value(true)}) {
        const int showings = box.showings;
        EXPECT_TRUE(PanelMgr::ShowPanel("Box", param));
        EXPECT_EQ(box.showings, showings + 1) << "an open one is told once more that it shows";
    }
    // Without a parameter the call turns the state round: it opened the box above and now hides
    // it.
    EXPECT_FALSE(PanelMgr::ShowPanel("Box"));
    EXPECT_FALSE(box.isShowing());
}

TEST_F(Panels, ArePlacedByTheirRow) {
    // How far each placement goes into the room that the screen leaves: none of it, half or all, across and down.
    enum Share { None, Half, All };
    const std::tuple<int, Share, Share> cases[] = {{1, None, None}, {2, Half, None}, {3, All, None}, {4, None, Half},
                                                   {5, Half, Half}, {6, All, Half},  {7, None, All}, {8, Half, All},
                                                   {9, All, All},   {12, None, None}};
    const auto part = [](int room, Share share) { return share == None ? 0 : share == Half ? room / 2 : room; };
    table()["Box"].x = 5;
    table()["Box"].y = -3;
    // Odd rooms, and rooms less than nothing, show that the halves are cut toward zero.
    for (const Vec2& room : {Vec2(479, 1221), Vec2(-101, -77)}) {
        for (const auto& [placement, across, down] : cases) {
            table()["Box"].p = placement;
            BasePanel& box = open("Box");
            box.setSize(ui::root().size() - room);
            // Hidden and shown again so that the box is placed by its new size.
            PanelMgr::hide("Box");
            PanelMgr::ShowPanel("Box", true);
            // Placement 5 with a room of 479 by 1221 gives 239 + 5 = 244 and 610 - 3 = 607; with
            // -101 by -77 it gives -50 + 5 = -45 and -38 - 3 = -41.
            const Vec2 expected(part(int(room.x), across) + 5, part(int(room.y), down) - 3);
            EXPECT_EQ(box.position(), expected) << placement << " with room " << room.x << 'x' << room.y;
            PanelMgr::Dispose("Box");
        }
    }
}

TEST_F(Panels, ALockedOneSaysWhatItTakes) {
    // The second number is the level and the third the stage. Both are unmet at first and the
    // toast names the level alone, so the level is checked first.
    table()["Box"].open = {0, 5, stageKey(3, 2)};
    game.player().level = 4;
    game.player().chapter = stageKey(3, 1);
    EXPECT_FALSE(PanelMgr::ShowPanel("Box", true));
    EXPECT_THAT(toast(), ElementsAre("Unlocks at level 5"));

    game.player().level = 5;
    EXPECT_FALSE(PanelMgr::ShowPanel("Box", true));
    EXPECT_THAT(toast(), ElementsAre("Clear stage 3-2 to unlock"));
    // toast() has already taken 0.4 s, so the second message is still up 2.8 s after it came and
    // gone at 3.1 s. The first came 0.4 s earlier, and its time does not cut the second short.
    game.stepSeconds(2.4f);
    EXPECT_TRUE(PanelMgr::IsShow("DTipCenter"));
    game.stepSeconds(0.3f);
    EXPECT_FALSE(PanelMgr::IsShow("DTipCenter"));

    game.player().chapter = stageKey(3, 2);
    EXPECT_TRUE(PanelMgr::ShowPanel("Box", true));
}

TEST_F(Panels, ChildrenAppearByTheRulesOfTheRow) {
    Probe& box = open("Box");
    table()["Box"].show.edit()["m_ok"] = {0, 5, stageKey(3, 2)};
    // Meeting both limits exactly is enough; missing either one hides the child.
    const std::tuple<int, int, bool> cases[] = {
        {4, stageKey(3, 2), false}, {5, stageKey(3, 2), true}, {5, stageKey(3, 1), false}};
    for (const auto& [level, stage, isVisible] : cases) {
        game.player().level = level;
        game.player().chapter = stage;
        PanelMgr::VisableComponent("Box", box);
        EXPECT_EQ(box.child("m_ok").isVisible(), isVisible) << level << ' ' << stage;
    }
}

TEST_F(Panels, OneDisposedAtAnyStepOfLoadingNeverAppears) {
    for (const auto step : {BasePanel::State::LoadingPackage, BasePanel::State::CreatingContent}) {
        // The second round finds the package that the first one asked for, so the same call starts
        // a step later.
        const Handle<BasePanel> box = PanelMgr::ShowPanel("Box", true);
        ASSERT_EQ(box->panelState, step);
        PanelMgr::Dispose("Box");
        // Gives the interrupted loading time to finish, which must not bring the panel back.
        game.stepSeconds(0.5f);
        EXPECT_FALSE(box);
        EXPECT_THAT(ui::root().windows(), IsEmpty());
        EXPECT_THAT(whoHears(), IsEmpty());
    }
}

TEST_F(Panels, TheSameToastIsNotReplayedWithinHalfASecond) {
    PanelMgr::showTip("Full");
    game.stepSeconds(1);
    ui::Transition& animation = PanelMgr::GetPanel("DTipCenter")->transition("t0");
    const auto plays = [&](const char* message) {
        // Stopped first, so that a playing animation can only come from this call.
        animation.stop();
        PanelMgr::showTip(message);
        return animation.isPlaying();
    };
    EXPECT_TRUE(plays("Full"));
    game.stepSeconds(0.2f);
    EXPECT_FALSE(plays("Full"));
    EXPECT_TRUE(plays("Empty"));
}

TEST_F(Panels, ATopToastLastsAsLongAsItsAnimation) {
    // The time that the caller gives is not used, whether shorter or longer than the animation.
    for (const float time : {0.5f, 60.0f}) {
        PanelMgr::showTopTip1(time == 60 ? "Long" : "Short", time);
        ui::Transition* animation = nullptr;
        // The toast need not exist at once, so its animation is looked up again each frame until
        // it plays, for at most 60 frames.
        for (int frame = 0; frame < 60 && !(animation && animation->isPlaying()); ++frame) {
            game.step();
            if (const Handle<BasePanel> toast = PanelMgr::GetPanel("DTipTop1")) animation = &toast->transition("t0");
        }
        ASSERT_TRUE(animation && animation->isPlaying());
        game.stepSeconds(animation->duration() - 0.1f);
        EXPECT_TRUE(PanelMgr::IsShow("DTipTop1")) << time;
        game.stepSeconds(0.2f);
        EXPECT_FALSE(PanelMgr::IsShow("DTipTop1")) << time;
    }
}

TEST_F(Panels, OnlyShownOnesHearInTheOrderOfRegistration) {
    // Opened first although its name sorts after Box, so that the order heard cannot come from
    // sorting.
    Probe& first = open("OtherBox");
    open("Box");
    EXPECT_THAT(whoHears(), ElementsAre("OtherBox", "Box"));
    PanelMgr::hide("OtherBox");
    EXPECT_THAT(whoHears(), ElementsAre("Box"));

    // Showing it again does not move it behind Box.
    open("OtherBox");
    // Unregisters Box in the middle of a send: Box still hears that one and misses the next.
    first.whenTold = {forever, [&] { NotificationIDsMgr::unregister("Box", first.notis_active); }};
    EXPECT_THAT(whoHears(), ElementsAre("OtherBox", "Box"));
    EXPECT_THAT(whoHears(), ElementsAre("OtherBox"));
}

TEST_F(Panels, TheBackKeyClosesTheFrontOneUnlessForbidden) {
    Probe& behind = open("Box");
    open("OtherBox");
    game.stepSeconds(0.2f);

    NewGuideManager::esc_close = false;
    game.back();
    EXPECT_TRUE(PanelMgr::IsShow("OtherBox"));
    // The flag is shared beyond this panel, so it must not stay false after the test.
    NewGuideManager::esc_close = true;
    game.back();
    EXPECT_FALSE(PanelMgr::IsShow("OtherBox"));

    // This bars the back key alone; the close button still works.
    behind.isBackClose = false;
    game.back();
    EXPECT_TRUE(behind.isShowing());
    game.tap("Box", "m_close2");
    EXPECT_FALSE(behind.isShowing());
}

TEST_F(Panels, TabsSlideAndLeaveOnlyTheLastOneShowing) {
    BasePanel& host = support::openPanel(game, "Host", {});
    game.stepSeconds(0.5f);
    EXPECT_THAT(whoHears(), ElementsAre("TabC"));

    // Tapped without a pause, so that each change comes before the last slide has ended.
    for (const char* page : {"page1", "page2", "page1"}) game.tap("Host", page);
    const BasePanel& tab = *PanelMgr::GetPanel("TabA");
    EXPECT_GT(tab.toRoot().x, 0);
    game.stepSeconds(0.5f);
    EXPECT_EQ(tab.toRoot().x, 0);
    EXPECT_THAT(whoHears(), ElementsAre("TabA"));

    table()["TabB"].open = {0, 50};
    game.tap("Host", "page2");
    // The refused tap leaves the controller on the page of TabA.
    EXPECT_EQ(host.controller("c1").page(), 1);
    EXPECT_THAT(toast(), ElementsAre("Unlocks at level 50"));

    PanelMgr::hide("Host");
    EXPECT_FALSE(tab.isShowing());
}

TEST_F(Panels, AHostOpenedOnALockedTabStillTurnsToTheOthers) {
    table()["TabC"].open = {0, 50};
    // With no tab asked for, the host turns to TabC, so it starts with a refusal.
    support::openPanel(game, "Host", 0);
    EXPECT_THAT(toast(), ElementsAre("Unlocks at level 50"));
    game.tap("Host", "page1");
    game.stepSeconds(0.5f);
    EXPECT_THAT(whoHears(), ElementsAre("TabA"));
}

TEST_F(Panels, AChangeOfLanguageFromAClickLeavesNothingBehind) {
    support::openPanel(game, "Host");
    const Handle<BasePanel> box = open("Box");
    // The handler disposes of the very panel whose click is being handled.
    box->child("m_ok").onClick.add(&PanelMgr::changeLanguage);
    game.stepSeconds(0.5f);
    PanelMgr::showTip("Soon gone");
    const Handle<BasePanel> toast = PanelMgr::GetPanel("DTipCenter");
    // Names the toast's own timer by the same object and method. It is seen pending first, so that
    // the check below proves its removal.
    const CallbackId hideTimer(*toast, &ui::Window::hide);
    EXPECT_TRUE(timers().isPending(hideTimer));

    game.press(support::touchPointOf(box->child("m_ok")));
    // Opened between press and release, so that it is still loading when the click changes the
    // language. It is untouchable so as not to take the click from the button.
    const Handle<BasePanel> loading = PanelMgr::ShowPanel("OtherBox", true);
    loading->setTouchable(false);
    game.release();
    game.stepSeconds(0.5f);

    EXPECT_FALSE(box || toast || loading);
    EXPECT_FALSE(timers().isPending(hideTimer));
    EXPECT_THAT(ui::root().windows(), IsEmpty());
    EXPECT_THAT(whoHears(), IsEmpty());
    open("Box");
    EXPECT_THAT(whoHears(), ElementsAre("Box"));
}

}  // namespace
}  // namespace GameWorld
