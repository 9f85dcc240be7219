/*
 * Drives the guide system through a running game: guides start by call or by trigger, point at
 * buttons of a panel, move on by taps or time, and are recorded on the player when finished. The
 * fixture swaps the guide and talk tables for small test ones and registers two panels, one that
 * holds the buttons and one that serves as the overlay. Progress is held in static members of
 * NewGuideManager, which the tests read directly after tapping or letting time pass. Later cases
 * set the player's stars, chapter, equipment and collections by hand to check which lessons,
 * collections and talks are due.
 */
#include <gtest/gtest.h>

#include "data/config/CfgMapping.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "data/config/TalkCfg.h"
#include "data/player/PlayerManager.h"
#include "fight/effects/EffectObject.h"
#include "fight/run/FightManager.h"
#include "frame/assets/AssetProxy.h"
#include "meta/NewGuideManager.h"
#include "meta/TalkManager.h"
#include "platform/ui/Ui.h"
#include "support/game/GameDriver.h"
#include "ui/BasePanel.h"

namespace GameWorld {
namespace {

using Guides = NewGuideManager;

// The rows of Story/Guides.json.
constexpr int kThreeSteps = 1;
constexpr int kRunAhead = 2;
constexpr int kMarker = 3;
constexpr int kAfterFirstStage = 4;
constexpr int kLevelTheGun = 5;

// Stands for the game screen that a guide points into; the tests tap its children "first" and
// "second".
struct LessonPanel : BasePanel {
    static constexpr const char* NAME = "LessonPanel";
    LessonPanel() : BasePanel(NAME) {}
};
REGISTER_PANEL(LessonPanel);

// Shown by the guide steps. The tests look at the parameters it was opened with: the highlighted
// rectangle at index 0 and the target object at index 2.
struct LessonOverlay : BasePanel {
    static constexpr const char* NAME = "LessonOverlay";
    LessonOverlay() : BasePanel(NAME) {}
};
REGISTER_PANEL(LessonOverlay);

template <class Table>
void replaceTable(Table& table, const std::string& address) {
    // The rows are mapped into a fresh table and then assigned over the existing object, so code
    // that already refers to the global table sees the new rows.
    CfgRef<Table> rows;
    mapValue(RawValue::parse(AssetProxy::LoadConfig(address).value()), rows, FieldName());
    table = *rows;
}

class Guide : public testing::Test {
protected:
    // `game` is a member and so is constructed before this body runs. The tables must be replaced
    // after the game has started, not before.
    Guide() {
        replaceTable(*GlobalConfigManager::GuideCfg(), "Story/Guides.json");
        replaceTable(*GlobalConfigManager::TalkCfg2(), "Story/Talk.json");
        for (const char* name : {LessonPanel::NAME, LessonOverlay::NAME}) {
            GlobalConfigManager::PanelCfg2()->cfg.edit()[name].u = "Lesson";
        }
    }

    // A failed ASSERT in a helper returns only from the helper; the calling test carries on.
    void openScreen() {
        const Handle<BasePanel> panel = PanelMgr::ShowPanel(LessonPanel::NAME, true);
        ASSERT_TRUE(game.stepUntil([&] { return panel->isReady(); }));
    }
    // The index alone is not enough: it moves on at the tap itself, so the step's configuration is
    // awaited as well.
    bool reachesStep(int index) {
        return game.stepUntil([&] { return Guides::CurGuideIndex == index && Guides::CurStepCfg; }, 3);
    }
    // Dereferences the panel directly, so call it only after a step has shown the overlay.
    static const Params& overlayParams() { return PanelMgr::GetPanel(LessonOverlay::NAME)->_params.as<Params>(); }
    static ui::Object& button(const char* name) { return PanelMgr::GetPanel(LessonPanel::NAME)->child(name); }

    support::GameDriver game{{.scene = support::kEmptyScene}};
};

TEST_F(Guide, LeadsThroughItsStepsAndIsSaved) {
    Guides::StartGuide(kThreeSteps);
    game.stepSeconds(1);
    EXPECT_FALSE(PanelMgr::IsShow(LessonOverlay::NAME)) << "it waits for the screen";

    openScreen();
    ASSERT_TRUE(reachesStep(1));
    EXPECT_EQ(overlayParams()[0].as<Rect>(), (Rect{100, 300, 200, 100}));
    // A second guide must not displace the running one, and a tap on a button that is not the
    // step's target must not advance it.
    Guides::StartGuide(kRunAhead);
    game.tap(button("second"));
    game.stepSeconds(3);
    EXPECT_EQ(Guides::CurGuideType, kThreeSteps);
    EXPECT_EQ(Guides::CurGuideIndex, 1);

    game.tap(button("first"));
    EXPECT_EQ(Guides::CurGuideIndex, 2);
    game.tap(button("first"));
    game.stepSeconds(1.5f);
    EXPECT_EQ(Guides::CurGuideIndex, 2) << "a target ends only one step";
    // Nothing is tapped between these checks: step 2 gives way to step 3 by time alone.
    ASSERT_TRUE(reachesStep(3));
    EXPECT_EQ(overlayParams()[2].handle<ui::Object>().get(), &button("second"));

    game.tap(button("second"));
    EXPECT_FALSE(Guides::isRunning());
    EXPECT_TRUE(PanelMgr::IsShow(LessonPanel::NAME)) << "the step's closing panel was open already";
    // Reads the record back from storage instead of asking the live player. The test never saves,
    // so finishing the guide must have done it.
    PlayerData saved;
    ASSERT_TRUE(saved.read(*PlayerData::readByte(), false));
    EXPECT_TRUE(saved.guides.contains(kThreeSteps));
}

TEST_F(Guide, FollowsAPlayerWhoRunsAheadAndForgetsThatWhenStopped) {
    openScreen();
    Guides::StartGuide(kRunAhead);
    ASSERT_TRUE(reachesStep(1));
    // In this guide, tapping the second button during step 1 carries the player on to step 2.
    game.tap(button("second"));
    ASSERT_TRUE(reachesStep(2));

    Guides::StopGuide();
    EXPECT_FALSE(Guides::IsCompleteGudieID(kRunAhead));
    // Stopping must also take the guide's handler off the button, or a later tap would still drive
    // a guide that has ended.
    EXPECT_TRUE(button("first").onClick.empty());

    // The earlier tap on "second" must be forgotten: a restarted guide waits at step 1 although a
    // second passes.
    Guides::StartGuide(kRunAhead);
    game.stepSeconds(1);
    EXPECT_EQ(Guides::CurGuideIndex, 1);
}

TEST_F(Guide, SurvivesTheEndOfItsScreen) {
    openScreen();
    Guides::StartGuide(kThreeSteps);
    ASSERT_TRUE(reachesStep(1));
    // The step loses its target along with the panel. The panel opened next has new buttons, and
    // the guide must attach itself to those for the tap to count.
    PanelMgr::Dispose(LessonPanel::NAME);
    game.stepSeconds(0.5f);

    openScreen();
    game.stepSeconds(0.5f);
    game.tap(button("first"));
    EXPECT_EQ(Guides::CurGuideIndex, 2);
}

TEST_F(Guide, KeepsAMarkerOnlyWhileItsStepIsCurrent) {
    const auto marker = makeRef<EffectObject>();
    marker->effid = 1;
    Guides::StartGuide(kMarker);
    game.stepSeconds(1);
    Guides::LoadGuideEffect(*marker);
    EXPECT_EQ(marker, Guides::GuideEffect);

    Guides::StopGuide();
    EXPECT_FALSE(Guides::GuideEffect);
    // Set by hand to imitate a load still under way when the guide was stopped.
    Guides::LoadingEff = true;
    Guides::LoadGuideEffect(*marker);
    EXPECT_FALSE(Guides::GuideEffect);
    EXPECT_FALSE(Guides::LoadingEff) << "a late marker must not hold up the next";
}

TEST_F(Guide, TriggersStartInTheTablesOrderOnceNoCollectionWaits) {
    Guides::OnTriggerGuide();
    EXPECT_FALSE(Guides::isRunning());

    game.player().chapterStar = {{1}};
    // With 4 a collection is still due and holds back all triggers, even though the star above
    // already satisfies some; with 5 none is due.
    game.player()._coll = 4;
    Guides::OnTriggerGuide();
    EXPECT_FALSE(Guides::isRunning());

    game.player()._coll = 5;
    Guides::OnTriggerGuide();
    // Both lessons are due here. The one with the higher id starts, so the order of the table
    // decides and not the id.
    EXPECT_EQ(Guides::CurGuideType, kLevelTheGun);

    Guides::StopGuide();
    // A gun above level 1 has outgrown its lesson. The stopped guide was never completed, so
    // without this it would be chosen again.
    PlayerManager::getBodyEquip(BodySlot::Gun)->Level = 2;
    Guides::OnTriggerGuide();
    EXPECT_EQ(Guides::CurGuideType, kAfterFirstStage);
}

TEST_F(Guide, ALessonThatThePlayerHasOutgrownCountsAsComplete) {
    constexpr int16_t kHat = 1201;
    constexpr int16_t kRifle = 201;
    game.player().chapterStar = {{1, 1}};
    game.player().guides[Guides::Type_StarBox] = true;
    EXPECT_FALSE(Guides::IsTriggrtGuide(Guides::Type_Gun_Type, true)) << "there is no rifle yet";

    for (const auto& [guide, item] : {std::pair{Guides::Type_Equip_Hat, kHat}, {Guides::Type_Gun_Type, kRifle}}) {
        // Two are added so that one stays in the bag when the other is worn. It is the wearing
        // that completes the lesson, without the guide ever having run.
        PlayerManager::addItem(item, 2);
        EXPECT_TRUE(Guides::IsTriggrtGuide(guide, true));
        EXPECT_FALSE(Guides::IsCompleteGudieID(guide));

        PlayerManager::updateBodyEquip(game.player().equip.back());
        EXPECT_FALSE(Guides::IsTriggrtGuide(guide, true));
        EXPECT_TRUE(Guides::IsCompleteGudieID(guide));
    }
}

// With its one hat worn the bag holds none, and the lesson would point at an empty cell.
TEST_F(Guide, AHatWornStraightFromTheStarBoxLeavesNoHatLesson) {
    game.player().chapterStar = {{1, 1}};
    game.player().guides[Guides::Type_StarBox] = true;
    PlayerManager::addItem(1201, 1);
    PlayerManager::updateBodyEquip(game.player().equip.back());
    EXPECT_FALSE(Guides::IsTriggrtGuide(Guides::Type_Equip_Hat, true));
    EXPECT_TRUE(Guides::IsCompleteGudieID(Guides::Type_Equip_Hat));
}

TEST_F(Guide, SomeLessonsBelongToOneStageAndAllCanBeSwitchedOff) {
    FightManager::CurChapter = 1;
    FightManager::CurLevel = 5;
    EXPECT_TRUE(Guides::IsTriggrtGuide(Guides::Type_Buy_Light, true));
    EXPECT_FALSE(Guides::IsTriggrtGuide(Guides::Type_Buy_Spring, true));
    EXPECT_FALSE(Guides::IsTriggrtGuide(Guides::Type_Change_Gun, false));

    // With guides switched off none starts, and one that never ran counts as complete, so nothing
    // waits for it.
    Guides::IsOpen = false;
    EXPECT_FALSE(Guides::FastGuide(Guides::Type_Buy_Light));
    EXPECT_TRUE(Guides::IsCompleteGudieID(kThreeSteps));
}

TEST_F(Guide, ACollectionIsDueForEachPieceThatTheCampaignHasReached) {
    auto& table = *GlobalConfigManager::FightCfg2();
    table.chapter_coll = {{}, {0, 1002}};
    // The row is the number held plus one, and its second value is the chapter from which the next
    // piece is due. Holding 1 leads to row 2, so `canColl1Gun` is false at 1003 and true at 1004.
    table.chapter_coll1 = {{}, {0, 1002}, {0, 1004}};
    struct Case {
        int chapter;
        uint8_t held;
        bool first, second;
    };
    const Case cases[] = {
        {1001, 0, false, false}, {1002, 0, true, true}, {1002, 1, false, false}, {1003, 1, true, false},
        {1004, 1, true, true},   {1001, 4, true, true}, {2001, 5, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "at " << test.chapter << " with " << int{test.held});
        game.player().chapter = test.chapter;
        game.player()._coll = game.player()._coll1 = test.held;
        EXPECT_EQ(Guides::canCollGun(), test.first);
        EXPECT_EQ(Guides::canColl1Gun(), test.second);
    }
}

TEST_F(Guide, WhoeverWaitsOnASkippedTalkGoesOnExactlyOnce) {
    struct Case {
        int id, stars;
        bool answer;
        int completions, continuations;
    };
    // `answer` is what `talk` returns, `completions` how often it calls the action at once, and
    // `continuations` the same for `talkThen`. Talk 1001 with one star is skipped but `talk`
    // already calls the action, so `talkThen` must not add a second call. Talk 2 is skipped
    // silently, so there `talkThen` has to make the one call.
    const Case cases[] = {
        {1, 1, true, 0, 0},     {2, 0, false, 0, 1},    {1001, 0, true, 0, 0},
        {1001, 1, false, 1, 1}, {1002, 0, false, 0, 1}, {1003, 0, false, 0, 0},
        {2002, 0, true, 0, 0},  {2002, 1, false, 1, 1}, {3000, 0, true, 0, 1},
    };
    FightManager::CurChapter = FightManager::CurLevel = 1;
    game.player().guides[kAfterFirstStage] = true;

    // Static, so the action needs no capture and the counter still exists if a talk calls it late.
    static int calls = 0;
    const Action count{forever, [] { ++calls; }};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "talk " << test.id << " with " << test.stars << " stars");
        game.player().chapterStar = {{test.stars}};
        calls = 0;
        EXPECT_EQ(TalkManager::talk(test.id, count), test.answer);
        // Reading also resets the counter, so that the calls from `talkThen` are counted on their
        // own.
        EXPECT_EQ(std::exchange(calls, 0), test.completions);
        TalkManager::talkThen(test.id, count);
        EXPECT_EQ(calls, test.continuations);
    }
}

}  // namespace
}  // namespace GameWorld
