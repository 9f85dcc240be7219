/*
 * Follows the opening story page by page, from the caption's fade-in and typing to the wait and
 * the way out into the first stage or the main menu. Progress is read from the panel itself:
 * playIdx is the page, and its two pending timers tell whether a caption is being typed or the
 * wait for the next page is running. A tap speeds up the game's time scale, so several tests check
 * that turning the page or leaving puts it back to 1.
 */
#include <gmock/gmock.h>

#include "fight/run/FightManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "platform/services/Analytics.h"
#include "screens/lobby/DOpeningPanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;

// The panel must exist when this is called. Waits that begin before the story is up use isOnPage,
// which copes with a missing panel.
DOpeningPanel& story() {
    return *PanelMgr::GetPanel<DOpeningPanel>();
}

bool isOnPage(int page) {
    const Handle<DOpeningPanel> panel = PanelMgr::GetPanel<DOpeningPanel>();
    return panel && panel->isReady() && panel->isShowing() && panel->playIdx == page;
}

// True between the end of a page's caption and the turn to the next page, the only time at which a
// tap skips ahead.
bool isWaitingForTheNextPage() {
    return timers().isPending(&story(), &DOpeningPanel::onNext);
}

// Already true right after a page turns, before its first letter is typed; story()._start tells
// when the letters begin.
bool isTyping() {
    return timers().isPending(&story(), &DOpeningPanel::onPrint);
}

bool isInTheFirstStage() {
    return FightManager::isFighting && FightManager::CurChapter == 1 && FightManager::CurLevel == 1;
}

// The captions' node names do not follow the order of the pages, so they are listed by page index.
// The valid range is 0 to 8.
ui::Text& caption(int page) {
    static constexpr const char* kCaptions[] = {"n20", "n34", "n21", "n22", "n24", "n28", "n37", "n35", "n36"};
    return story().child<ui::Text>(kCaptions[page]);
}

bool isShown(const char* path) {
    return story().child<ui::Object>(path).isShownOnStage();
}

/// The story of a new player, on its first page.
struct NewPlayer : support::GameDriver {
    NewPlayer() {
        // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(stepUntil([] { return isOnPage(0); }, 20));
    }
    void tapPage() { tap("DOpeningPanel", "m_tap"); }
};

// Reads the analytics file as it stands and keeps the matching lines in their order. The result is
// empty if nothing matches.
std::vector<std::string> designEventsWith(const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& line : designAnalytics().file.read()) {
        if (line.find(part) != std::string::npos) found.push_back(line);
    }
    return found;
}

TEST(Story, AFirstTapFinishesTheCaptionAndASecondSkipsOnlyTheWait) {
    NewPlayer game;
    // Early enough that the page's transition is running and the caption is still partly
    // transparent, which the two checks below make sure of.
    game.stepSeconds(0.1f);
    ASSERT_TRUE(story().transition("t0").isPlaying());
    ASSERT_LT(caption(0).alpha(), 1);

    game.tapPage();
    EXPECT_FALSE(isTyping());
    // The tap that completes the caption also doubles the speed, so the rest of the page's
    // transition passes faster.
    EXPECT_EQ(clocks().timeScale(), 2);

    // While the page's transition still runs there is no wait to skip.
    game.tapPage();
    EXPECT_EQ(story().playIdx, 0);

    ASSERT_TRUE(game.stepUntil(isWaitingForTheNextPage, 5));
    game.tapPage();
    EXPECT_EQ(story().playIdx, 1);
    // The doubled speed belongs to the page that was tapped; the next one starts at normal speed
    // with its own caption to type.
    EXPECT_EQ(clocks().timeScale(), 1);
    EXPECT_TRUE(isTyping());
}

TEST(Story, ACaptionIsTypedOnlyOnceItHasFadedIn) {
    NewPlayer game;
    ASSERT_TRUE(game.stepUntil([] { return caption(0).alpha() > 0; }, 3));
    ASSERT_LT(caption(0).alpha(), 1);
    game.step(2);
    EXPECT_FALSE(story()._start);
    // typeNext has nothing to reveal when no letter is hidden, so false here means that the whole
    // text is visible during the fade.
    EXPECT_FALSE(caption(0).typeNext()) << "it fades in whole, with no letter hidden";

    ASSERT_TRUE(game.stepUntil([] { return caption(0).alpha() >= 1; }, 3));
    game.stepSeconds(0.1f);
    EXPECT_TRUE(story()._start);
    // Typed to its end, the caption reports its step and the typing stops.
    ASSERT_TRUE(game.stepUntil([] { return !isTyping(); }, 10));
    EXPECT_GE(game.player().node_index, 1050);
}

TEST(Story, TheCaptionBoxComesWithTheFirstCaption) {
    NewPlayer game;
    const ui::Object& box = story().child<ui::Object>("card");
    EXPECT_LT(box.alpha(), 1);
    ASSERT_TRUE(game.stepUntil([&] { return box.alpha() >= 1; }, 3));
    // No empty box waits for its words.
    game.stepSeconds(0.1f);
    EXPECT_TRUE(story()._start);
}

TEST(Story, ATypedLineGrowsWhereItStays) {
    NewPlayer game;
    ASSERT_TRUE(game.stepUntil([] { return story()._start; }, 3));
    game.stepSeconds(0.5f);
    ASSERT_TRUE(isTyping());
    // Collects the position of the first glyph in each line, taking a change of the pen's y as a
    // new line. Glyphs at y 10, 10 and 40 give two starts.
    const auto lineStarts = [] {
        std::vector<platform::Vec2> starts;
        float lastLine = -1;
        for (const auto& glyph : caption(0).layout().glyphs()) {
            if (glyph.pen.y != lastLine) starts.push_back(glyph.pen);
            lastLine = glyph.pen.y;
        }
        return starts;
    };
    const std::vector<platform::Vec2> whileTyping = lineStarts();
    // With a single line the comparison of the left edges would prove nothing.
    ASSERT_GE(whileTyping.size(), 2u);
    for (const platform::Vec2& start : whileTyping) EXPECT_EQ(start.x, whileTyping.front().x);

    game.tapPage();
    // The tap completes the caption. Equal lists mean that no line was added or moved by it, so
    // the layout held the full text while it was still being typed.
    EXPECT_EQ(lineStarts(), whileTyping);
}

// Untouched, every page types its caption through, then shows the arrow and gives its reader the wait; the last one
// puts the way on in place of "Skip" and the arrow.
TEST(Story, EachPageWaitsOnlyOnceItsCaptionIsTyped) {
    NewPlayer game;
    // The last page is left out because no wait and no arrow follow its caption; it is checked
    // after the loop.
    for (int page = 0; page < DOpeningPanel::kPages - 1; ++page) {
        ASSERT_TRUE(game.stepUntil([page] { return isOnPage(page); }, 20)) << page;
        EXPECT_FALSE(isShown("tapHint")) << page;
        ASSERT_TRUE(game.stepUntil(isWaitingForTheNextPage, 20)) << page;
        EXPECT_FALSE(isTyping()) << page;
        EXPECT_TRUE(isShown("tapHint")) << page;
    }
    ASSERT_TRUE(game.stepUntil([] { return isOnPage(DOpeningPanel::kPages - 1); }, 20));
    EXPECT_TRUE(isShown("n39"));
    ASSERT_TRUE(game.stepUntil([] { return isShown("m_close3"); }, 20));
    EXPECT_FALSE(isTyping());
    EXPECT_FALSE(isShown("n39"));
    EXPECT_FALSE(isShown("tapHint"));

    game.tap("DOpeningPanel", "m_close3");
    EXPECT_FALSE(story().isShowing());
    EXPECT_TRUE(game.stepUntil(isInTheFirstStage, 20));
}

TEST(Story, OnlyTheFirstFifthAndTenthTapsAreReported) {
    NewPlayer game;
    // Twelve taps go past the tenth, so a report for any tap other than the three expected would
    // show up as an extra line.
    for (int tap = 0; tap < 12; ++tap) {
        game.tapPage();
        game.step();
    }
    EXPECT_THAT(designEventsWith("Uiclick:Storyline"),
                ElementsAre("design id=Uiclick:Storyline:1_click", "design id=Uiclick:Storyline:5_click",
                            "design id=Uiclick:Storyline:10_click"));
}

TEST(Story, WaitsOnItsLastPageAndATapThereIsOnlyCounted) {
    NewPlayer game;
    // One past the last page's index: playIdx takes this value when the last page is over, and the
    // panel stays open.
    ASSERT_TRUE(game.stepUntil([] { return story().playIdx == DOpeningPanel::kPages; }, 120));
    // The last caption is typed to its end even when its page is over first.
    game.stepSeconds(10);
    EXPECT_FALSE(isTyping());
    EXPECT_GE(game.player().node_index, 1850);
    EXPECT_TRUE(story().isShowing());
    // Normal speed before the tap is what gives the check after it a meaning: here a tap must not
    // speed anything up.
    ASSERT_EQ(clocks().timeScale(), 1);

    game.tapPage();
    game.step();
    EXPECT_EQ(story()._clickNum, 1);
    EXPECT_EQ(clocks().timeScale(), 1);
    EXPECT_EQ(story().playIdx, DOpeningPanel::kPages);
    EXPECT_TRUE(story().isShowing());
}

TEST(Story, SkippingEntersTheFirstStage) {
    NewPlayer game;
    // Raises the time scale first, so that the test can see the skip put it back; otherwise the
    // first stage would run at double speed.
    game.tapPage();
    ASSERT_EQ(clocks().timeScale(), 2);
    game.tap("DOpeningPanel", "n39");
    EXPECT_FALSE(story().isShowing());
    EXPECT_EQ(clocks().timeScale(), 1);
    EXPECT_TRUE(game.stepUntil(isInTheFirstStage, 20));
    EXPECT_THAT(designEventsWith("Uiclick:Storyline:Skip"), testing::SizeIs(1));
    EXPECT_GE(game.player().node_index, 1900);
}

TEST(Story, AReturningPlayerLeavesItForTheMainMenu) {
    support::GameDriver game({}, [](support::GameDriver::PlayerData& player) { player.comguide = true; });
    // Its lobby first settles and is then put away, so that only the story can bring it back.
    game.stepSeconds(2);
    PanelMgr::hide("DMainPanel");
    // The game does not show the story to this player by itself, so it is opened by hand.
    support::openPanel(game, "DOpeningPanel");
    game.stepSeconds(1);
    game.tap("DOpeningPanel", "n39");
    game.step();
    EXPECT_FALSE(story().isShowing());
    EXPECT_FALSE(FightManager::isFighting);
    // Checked along with isFighting to show that leaving did not enter the first stage, as it does
    // for a new player.
    EXPECT_NE(FightManager::CurLevel, 1);
    EXPECT_TRUE(PanelMgr::IsShow("DMainPanel"));
}

TEST(Story, ItsStepsAreReportedOncePerPlayer) {
    const auto stepsOfThePages = [] { return designEventsWith("Step_1").size(); };
    // The process ends after the second page has come up, which leaves a player who has seen part
    // of the story and whose steps have been reported.
    support::inOwnProcess([&] {
        NewPlayer game;
        ASSERT_TRUE(game.stepUntil([] { return isOnPage(1); }, 20));
        EXPECT_GE(game.player().node_index, 1100);
    });
    // The player left during the story, so it is told again; its first pages are not reported again.
    NewPlayer game;
    // The reports of the first run are still in the file, so the second run is measured against
    // this count and not against zero. The check that it is above zero keeps the test from passing
    // when nothing was ever reported.
    const size_t reported = stepsOfThePages();
    ASSERT_GT(reported, 0u);
    ASSERT_TRUE(game.stepUntil([] { return isOnPage(1); }, 20));
    EXPECT_EQ(stepsOfThePages(), reported);
}

}  // namespace
}  // namespace GameWorld
