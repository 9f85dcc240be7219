/*
 * Runs the talk screen and the speech bubble, in the lobby and in a fight, from the first line to
 * the completion callback. A talk goes on by taps or by a timer of the line, closes after its last
 * line and then calls its completion. Several tests cut into that course by hiding a talk, opening
 * another over it or opening one from the completion, and check that no completion is lost or
 * doubled and no timer outlives its talk. The panels' own fields and pending timers are read along
 * with the visible texts, since a leftover timer shows on screen too late.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/GuideCfg.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "meta/NewGuideManager.h"
#include "meta/TalkManager.h"
#include "platform/core/Clocks.h"
#include "platform/core/Timers.h"
#include "screens/lobby/DNPCTalkPanel.h"
#include "screens/lobby/DNPCTalkPanel2.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/GameDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kGrandma = 306;
constexpr int kPip = 300;
constexpr int kMelon = 305;
/// Grandma, Pip, Grandma.
constexpr int kThreeLines = 1;
/// Grandma, Pip, then the melon on Grandma's side.
constexpr int kAlarm = 5;
/// Two lines that move on by themselves after 3 s.
constexpr int kTimedLines = 9;
constexpr int kBubbleOfTwoLines = 2003;
constexpr float kTypedOut = 8;

// Dereferences the panel without a check, so a talk must have been opened before this is called.
DNPCTalkPanel& talk() {
    return *PanelMgr::GetPanel<DNPCTalkPanel>();
}

DNPCTalkPanel2& bubble() {
    return *PanelMgr::GetPanel<DNPCTalkPanel2>();
}

// Tolerates a panel that is not created yet, so it can serve as a condition to wait for.
bool talkIsReady() {
    const Handle<DNPCTalkPanel> panel = PanelMgr::GetPanel<DNPCTalkPanel>();
    return panel && panel->isReady() && panel->isShowing();
}

bool hudIsUp() {
    const Handle<BasePanel> hud = PanelMgr::GetPanel("DFightPanel");
    return hud && hud->isReady() && hud->isShowing();
}

// A game in the lobby whose player has comguide set, with helpers to open a talk and tap through
// it.
struct Lobby : support::GameDriver {
    Lobby() : GameDriver({}, [](PlayerData& player) { player.comguide = true; }) {}

    // If a talk is already showing, the wait is met at once, so a test that opens one over another
    // has to check which one is on. Without a callback an empty Action is passed.
    void open(int id, Action complete = {}) {
        TalkManager::talk(id, std::move(complete));
        ASSERT_TRUE(stepUntil(talkIsReady, 5));
    }
    void tapTalk() { tap("DNPCTalkPanel", "btnImg"); }
    /// Types the line out, waits out the pause, and taps on.
    void nextLine() {
        // After 2.1 s the two-second wait is over. A line still being typed needs one tap to
        // finish its text and another to leave it; one already typed out needs a single tap, since
        // a second would reach into the next line.
        stepSeconds(2.1f);
        if (talk()._start) tapTalk();
        tapTalk();
    }
    std::string line() const { return talk().child<ui::Text>("n15/talktxt").text(); }
};

TEST(Talk, ATapFinishesTheTextThenWaitsTwoSecondsBeforeMovingOn) {
    Lobby game;
    // A counter rather than a flag, so a completion that runs twice is noticed.
    int completed = 0;
    game.open(kThreeLines, {forever, [&] { ++completed; }});
    EXPECT_EQ(talk().talk_idx, 1);
    EXPECT_EQ(game.line(), GlobalConfigManager::getContent("talk_1_1"));
    ASSERT_TRUE(talk()._start);

    game.tapTalk();
    EXPECT_FALSE(talk()._start);
    // The tap must stop the typing timer too, or it would go on writing to a text already
    // complete.
    EXPECT_FALSE(timers().isPending(&talk(), &DNPCTalkPanel::onPrint));
    game.stepSeconds(1);
    // One second after the text was finished the tap is still ignored, and 1.1 s later the same
    // tap moves on.
    game.tapTalk();
    EXPECT_EQ(talk().talk_idx, 1);

    game.stepSeconds(1.1f);
    game.tapTalk();
    EXPECT_EQ(talk().talk_idx, 2);
    EXPECT_EQ(game.line(), GlobalConfigManager::getContent("talk_1_2"));

    game.nextLine();
    game.nextLine();
    // The last tap starts the closing; the completion waits until the screen is gone.
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(game.stepUntil([] { return !talk().isShowing(); }, 3));
    // One more second would bring out a second call.
    game.stepSeconds(1);
    EXPECT_EQ(completed, 1);
}

TEST(Talk, TheSpeakerStandsInFrontAndEntersOnlyWhenTheRoleChanges) {
    Lobby game;
    game.open(kAlarm);
    ui::Component& screen = *talk().content();
    // A child's index is its place in the drawing order, a higher one lying in front. The speaker
    // is to be in front of n15 and the listener behind n11.
    const auto order = [&](const char* name) { return screen.indexOf(talk().child(name)); };
    ui::Graph& left = talk().child<ui::Component>("NPCImg1").child<ui::Graph>("n0");
    ui::Graph& right = talk().child<ui::Component>("NPCImg2").child<ui::Graph>("n0");
    // The table scales only the melon; every other portrait stands at 110.
    const auto height = [&](ui::Graph& holder) {
        EXPECT_TRUE(game.stepUntil([&] { return bool(holder.shownNode()); }, 3));
        return holder.shownNode() ? std::abs(holder.shownNode()->localScale().y) : 0.0f;
    };

    // 0 stands for a side on which nobody has appeared yet.
    EXPECT_EQ(left._key.valueOr(0), kGrandma);
    EXPECT_EQ(right._key.valueOr(0), 0);
    // t0 brings in the left speaker and t1 the right one. t5 plays as the talk opens and must not
    // play again with later lines.
    EXPECT_TRUE(talk().transition("t0").isPlaying());
    EXPECT_TRUE(talk().transition("t5").isPlaying());
    EXPECT_GT(order("NPCImg1"), order("n15"));
    EXPECT_LT(order("NPCImg2"), order("n11"));
    EXPECT_EQ(height(left), 110);

    game.nextLine();
    EXPECT_EQ(right._key.valueOr(0), kPip);
    EXPECT_TRUE(talk().transition("t1").isPlaying());
    EXPECT_FALSE(talk().transition("t0").isPlaying());
    EXPECT_FALSE(talk().transition("t5").isPlaying());
    EXPECT_GT(order("NPCImg2"), order("n15"));
    EXPECT_LT(order("NPCImg1"), order("n11"));

    // The same side with another role: the new one enters.
    game.nextLine();
    EXPECT_EQ(left._key.valueOr(0), kMelon);
    EXPECT_TRUE(talk().transition("t0").isPlaying());
    EXPECT_GT(order("NPCImg1"), order("n15"));
    EXPECT_EQ(height(left), 100);
}

TEST(Talk, LinesWithATimeMoveOnByThemselves) {
    Lobby game;
    int completed = 0;
    game.open(kTimedLines, {forever, [&] { ++completed; }});
    // Just past the 3 s of the first line, without a tap.
    game.stepSeconds(3.1f);
    EXPECT_EQ(talk().talk_idx, 2);
    // The second line takes another 3 s, which leaves some of the 5 s for the closing.
    ASSERT_TRUE(game.stepUntil([&] { return completed == 1; }, 5));
    EXPECT_FALSE(talk().isShowing());
}

// Hiding a talk in the middle used to leave its line's timer behind, which then went on with the hidden talk.
TEST(Talk, HidingStopsTheLinesOwnTimer) {
    Lobby game;
    int completed = 0;
    game.open(kTimedLines, {forever, [&] { ++completed; }});
    game.stepSeconds(1);
    PanelMgr::hide("DNPCTalkPanel");
    // No step lies between the hiding and this check: hiding calls the completion itself.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(timers().isPending(&talk(), &DNPCTalkPanel::showTalks));

    game.open(kThreeLines);
    // Longer than the 3 s of the hidden talk's line, so a timer left behind would have moved the
    // new talk on by now.
    game.stepSeconds(4);
    EXPECT_EQ(talk().talk_idx, 1);
    EXPECT_EQ(completed, 1);
}

// The completion may open the next talk on the same screen: it keeps its own completion and the blur.
TEST(Talk, ACompletionMayOpenTheNextTalk) {
    Lobby game;
    int secondDone = 0;
    // The second talk is opened from inside the first one's completion, while the screen is still
    // finishing the first. Cleaning up after the callback would wipe what the second has just set.
    game.open(kTimedLines, {forever, [&] { TalkManager::talk(kThreeLines, {forever, [&] { ++secondDone; }}); }});
    ASSERT_TRUE(game.stepUntil([] { return talk().talk_id == kThreeLines; }, 10));
    game.stepSeconds(0.5f);
    EXPECT_TRUE(talk().isShowing());
    EXPECT_EQ(talk().talk_idx, 1);
    EXPECT_TRUE(talk().back);
    EXPECT_TRUE(timers().isPending(&talk(), &DNPCTalkPanel::onPrint));
    // The second completion must not be spent in closing the first talk.
    EXPECT_EQ(secondDone, 0);
}

// A talk opened over one still showing used to drop the first one's completion, so a stage waiting on it never went on.
TEST(Talk, ATalkOpenedOverAnotherStillCompletesTheFirst) {
    Lobby game;
    std::vector<int> done;
    game.open(kThreeLines, {forever, [&] { done.push_back(1); }});
    game.stepSeconds(1);
    game.open(kTimedLines, {forever, [&] { done.push_back(2); }});
    // The id shows that the new talk has taken over, since the wait in open() was met by the old
    // one.
    EXPECT_EQ(talk().talk_id, kTimedLines);
    EXPECT_EQ(talk().talk_idx, 1);
    ASSERT_TRUE(game.stepUntil([] { return !talk().isShowing(); }, 10));
    game.step();
    // Both complete, once each, in the order in which they were opened.
    EXPECT_THAT(done, ElementsAre(1, 2));
}

// Opened while the last one plays its closing, the new talk is not closed with it, and its speaker enters anew.
TEST(Talk, ATalkOpenedAsAnotherClosesStays) {
    Lobby game;
    game.open(kTimedLines);
    // t4 is the closing animation, and the new talk has to come while it is still playing.
    ASSERT_TRUE(game.stepUntil([] { return talk().transition("t4").isPlaying(); }, 10));
    game.open(kThreeLines);
    EXPECT_TRUE(talk().transition("t0").isPlaying());
    game.stepSeconds(1);
    EXPECT_TRUE(talk().isShowing());
    EXPECT_EQ(talk().talk_idx, 1);
    // Full alpha shows that the interrupted closing has left neither the portrait nor n11 faded.
    EXPECT_EQ(talk().child("NPCImg1").alpha(), 1);
    EXPECT_EQ(talk().child("n11").alpha(), 1);
    EXPECT_EQ(game.line(), GlobalConfigManager::getContent("talk_1_1"));
}

TEST(Talk, ATalkThatTheTableLacksStaysOpenAndEmpty) {
    Lobby game;
    // Shown directly with an id that has no lines. The tap and the waits below must pass without
    // any lines to go to.
    PanelMgr::ShowPanel("DNPCTalkPanel", Params{900, Action()});
    ASSERT_TRUE(game.stepUntil(talkIsReady, 5));
    game.stepSeconds(3);
    game.tapTalk();
    game.stepSeconds(3);
    EXPECT_TRUE(talk().isShowing());
    EXPECT_EQ(talk().c_T_Cfgs, nullptr);
}

TEST(Talk, AGuideOfTheLastLineStartsWhenTheTalkEnds) {
    Lobby game;
    // Takes the last guide of the table, so the test does not depend on a fixed id.
    const int guide = countOf(GlobalConfigManager::GuideCfg()->cfg.items()) - 1;
    if (guide < 1) GTEST_SKIP() << "no guide to start";
    // The guide is put on the last line in the shared table before the talk opens, so that the
    // talk reads it along with its lines.
    GlobalConfigManager::TalkCfg2()->cfg[kThreeLines].edit().back().guide = guide;
    // A guide already running would make the later check for none meaningless.
    NewGuideManager::StopGuide();
    game.open(kThreeLines);
    game.nextLine();
    game.nextLine();
    EXPECT_FALSE(NewGuideManager::isRunning());
    game.nextLine();
    EXPECT_EQ(static_cast<int>(NewGuideManager::CurGuideType), guide);
}

TEST(Talk, InAFightItPausesAndHidesTheHud) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    // The HUD has to be up and the close-up over first; otherwise its absence below would prove
    // nothing about the talk.
    ASSERT_TRUE(fight.stepUntil([] { return !CloseUpManager::isRun && hudIsUp(); }, 20));
    TalkManager::talk(kThreeLines);
    ASSERT_TRUE(fight.stepUntil(talkIsReady, 5));
    EXPECT_EQ(clocks().timeScale(), 0);
    EXPECT_FALSE(PanelMgr::IsShow("DFightPanel"));
    EXPECT_FALSE(PanelMgr::IsShow("DFightTopPanel"));

    PanelMgr::hide("DNPCTalkPanel");
    fight.step();
    // Hiding the talk gives back both the running time and the two fight panels.
    EXPECT_EQ(clocks().timeScale(), 1);
    EXPECT_TRUE(PanelMgr::IsShow("DFightPanel"));
    EXPECT_TRUE(PanelMgr::IsShow("DFightTopPanel"));
}

TEST(Talk, TheFirstChaptersSeventhStageTalksWithoutPausing) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    // That stage's talk is told over its fight.
    FightManager::CurChapter = 1;
    FightManager::CurLevel = 7;
    TalkManager::talk(kTimedLines);
    ASSERT_TRUE(fight.stepUntil(talkIsReady, 5));
    EXPECT_EQ(clocks().timeScale(), 1);
    PanelMgr::hide("DNPCTalkPanel");
    // Hiding must not touch the time either, as there was no pause to undo.
    EXPECT_EQ(clocks().timeScale(), 1);
}

TEST(TalkBubble, RunsOnItsTimersAndHidingStopsThem) {
    Lobby game;
    int completed = 0;
    // The same call as for the other talks, but this id is told in the bubble panel
    // DNPCTalkPanel2.
    TalkManager::talk(kBubbleOfTwoLines, {forever, [&] { ++completed; }});
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DNPCTalkPanel2") && bubble().isReady(); }, 5));
    ui::Text& text = bubble().child<ui::Text>("talktxt");
    EXPECT_EQ(text.text(), GlobalConfigManager::getContent("bubble_3"));
    EXPECT_EQ(bubble().child<ui::Image>("NPCImg").url(), "ui://RoleImg/icon_303");
    // Each line here stands for about 3 s, so at 3.1 s the second one is up.
    game.stepSeconds(3.1f);
    EXPECT_EQ(text.text(), GlobalConfigManager::getContent("bubble_4"));
    ASSERT_TRUE(game.stepUntil([&] { return completed == 1; }, 4));

    // One opened over another keeps the first one's completion.
    TalkManager::talk(kBubbleOfTwoLines, {forever, [&] { completed += 10; }});
    game.stepSeconds(1);
    TalkManager::talk(kBubbleOfTwoLines);
    game.stepSeconds(1);
    PanelMgr::hide("DNPCTalkPanel2");
    // 1 from the first talk and 10 from the one that was replaced. The last was opened without a
    // callback, so 11 means that each completion ran exactly once.
    EXPECT_EQ(completed, 11);
    EXPECT_FALSE(timers().isPending(&bubble(), &DNPCTalkPanel2::showTalks));
}

}  // namespace
}  // namespace GameWorld
