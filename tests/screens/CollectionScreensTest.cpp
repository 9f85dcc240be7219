/*
 * Covers the two weapon collections, whose parts are earned by clearing stages and whose final
 * reward is a gun. A test builds a player with a stage key and the counters _coll and _coll1,
 * waits for the lobby, then works the panel that opens by itself or is opened on purpose. A
 * counter of 10 stands for a claimed weapon, so 10 is also given to a collection that should stay
 * quiet during a test. The last test compares the pictures and texts of both collections with the
 * guns they pay.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Image.h"
#include "screens/progression/DCollectPanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/ChapterMap.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr const char* kFirst = "DCollectPanel";
constexpr const char* kSecond = "DCollectPanel1";

// A stage key is chapter * 1000 + stage, so 1006 % 1000 gives the 6 cleared stages to star. One
// list of stars is filled, which fits keys of chapter 1. The default of 10 marks the second
// collection as claimed, so its panel does not open over the first.
support::GameDriver playerAt(int chapter, int first, int second = 10) {
    return support::GameDriver({}, [=](PlayerData& player) {
        player.comguide = true;
        player.chapter = chapter;
        player.chapterStar = {support::starsOfCleared(chapter % 1000)};
        player._coll = static_cast<uint8_t>(first);
        player._coll1 = static_cast<uint8_t>(second);
    });
}

int pageOf(const char* panel, const char* controller) {
    return PanelMgr::GetPanel(panel)->content()->controller(controller).page();
}

// Parts count from 0 here: the animation of the first is t0.
bool isPlaying(const char* panel, int part) {
    return PanelMgr::GetPanel(panel)->content()->transition("t" + std::to_string(part)).isPlaying();
}

TEST(Collections, TheWeaponIsPaidOnce) {
    const int16_t prize = static_cast<int16_t>(GlobalConfigManager::FightCfg2()->chapter_coll[4][3]);
    // All four parts are in place but the weapon is not claimed, so the lobby opens the panel by
    // itself. Claiming then moves _coll from 4 to 10.
    auto game = playerAt(1006, 4);
    support::waitForLobby(game);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kFirst); }, 2))
        << "the main menu shows the whole blueprint";
    game.stepSeconds(0.5f);
    EXPECT_FALSE(NewGuideManager::esc_close) << "the back key waits for the claim";
    const int before = PlayerManager::getItemNum(prize);

    game.tap(kFirst, "n145");
    game.stepSeconds(0.5f);
    EXPECT_FALSE(PanelMgr::IsShow(kFirst));
    EXPECT_TRUE(PanelMgr::IsShow("DItemGetPanel"));
    EXPECT_EQ(PlayerManager::getItemNum(prize), before + 1);
    EXPECT_EQ(game.player()._coll, 10);
    EXPECT_TRUE(NewGuideManager::esc_close);

    PanelMgr::ShowPanel(kFirst, true);
    game.stepSeconds(0.5f);
    EXPECT_EQ(pageOf(kFirst, "c2"), 0);
    // With the counter at 10, neither button may pay the weapon again or move the counter.
    for (const char* button : {"n145", "btn_JH"}) support::childOf(kFirst, button).click();
    EXPECT_EQ(PlayerManager::getItemNum(prize), before + 1);
    EXPECT_EQ(game.player()._coll, 10);
}

TEST(Collections, TheGuideIntoStage13WaitsUntilThePartIsTaken) {
    auto game = support::GameDriver({}, [](PlayerData& player) {
        player.comguide = true;
        player.chapter = stageKey(1, 2);
        player.chapterStar = {support::starsOfCleared(2)};
        player._coll = 0;
        player.guides[static_cast<uint8_t>(NewGuideManager::Type_EnterChapter_1_2)] = true;
    });
    support::waitForLobby(game);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kFirst); }, 2));
    game.stepSeconds(1);
    EXPECT_NE(NewGuideManager::CurGuideType, NewGuideManager::Type_EnterChapter_1_3);

    game.tap(kFirst, "btn_JH");
    game.stepSeconds(1);
    EXPECT_EQ(game.player()._coll, 1);
    // The guide is expected once the panel is closed, not merely once the part is taken.
    game.tap(kFirst, "m_close2");
    game.stepSeconds(0.5f);
    EXPECT_EQ(NewGuideManager::CurGuideType, NewGuideManager::Type_EnterChapter_1_3);
}

/// The first collection earns a part for each stage from 1-2 on.
struct Activation {
    int chapter, collected;
    // Page 1 offers a part to activate; page 0 has none waiting, whether too few stages are
    // cleared or the weapon is claimed.
    int page;
    int stored;          ///< after the activation
    int transition = 0;  ///< the part whose animation plays, or -1
};

class FirstCollection : public testing::TestWithParam<Activation> {};

TEST_P(FirstCollection, TakesWhatIsEarned) {
    const Activation& test = GetParam();
    auto game = playerAt(test.chapter, test.collected);
    support::waitForLobby(game);
    // The lobby may have opened the panel already. Hiding it and opening it again gives the cases
    // with and without a waiting part the same start.
    PanelMgr::hide(kFirst);
    game.step();
    support::openPanel(game, kFirst);
    game.stepSeconds(0.5f);
    ASSERT_EQ(pageOf(kFirst, "c2"), test.page);
    EXPECT_EQ(NewGuideManager::esc_close, test.page == 0);

    // On page 0 the claim button is clicked instead, which must leave _coll as it was, at 3 or at
    // 10.
    support::childOf(kFirst, test.page == 1 ? "btn_JH" : "n145").click();
    EXPECT_EQ(game.player()._coll, test.stored);
    // A transition of -1 equals no part from 0 to 3, so then none may be playing.
    for (int part = 0; part < 4; ++part) EXPECT_EQ(isPlaying(kFirst, part), part == test.transition) << part;
}

// The expected counts fit stage minus one, up to four. Stage 4 gives 3 parts, so a player with 1
// goes to 3 and the animation is that of the last part taken, t2. Stage 9 would give 8 but stops
// at 4, with t3.
INSTANTIATE_TEST_SUITE_P(Cases, FirstCollection,
                         testing::Values(Activation{1002, 0, 1, 1, 0},       // the first part
                                         Activation{1004, 1, 1, 3, 2},       // two parts at once
                                         Activation{1009, 2, 1, 4, 3},       // never past the fourth
                                         Activation{1004, 3, 0, 3, -1},      // nothing earned yet
                                         Activation{1006, 10, 0, 10, -1}));  // claimed long ago

/// The funnel hears the first collection when a part waits, when it is taken and when the screen closes.
struct Funnel {
    int chapter, collected;
    // Values of node_index once the panel shows, after the part is taken, and after the panel
    // closes.
    int shown, taken, closed;
};

class FirstCollectionFunnel : public testing::TestWithParam<Funnel> {};

TEST_P(FirstCollectionFunnel, ReportsEachStepOfAPart) {
    const Funnel& test = GetParam();
    auto game = support::GameDriver({}, [&](PlayerData& player) {
        player.comguide = true;
        player.chapter = test.chapter;
        player.chapterStar = {support::starsOfCleared(test.chapter % 1000)};
        player._coll = static_cast<uint8_t>(test.collected);
        player._coll1 = 10;
        player.node_index = 4150;
    });
    support::waitForLobby(game);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kFirst); }, 2));
    game.stepSeconds(0.5f);
    EXPECT_EQ(game.player().node_index, test.shown);
    game.tap(kFirst, "btn_JH");
    game.stepSeconds(1);
    EXPECT_EQ(game.player().node_index, test.taken);
    game.tap(kFirst, "m_close2");
    game.stepSeconds(0.5f);
    EXPECT_EQ(game.player().node_index, test.closed);
}

// One part is due in both cases: the first at stage 2, and the third at stage 4 for a player who
// holds two.
INSTANTIATE_TEST_SUITE_P(Cases, FirstCollectionFunnel,
                         testing::Values(Funnel{1002, 0, 5370, 5380, 5390}, Funnel{1004, 2, 8801, 8802, 8803}));

TEST(Collections, TheSecondCountsTheStagesThatItsRowsName) {
    // Two rows lie behind stage 9 and one part is held, so a single activation takes the counter
    // to 2 and plays t1.
    auto game = playerAt(1009, 10, 1);
    support::waitForLobby(game);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kSecond); }, 2));
    game.stepSeconds(0.5f);
    EXPECT_EQ(pageOf(kSecond, "c2"), 1);
    game.tap(kSecond, "btn_JH");
    EXPECT_EQ(game.player()._coll1, 2) << "1006 and 1008 are behind the player";
    EXPECT_TRUE(isPlaying(kSecond, 1));
    game.stepSeconds(1);
    PanelMgr::ShowPanel(kSecond, true);
    game.stepSeconds(0.5f);
    EXPECT_EQ(pageOf(kSecond, "c2"), 0);
}

std::string lowered(std::string text) {
    // std::tolower is undefined for most negative values, which a plain char may hold for bytes
    // above 127; hence the unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A lobby entry, its screen's title, its pictures and the weapon it pays all speak of one gun, in each language.
TEST(Collections, EachIsNamedAndDrawnAsTheWeaponItPays) {
    struct Entry {
        const char* panel;
        const IntRows* table;
        const char* button;
        const char* caption;
        const char* title;
    };
    const FightCfg& cfg = *GlobalConfigManager::FightCfg2();
    auto game = playerAt(1006, 10, 10);
    support::waitForLobby(game);
    for (const Entry& entry : {Entry{kFirst, &cfg.chapter_coll, "n11", "fightEnter_coll", "collect_title"},
                               Entry{kSecond, &cfg.chapter_coll1, "n43", "fightEnter_coll1", "collect1_title"}}) {
        SCOPED_TRACE(entry.panel);
        const int16_t prize = UI::Panel::DCollectPanel::finalReward(*entry.table);
        const ItemData* item = GlobalConfigManager::findItem(prize);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Type, EquipType::Gun);

        const std::string picture = GlobalFunction::getItemIconPth(prize);
        const auto urlOf = [](std::string_view window, const std::string& path) {
            // The cast to a reference throws std::bad_cast if the child is not an image, which
            // fails the test.
            return dynamic_cast<platform::ui::Image&>(support::childOf(window, path)).url();
        };
        EXPECT_EQ(urlOf("DFightEnter", std::string(entry.button) + "/icon"), picture);
        support::openPanel(game, entry.panel);
        game.stepSeconds(0.5f);
        EXPECT_EQ(urlOf(entry.panel, "whole"), picture);
        EXPECT_EQ(urlOf(entry.panel, "part4/picture"), picture);
        PanelMgr::hide(entry.panel);
        game.step();

        for (int language : {0, 1}) {
            game.player().language = language;
            PanelMgr::changeLanguage();
            const std::string caption = GlobalConfigManager::getContent(entry.caption);
            // Looked up again after the switch, so that the name and description are read in the
            // language set above.
            const ItemData& named = *GlobalConfigManager::findItem(prize);
            EXPECT_THAT(std::string(GlobalConfigManager::getContent(entry.title)), testing::HasSubstr(caption));
            // The title must hold the caption letter for letter; here case is ignored, and a match
            // in either the name or the description is enough.
            EXPECT_THAT(lowered(named.Name + " " + named.des), testing::HasSubstr(lowered(caption)))
                << "language " << language;
        }
        // Back to language 0, so the second entry is opened in the same language as the first.
        game.player().language = 0;
        PanelMgr::changeLanguage();
        game.stepSeconds(1);
    }
}

}  // namespace
}  // namespace GameWorld
