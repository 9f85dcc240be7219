/*
 * Opens the panels that follow or interrupt a fight (victory, defeat, drop result, revive and
 * pause) inside a running game, and checks what they draw, pay and store. A test first prepares
 * shared state: the record in DataManager::fight, static fields of FightManager, the player, and
 * award rows written straight into the loaded configuration. It then opens a panel by name, steps
 * the game's clock past animations and button delays, and reads widgets or taps them. Preparation
 * has to come before the opening, because panels pay, list awards or let go of the record as they
 * open. ReviveOffer builds on the common fixture and adds fixed terms for a revive.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "platform/core/Preferences.h"
#include "platform/ui/Ui.h"
#include "screens/fight/DFightSuccessPanel1.h"
#include "services/MobileAdsManager.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr int kChapter = 1;
constexpr int kStage = 1;
constexpr int kSpecialStage = 2;
// Counted through PlayerManager::getItemNum, whereas gold and gems are read from the player's
// Money and Diamonds.
constexpr int kMaterial = 3001;

/// The screens that end a fight, opened by name over a fight record of a stage of chapter 1.
class FightEndScreens : public testing::Test {
protected:
    void SetUp() override {
        // The lobby settles first: once its map is in, it drops a stored fight that has no life left.
        game.stepUntil(support::FightStart::isLobbySettled, 20);
        // Leaves a record of stage 1-1 with no drops and no banked gold. A test that needs more
        // calls playStage again, which replaces this record.
        playStage(kStage);
    }

    /// A finished fight of that stage, with what it picked up and banked.
    FightData& playStage(int stage, OrderedMap<int, int> drops = {}, int banked = 0) {
        FightManager::CurChapter = kChapter;
        FightManager::CurLevel = stage;
        // The victory panel lets go of the record as it opens, so a test that shows several
        // victories needs a new one for each. The returned reference belongs to this record and
        // should not be used after such an opening.
        DataManager::fight = makeRef<FightData>();
        DataManager::fight->dropItem = std::move(drops);
        DataManager::fight->TotalMoney = banked;
        // Level and experience from before the fight, against which the panels measure a gain.
        // They are taken from the player as he is now, so nothing is gained unless a test raises
        // the level after this call.
        FightManager::TempLevel = game.player().level;
        FightManager::TempExp = game.player().exp;
        return *DataManager::fight;
    }

    // Gives write access to the configuration that the game itself reads. An edit is not undone
    // here: it stays in force until the field is set again, so set the awards before the panel
    // opens. The stage must exist, as the pointer is dereferenced at once.
    static ChapterCfg::C_c_cfg_list& stage(int level) {
        return const_cast<ChapterCfg::C_c_cfg_list&>(*ChapterManager::getChapterLevel(kChapter, level));
    }

    // Builds award rows in the layout of the configuration: an empty row at index 0, then one row
    // {0, id, count} for each pair. So {{ItemId::Gold, 100}} becomes two rows, {} and {0, Gold,
    // 100}, and the panels list one prize for it. Order and duplicates are kept as given.
    static IntRows rows(std::initializer_list<std::pair<int, int>> awards) {
        IntRows list;
        auto& items = list.edit();
        items.emplace_back();
        for (const auto& [id, count] : awards) {
            IntList row;
            row.edit() = {0, id, count};
            items.push_back(row);
        }
        return list;
    }

    /// Has a video ready, as the ad service has after a while.
    bool loadVideo() {
        // Asks for an ad only when none is held, then runs the game until it is ready. The result
        // is false if the wait ends first, so callers assert it before they tap a video button.
        if (!MobileAdsManager::rewardedAd) MobileAdsManager::loadRewarded();
        return game.stepUntil(&MobileAdsManager::IsLoaded);
    }

    // Tells only whether the widget takes input. Whether it is drawn is a separate state, read
    // with isShown().
    bool enabled(std::string_view window, std::string_view path) { return support::childOf(window, path).isEnabled(); }

    // Built with the fixture, before SetUp runs, so each test gets its own driver and player.
    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
};

TEST_F(FightEndScreens, VictoryPaysEverythingOnceAndTheFirstClearOnlyTheFirstTime) {
    stage(kStage).awd = rows({{ItemId::Gold, 100}, {kMaterial, 2}, {ItemId::Gold, 50}});
    // The award of the first clear. It is paid in the first round of the loop, and the stage's key
    // in firstLevelAwd keeps the second round from paying it again.
    stage(kStage).fawd = rows({{ItemId::Gems, 5}});
    const int gold = game.player().Money;
    const int gems = game.player().Diamonds;

    for (int victory = 0; victory < 2; ++victory) {
        playStage(kStage, {{ItemId::Gold, 50}, {kMaterial, 1}}, 300);
        support::openPanel(game, "DFightSuccessPanel");
        EXPECT_FALSE(enabled("DFightSuccessPanel", "getBtn")) << "claimable only once the level bar has moved";
        EXPECT_FALSE(support::childOf("DFightSuccessPanel", "getBtn").isShown()) << "and not drawn greyed till then";
        EXPECT_FALSE(DataManager::fight) << "the record is gone, so nothing is paid twice";
        // Long enough for the opening, the level bar and the delay that follows it, after which
        // the button appears and works.
        game.stepSeconds(3);
        EXPECT_TRUE(enabled("DFightSuccessPanel", "getBtn"));
        EXPECT_TRUE(support::childOf("DFightSuccessPanel", "getBtn").isShown());
        EXPECT_THAT(support::layoutFaults("DFightSuccessPanel"), IsEmpty());
        game.tap("DFightSuccessPanel", "getBtn");
        EXPECT_FALSE(PanelMgr::IsShow("DFightSuccessPanel"));
    }
    // One victory pays both gold rows, 100 + 50, and the banked 300, which makes 450. Had the 50
    // gold among the drops been added too, it would be 500.
    EXPECT_EQ(game.player().Money - gold, 2 * 450) << "the banked gold, not the picked-up gold";
    EXPECT_EQ(game.player().Diamonds - gems, 5);
    // Two from the stage's award and one from the drops, in each of the two victories.
    EXPECT_EQ(PlayerManager::getItemNum(kMaterial), 2 * 3);
    EXPECT_TRUE(game.player().firstLevelAwd.contains(stageKey(kChapter, kStage)));
}

TEST_F(FightEndScreens, TheBackKeyClosesTheVictoryOnlyOnceItCanBeClaimed) {
    support::openPanel(game, "DFightSuccessPanel");
    // Too early: the level bar has not finished, so the key must be ignored. The same key is tried
    // again after three more seconds.
    game.stepSeconds(0.2f);
    game.back();
    EXPECT_TRUE(PanelMgr::IsShow("DFightSuccessPanel"));
    game.stepSeconds(3);
    game.back();
    EXPECT_FALSE(PanelMgr::IsShow("DFightSuccessPanel"));
}

TEST_F(FightEndScreens, VictoryListsRowsByTypeWithTheHeadInFront) {
    // Given in the reverse of the expected order, so the test fails if the panel merely keeps the
    // order of the configuration.
    stage(kStage).awd = rows({{kMaterial, 2}, {ItemId::Gems, 3}, {ItemId::Gold, 10}});
    // Adds a prize of one item ahead of the sorted rows. It must be set before the opening, which
    // uses it up and puts it back to 0, so that the next victory does not list it again.
    FightManager::BossItem = ItemId::Stamina;
    support::openPanel(game, "DFightSuccessPanel");
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::visibleTexts(support::childOf("DFightSuccessPanel", "card/rewardlist")),
                testing::ElementsAre("10", "3", "2"))
        << "the stamina of the head shows a count of one, which is not written";
    // Three award rows and the head: the row without a written count is still a row.
    EXPECT_EQ(support::childOf("DFightSuccessPanel", "card/rewardlist").as<ui::List>().count(), 4);
    EXPECT_EQ(FightManager::BossItem, 0);
}

TEST_F(FightEndScreens, VictoryShowsTheCollectionPieceDueAtTheFurthestStageWithoutPayingIt) {
    // One item id serves both collections: the cases of the second list expect this same piece in
    // the first row.
    const int piece = GlobalConfigManager::FightCfg2()->chapter_coll[1][2];
    // A piece is due when the reached stage is in a list and its place there is beyond the number
    // already paid. 1003 is second in the first list, so it is due with one piece paid and not
    // with two. 1007 lies between 1006 and 1008 and is in neither list. 1008 is second in the
    // second list, so it is due while collected1 is 1 and no longer at 2.
    struct Case {
        int reached;
        int collected, collected1;  // the pieces of each collection already paid
        bool shown;
    };
    // The lists hold 1002 to 1005, and 1006, 1008, 1010 and 1012. A piece already paid, as at a replay of its stage,
    // is not listed: no popup would follow to pay it.
    for (const Case& visit : {Case{1001, 0, 0, false}, Case{1003, 1, 0, true}, Case{1003, 2, 0, false},
                              Case{1007, 4, 1, false}, Case{1008, 4, 1, true}, Case{1008, 4, 2, false}}) {
        SCOPED_TRACE(testing::Message() << visit.reached << " " << visit.collected << " " << visit.collected1);
        stage(kStage).awd = rows({{ItemId::Gold, 10}});
        playStage(kStage);
        game.player().chapter = visit.reached;
        game.player()._coll = visit.collected;
        game.player()._coll1 = visit.collected1;
        const int held = PlayerManager::getItemNum(static_cast<int16_t>(piece));
        support::openPanel(game, "DFightSuccessPanel");
        const auto& list = support::childOf("DFightSuccessPanel", "card/rewardlist").as<ui::List>();
        game.stepSeconds(1.5f);
        game.savePicture(fmt::format("victory-piece-{}-{}-{}", visit.reached, visit.collected, visit.collected1));
        // The single gold row, plus the piece when one is due. An assertion that stops the test,
        // since the next check reads the first row.
        ASSERT_EQ(list.count(), visit.shown ? 2 : 1);
        if (visit.shown) {
            EXPECT_EQ(support::childOf("DFightSuccessPanel", "card/rewardlist/0")._key.toInt(), piece);
        }
        EXPECT_EQ(PlayerManager::getItemNum(static_cast<int16_t>(piece)), held);
        PanelMgr::hide("DFightSuccessPanel");
    }
}

// A star slot for each goal the stage sets, lit for each goal met: a stage of one goal shows no two dark stars.
TEST_F(FightEndScreens, TheStarsAreTheGoalsOfTheStage) {
    // Goals are lit from the left: two of three light the first two slots. A stage with a single
    // goal uses only the large slot in the middle, lit when at least one star was earned.
    struct Case {
        const char* screen;
        int stage, earned;
        std::vector<bool> shown, lit;  // the small, large and small slot
    };
    // Stage 1-1 sets three goals; the special stage 1-2 only its main one.
    for (const Case& win :
         {Case{"DFightSuccessPanel", kStage, 2, {true, true, true}, {true, true, false}},
          Case{DFightSuccessPanel1::NAME, kSpecialStage, 1, {false, true, false}, {true, true, false}},
          Case{DFightSuccessPanel1::NAME, kSpecialStage, 0, {false, true, false}, {false, false, false}}}) {
        SCOPED_TRACE(testing::Message() << win.screen << " " << win.earned);
        playStage(win.stage);
        // Set after playStage, which does not touch it, and before the opening, so a count from
        // the previous case cannot carry over.
        FightManager::CurStar = win.earned;
        support::openPanel(game, win.screen);
        game.stepSeconds(1.5f);
        for (int slot = 0; slot < 3; ++slot) {
            const auto& star = support::childOf(win.screen, "stars/s" + std::to_string(slot + 1)).as<ui::Image>();
            EXPECT_EQ(star.isShown(), win.shown[slot]) << "slot " << slot;
            // The lit values of slots that are not drawn are never compared. For the special stage
            // only the middle one counts.
            if (win.shown[slot]) {
                EXPECT_EQ(!star.url().ends_with("star_off"), win.lit[slot]) << "slot " << slot;
            }
        }
        PanelMgr::hide(win.screen);
    }
}

// One prize: the line under the prizes follows their row, with no band of empty rows between.
TEST_F(FightEndScreens, TheVictoryCardClosesUpOverEmptyRowsOfPrizes) {
    stage(kStage).awd = rows({{ItemId::Gold, 50}});
    support::openPanel(game, "DFightSuccessPanel");
    game.stepSeconds(3);
    // Both rectangles are in root coordinates, so a row inside the list and a line outside it can
    // be compared directly. The gap runs from the bottom edge of the prize to the top of the line.
    const Rect prize = support::childOf("DFightSuccessPanel", "card/rewardlist/0").rootBounds();
    const Rect people = support::childOf("DFightSuccessPanel", "card/m_people").rootBounds();
    EXPECT_LT(people.y - (prize.y + prize.height), 80);
    EXPECT_THAT(support::layoutFaults("DFightSuccessPanel"), IsEmpty());
}

// The first win of 1-2 brings a collection piece, which the lobby's popup pays: its victory shows it, and pays it not.
TEST_F(FightEndScreens, SpecialVictoryShowsTheCollectionPieceDueWithoutPayingIt) {
    const int piece = GlobalConfigManager::FightCfg2()->chapter_coll[1][2];
    stage(kSpecialStage).awd = rows({{ItemId::Gold, 100}});
    playStage(kSpecialStage);
    // The first stage of the first list. With no piece paid yet, reaching it makes the first piece
    // due.
    game.player().chapter = GlobalConfigManager::FightCfg2()->chapter_coll[1][1];
    game.player()._coll = 0;
    const int held = PlayerManager::getItemNum(static_cast<int16_t>(piece));
    support::openPanel(game, DFightSuccessPanel1::NAME);
    EXPECT_EQ(support::childOf(DFightSuccessPanel1::NAME, "card/n66/n0")._key.toInt(), piece);
    EXPECT_TRUE(support::childOf(DFightSuccessPanel1::NAME, "card/n66/n1").isShown()) << "and the gold after it";
    game.stepSeconds(1);
    game.savePicture("victory-special-piece");
    // Claims for real, so the check below covers payment at the claim as well as at the opening.
    game.tap(DFightSuccessPanel1::NAME, "n20");
    EXPECT_EQ(PlayerManager::getItemNum(static_cast<int16_t>(piece)), held);
}

TEST_F(FightEndScreens, SpecialVictoryPaysOneClaimAndItsVideoMultiplies) {
    struct Case {
        int factor;
        bool byVideo;
        int paid;
        const char* button;  // names what the video claim pays
    };
    // The plain claim pays the award of 100 and the banked 500, 600 in all, whatever the factor.
    // The video multiplies that whole sum: 3 gives 1800 and 2 gives 1200. A factor of 0 counts as
    // 1, so it pays 600 and the button reads ×1, not ×0.
    for (const Case& claim : {Case{3, false, 600, "Claim ×3"}, Case{3, true, 1800, "Claim ×3"},
                              Case{2, true, 1200, "Claim ×2"}, Case{0, true, 600, "Claim ×1"}}) {
        SCOPED_TRACE(testing::Message() << "factor " << claim.factor << (claim.byVideo ? ", video" : ""));
        stage(kSpecialStage).awd = rows({{ItemId::Gold, 100}});
        stage(kSpecialStage).awdMultiply = claim.factor;
        playStage(kSpecialStage, {}, 500);
        const int gold = game.player().Money;

        support::openPanel(game, DFightSuccessPanel1::NAME);
        EXPECT_EQ(game.player().Money, gold) << "nothing before a claim";
        EXPECT_FALSE(support::childOf(DFightSuccessPanel1::NAME, "card/m_none").isShown()) << "the loot is there";
        EXPECT_EQ(support::childOf(DFightSuccessPanel1::NAME, "n52/title").text(), claim.button);
        game.stepSeconds(0.2f);
        game.back();
        EXPECT_TRUE(PanelMgr::IsShow(DFightSuccessPanel1::NAME)) << "the back key waits for the buttons";
        ASSERT_TRUE(loadVideo());
        game.stepSeconds(1);
        game.tap(DFightSuccessPanel1::NAME, claim.byVideo ? "n52" : "n20");
        // Payment for a video comes after it has played. For the plain claim nothing is playing
        // and the wait ends at once.
        ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::isPlaying; }));
        // The panel is still registered right after a claim and closes within the next second.
        // Both calls below reach it in that interval, and neither may add to what has been paid.
        auto& screen = *PanelMgr::GetPanel<DFightSuccessPanel1>();
        screen.UpdateData(0);
        screen.UpdateData(1);
        EXPECT_EQ(game.player().Money - gold, claim.paid);
        game.stepSeconds(1);
        EXPECT_FALSE(PanelMgr::IsShow(DFightSuccessPanel1::NAME));
        EXPECT_EQ(PanelMgr::IsShow("DItemGetPanel1"), claim.byVideo);
        // Only the video claim opens this popup. It is closed so that the next case, which may
        // expect none, starts without it.
        PanelMgr::hide("DItemGetPanel1");
    }
}

TEST_F(FightEndScreens, TheBackKeyClaimsTheSpecialVictoryOnceAllowed) {
    stage(kSpecialStage).awd = rows({{ItemId::Gold, 100}});
    playStage(kSpecialStage);
    const int gold = game.player().Money;
    support::openPanel(game, DFightSuccessPanel1::NAME);
    game.stepSeconds(1);
    game.back();
    // Nothing was banked, so the award alone is paid: the key acts as a single claim, without any
    // tap on a button.
    EXPECT_EQ(game.player().Money - gold, 100);
    EXPECT_FALSE(PanelMgr::IsShow(DFightSuccessPanel1::NAME));
}

TEST_F(FightEndScreens, DefeatKeepsTheBankedGoldAndTheDrops) {
    playStage(kStage, {{ItemId::Gold, 40}, {kMaterial, 3}}, 120);
    // The wave being fought when the player fell does not count as survived, so a highest wave of
    // 5 is shown as 4.
    FightManager::setCurMaxWave(5);
    const int gold = game.player().Money;
    support::openPanel(game, "DFightDefeatPanel");
    // Checked before any tap or step: defeat pays as it opens. The 40 gold among the drops is left
    // out, or the gain would be 160.
    EXPECT_EQ(game.player().Money - gold, 120);
    EXPECT_EQ(PlayerManager::getItemNum(kMaterial), 3);
    EXPECT_EQ(support::childOf("DFightDefeatPanel", "card/m_wave").text(), "4");
    EXPECT_EQ(support::childOf("DFightDefeatPanel", "card/m_chapter").text(), "1-1");

    game.stepSeconds(0.2f);
    game.back();
    EXPECT_TRUE(PanelMgr::IsShow("DFightDefeatPanel")) << "not before the level bar has moved";
    game.stepSeconds(3);
    EXPECT_THAT(support::layoutFaults("DFightDefeatPanel"), IsEmpty());
    game.back();
    EXPECT_FALSE(PanelMgr::IsShow("DFightDefeatPanel")) << "the back key closes it as its button does";
}

// The waves and the people read as two lines of one kind: a label and its number, from one edge, in one style.
TEST_F(FightEndScreens, DefeatShowsItsCountsAlike) {
    support::openPanel(game, "DFightDefeatPanel");
    game.stepSeconds(2);
    const auto& wave = support::childOf("DFightDefeatPanel", "card/m_wave").as<ui::Text>();
    const auto& people = support::childOf("DFightDefeatPanel", "card/m_people").as<ui::Text>();
    EXPECT_EQ(wave.style().size, people.style().size);
    EXPECT_EQ(wave.style().color, people.style().color);
    // The wave's number sits one level deeper than the people's, so its row is the grandparent.
    // The left edges of the two rows are compared, not those of the numbers, which follow labels
    // of their own.
    const Handle<ui::Component> waveRow = wave.parent()->parent();
    EXPECT_FLOAT_EQ(waveRow->rootBounds().x, people.parent()->rootBounds().x);
}

TEST_F(FightEndScreens, DefeatWithoutAWaveShowsNone) {
    // The lowest case of the same count: the first wave was not survived, and 1 - 1 gives 0.
    FightManager::setCurMaxWave(1);
    support::openPanel(game, "DFightDefeatPanel");
    EXPECT_EQ(support::childOf("DFightDefeatPanel", "card/m_wave").text(), "0");
}

TEST_F(FightEndScreens, TheDropResultGrantsOnEveryShowing) {
    playStage(kStage, {{kMaterial, 2}});
    // Unlike the victory, this panel keeps the record, so a second opening grants the same drops
    // again: 2 + 2 = 4.
    for (int showing = 0; showing < 2; ++showing) {
        support::openPanel(game, "DFightResultPanel");
        EXPECT_FALSE(support::childOf("DFightResultPanel", "m_none").isShown()) << "a drop is shown, not the hint";
        PanelMgr::hide("DFightResultPanel");
    }
    EXPECT_EQ(PlayerManager::getItemNum(kMaterial), 4);
}

// The special stage's victory has no level bar; a level that its stage gave is told all the same, once it has opened.
TEST_F(FightEndScreens, TheSpecialVictoryTellsALevelGainedAndOnlyThen) {
    // The case without a gain has to come first. The popup opened by the other case is never
    // hidden here, and the check after the loop reads its text.
    for (const bool gained : {false, true}) {
        FightManager::TempLevel = game.player().level;
        if (gained) game.player().level += 1;
        BasePanel& screen = support::openPanel(game, "DFightSuccessPanel1");
        // Waits for the length of the opening animation itself, so the test still holds if that
        // animation is made longer or shorter.
        game.stepSeconds(screen.transition("t0").duration() + 0.2f);
        EXPECT_EQ(PanelMgr::IsShow("DFightLevelUpPanel"), gained);
        PanelMgr::hide("DFightSuccessPanel1");
    }
    EXPECT_THAT(support::visibleTexts("DFightLevelUpPanel"), Contains(std::to_string(game.player().level)));
}

TEST_F(FightEndScreens, AGainedLevelFillsTheBarAndOpensThePopup) {
    FightManager::TempLevel = game.player().level;
    // SetUp and the line above hold the old level, so this is a gain of exactly one.
    game.player().level += 1;
    game.player().exp = 10;
    BasePanel& screen = support::openPanel(game, "DFightSuccessPanel");
    const auto& bar = support::childOf("DFightSuccessPanel", "card/m_lvPro").as<ui::ProgressBar>();
    const float opening = screen.transition("t0").duration();
    game.stepSeconds(opening + 0.55f);
    EXPECT_EQ(bar.value(), 100) << "the old level fills up";
    EXPECT_FALSE(PanelMgr::IsShow("DFightLevelUpPanel"));
    // Now 1.2 s after the opening animation: the bar has been full, has started again, and the
    // popup is up.
    game.stepSeconds(0.65f);
    EXPECT_TRUE(PanelMgr::IsShow("DFightLevelUpPanel"));
    const int need = FightManager::getPlayer_exp2(game.player().level);
    // Whole-number division, rounded down as the bar does it: 10 experience of a needed 300, say,
    // would be 3 and not 3.33.
    EXPECT_EQ(bar.value(), game.player().exp * 100 / need) << "then starts again with the new level's share";
    EXPECT_EQ(support::childOf("DFightSuccessPanel", "card/m_lvPro/n3").text(), std::to_string(game.player().level));
    EXPECT_FALSE(enabled("DFightSuccessPanel", "getBtn"));
    game.stepSeconds(1);
    EXPECT_TRUE(enabled("DFightSuccessPanel", "getBtn")) << "a second after the bar's last step";
    const int gems = GlobalConfigManager::FightCfg2()->level_diamond;
    EXPECT_THAT(support::visibleTexts("DFightLevelUpPanel"), Contains("+" + std::to_string(gems)));
    EXPECT_THAT(support::visibleTexts("DFightLevelUpPanel"), Contains(std::to_string(game.player().level)));
}

// Replaces the configured terms of a revive with known ones, so the tests do not depend on the
// numbers the game is configured with.
class ReviveOffer : public FightEndScreens {
protected:
    void SetUp() override {
        FightEndScreens::SetUp();
        auto& alive = const_cast<IntList&>(GlobalConfigManager::FightCfg2()->alive);
        // Price, countdown and video limit are read at indices 2, 3 and 4, so the two leading
        // zeros must stay. The whole list is replaced, after the common set-up has brought the
        // game to the lobby.
        alive.edit() = {0, 0, kPrice, kSeconds, kVideoLimit};
    }

    static constexpr int kPrice = 30;
    static constexpr int kSeconds = 10;
    static constexpr int kVideoLimit = 5;
};

TEST_F(ReviveOffer, CountsDownInWholeRealSecondsAndGivesUpAtTheEnd) {
    support::openPanel(game, "DFightRelivePanel");
    EXPECT_EQ(support::childOf("DFightRelivePanel", "m_ok/title").text(), "X30");
    // The time left is shown rounded down and changes once a second, so 4.9 s reads as 4 and not
    // 5.
    game.stepSeconds(5.5f);
    EXPECT_EQ(support::childOf("DFightRelivePanel", "m_time").text(), "4") << "4.9 s are left at the fifth tick";
    EXPECT_THAT(support::layoutFaults("DFightRelivePanel"), IsEmpty());
    // 9.5 s have passed of the 10, so the offer still stands. One more second carries it past the
    // end.
    game.stepSeconds(4);
    EXPECT_TRUE(PanelMgr::IsShow("DFightRelivePanel"));
    game.stepSeconds(1);
    EXPECT_FALSE(PanelMgr::IsShow("DFightRelivePanel"));
}

TEST_F(ReviveOffer, GemsReviveWhileTheyLast) {
    // One gem short of the price: the tap is refused, the panel stays, and the fight's one revive
    // is not used up.
    game.player().Diamonds = kPrice - 1;
    support::openPanel(game, "DFightRelivePanel");
    game.tap("DFightRelivePanel", "m_ok");
    EXPECT_TRUE(PanelMgr::IsShow("DFightRelivePanel"));
    EXPECT_EQ(DataManager::fight->_aliveLeft, 1);

    // Exactly the price is enough. It leaves the player with 0 gems and the fight with no revive.
    game.player().Diamonds = kPrice;
    game.tap("DFightRelivePanel", "m_ok");
    EXPECT_FALSE(PanelMgr::IsShow("DFightRelivePanel"));
    EXPECT_EQ(game.player().Diamonds, 0);
    EXPECT_EQ(DataManager::fight->_aliveLeft, 0);
}

TEST_F(ReviveOffer, TheVideoIsOfferedWithinItsLimitAndHintedOnlyTheFirstTime) {
    struct Case {
        int todays;
        int sinceLast;  ///< seconds since the last video revive; 0 for never
        bool videoEnabled;
        int coolDown;
        int hint;
    };
    // Five videos today use up the limit and disable the button, without a cool-down. Two seconds
    // after the last video the button stays enabled, but the cool-down shows and the hint gives
    // way to it. Five seconds after, where kVideoLimit serves as a number of seconds, the
    // cool-down is over and the hint returns, because fristRevival has not been set yet.
    for (const Case& offer : {Case{0, 0, true, 0, 1}, Case{kVideoLimit, 0, false, 0, 1}, Case{1, 2, true, 1, 0},
                              Case{1, kVideoLimit, true, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << offer.todays << " today, " << offer.sinceLast << " s ago");
        game.player()._aliveLeftDay = offer.todays;
        // Zero is kept as it is, since it marks that no video was ever used. Otherwise it is the
        // current time less the given seconds.
        game.player()._aliveTime = offer.sinceLast ? GlobalFunction::nowTime() - offer.sinceLast : 0;
        BasePanel& screen = support::openPanel(game, "DFightRelivePanel");
        EXPECT_EQ(enabled("DFightRelivePanel", "m_ok2"), offer.videoEnabled);
        EXPECT_EQ(screen.controller("c1").page(), offer.coolDown);
        EXPECT_EQ(screen.controller("c2").page(), offer.hint);
        PanelMgr::hide("DFightRelivePanel");
    }

    // The player is still as the last case left him: one video today and no cool-down, so the
    // button takes the tap.
    ASSERT_TRUE(loadVideo());
    support::openPanel(game, "DFightRelivePanel");
    game.tap("DFightRelivePanel", "m_ok2");
    EXPECT_TRUE(game.player().fristRevival);
    game.stepSeconds(12);
    EXPECT_FALSE(PanelMgr::IsShow("DFightRelivePanel")) << "the video revived the player";
    // Twelve seconds also outlast the countdown, so a closed panel alone could mean giving up. The
    // spent revive tells the two apart: giving up leaves it at 1.
    EXPECT_EQ(DataManager::fight->_aliveLeft, 0);
}

TEST_F(ReviveOffer, TheBackKeyGivesUp) {
    support::openPanel(game, "DFightRelivePanel");
    // The short wait that is too early on the victory panels is enough here: this panel holds the
    // back key for no level bar.
    game.stepSeconds(0.2f);
    game.back();
    EXPECT_FALSE(PanelMgr::IsShow("DFightRelivePanel"));
    EXPECT_EQ(DataManager::fight->_aliveLeft, 1);
}

TEST_F(FightEndScreens, PauseBeforeTheFirstBoostSaysThereIsNoneYet) {
    DataManager::fight->talent.clear();
    support::openPanel(game, "DFightPausePanel");
    EXPECT_EQ(support::childOf("DFightPausePanel", "m_list").as<ui::List>().count(), 0);
    EXPECT_TRUE(support::childOf("DFightPausePanel", "m_none").isShown());
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::layoutFaults("DFightPausePanel"), IsEmpty());
}

TEST_F(FightEndScreens, PauseShowsTheSwitchesAndSetsThem) {
    DataManager::fight->talent = {{1, 2}};
    support::openPanel(game, "DFightPausePanel");
    // A selected button means that its switch is off. All three start unselected, that is, on.
    EXPECT_FALSE(support::childOf("DFightPausePanel", "MusicBtn").as<ui::Button>().isSelected());
    EXPECT_FALSE(support::childOf("DFightPausePanel", "ShockBtn").as<ui::Button>().isSelected());
    EXPECT_FALSE(support::childOf("DFightPausePanel", "n23").as<ui::Button>().isSelected());
    for (const char* on : {"MusicBtn/cross", "ShockBtn/cross", "n23/cross"}) {
        EXPECT_FALSE(support::childOf("DFightPausePanel", on).isShown())
            << on << ": a switch that is on is not crossed";
    }
    EXPECT_EQ(support::childOf("DFightPausePanel", "m_list").as<ui::List>().count(), 1);
    EXPECT_FALSE(support::childOf("DFightPausePanel", "m_none").isShown());
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::layoutFaults("DFightPausePanel"), IsEmpty());

    // One button sets both music and sound, so both keys must change together.
    game.tap("DFightPausePanel", "MusicBtn");
    // The default passed is the opposite of the value expected, here and below, so a key that was
    // never written fails the check.
    EXPECT_EQ(preferences().getInt("_music", 1), 0);
    EXPECT_EQ(preferences().getInt("_sound", 1), 0);
    game.tap("DFightPausePanel", "MusicBtn");
    EXPECT_EQ(preferences().getInt("_music", 0), 1);
    EXPECT_EQ(preferences().getInt("_sound", 0), 1);

    game.tap("DFightPausePanel", "n23");
    EXPECT_EQ(FightManager::show_yaogan(), 1) << "the stick is hidden";
    EXPECT_TRUE(support::childOf("DFightPausePanel", "n23/cross").isShown()) << "and its switch is crossed";

    game.tap("DFightPausePanel", "ContinueBtn");
    EXPECT_FALSE(PanelMgr::IsShow("DFightPausePanel"));
}

TEST_F(FightEndScreens, LeavingFromPauseAsksFirst) {
    support::openPanel(game, "DFightPausePanel");
    game.tap("DFightPausePanel", "GoMainBtn");
    game.stepSeconds(0.5f);
    ASSERT_TRUE(PanelMgr::IsShow("DMessageBox"));
    // Hides the box without pressing either answer. The pause panel must survive this, and leaving
    // has to be asked for again.
    PanelMgr::hide("DMessageBox");
    EXPECT_TRUE(PanelMgr::IsShow("DFightPausePanel")) << "closing the question is no answer";

    game.tap("DFightPausePanel", "GoMainBtn");
    game.stepSeconds(0.5f);
    // Only this confirmation closes the pause panel.
    game.tap("DMessageBox", "m_ok");
    EXPECT_FALSE(PanelMgr::IsShow("DFightPausePanel"));
}

}  // namespace
}  // namespace GameWorld
