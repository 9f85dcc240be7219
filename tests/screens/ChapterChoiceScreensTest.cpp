/*
 * Drives the lobby's chapter screens by touch: the carousel, the milestones, the chapter map, the
 * new-chapter screen and the side menu that leads to them. Most tests start from playerAt, which
 * prepares a record with a given progress and stars, then wait for the lobby and open a panel.
 * Expected values come from the config tables where possible, and the state of a card or icon is
 * read from its controller's page. Tests about what is remembered play first inside inOwnProcess
 * and then start a second game on the same data folder.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "data/player/Ids.h"
#include "data/player/PlayerData.h"
#include "meta/RedManager.h"
#include "platform/core/Preferences.h"
#include "platform/host/Screen.h"
#include "screens/lobby/DChapterMapPanel.h"
#include "screens/lobby/DChapterNew.h"
#include "screens/lobby/DFightChapChoose.h"
#include "screens/lobby/DFightChapReward.h"
#include "screens/progression/DItemGetPanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/TestFolder.h"
#include "support/game/ChapterScreens.h"
#include "support/game/Lobby.h"
#include "support/game/NotificationLog.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Progress is a stage key, such as 1003 in chapter 1 or 2001 in chapter 2. The stars hold one list
// for each chapter; by default chapter 1 has a single stage with 3 stars. They are set after
// returningPlayer has filled the record, so that they replace its own, and the lambda keeps copies
// of both arguments.
support::GameDriver playerAt(int progress, std::vector<std::vector<int>> stars = {{3}}) {
    return support::GameDriver({}, [=](PlayerData& player) {
        support::returningPlayer(progress)(player);
        player.chapterStar = stars;
    });
}

// The carousel.

constexpr const char* kCarousel = DFightChapChoose::NAME;

// Looks the panel up at each call and follows the pointer unchecked, so the carousel must have
// been opened before.
DFightChapChoose& carousel() {
    return *PanelMgr::GetPanel<DFightChapChoose>();
}

// The pane that carries the scroll position of the cards.
ui::ScrollPane& cards() {
    return carousel().ChapList->scrollPane();
}

// Starts at a point given in the list's own coordinates and turned into screen ones, so it works
// at any window size. Dragging 200 to the left brings up the next chapter, and the second
// afterwards lets the snapping finish.
void swipeOnePage(support::GameDriver& game) {
    const Vec2 middle = support::childOf(kCarousel, "ChapList").toScreen({540, 500});
    game.drag(middle, middle - Vec2(200, 0));
    game.stepSeconds(1);
}

TEST(ChapterCarousel, TheReachedChapterCanBeEnteredALockedOneSaysWhatComesFirst) {
    support::GameDriver game = playerAt(1003);
    support::waitForLobby(game);
    support::openPanel(game, kCarousel);
    game.stepSeconds(1);
    EXPECT_TRUE(carousel()._enter->isVisible());
    // The button carries the number of the chapter it would enter, so this reads which chapter the
    // carousel has chosen.
    EXPECT_EQ(carousel()._enter->_obj.as<int>(), 1);
    EXPECT_FALSE(carousel().UnlockTxt->isVisible());
    // Page 0 of "c2" marks the card in the middle. Without a controller's name, pageOf reads the
    // card's state: 1 for a locked chapter, 2 for the ones to come. Chapter numbers serve directly
    // as indices in the list.
    EXPECT_EQ(support::pageOf(kCarousel, "ChapList/1", "c2"), 0) << "chapter 1 is in the middle";
    EXPECT_FLOAT_EQ(carousel().ChapList->itemAt(1).scale().x, 1.24f);

    swipeOnePage(game);
    EXPECT_EQ(support::pageOf(kCarousel, "ChapList/2", "c2"), 0);
    EXPECT_EQ(support::pageOf(kCarousel, "ChapList/2"), 1) << "locked";
    EXPECT_FALSE(carousel()._enter->isVisible());
    EXPECT_THAT(support::visibleTexts(kCarousel), Contains("Clear chapter 1 first!"));

    swipeOnePage(game);
    EXPECT_EQ(support::pageOf(kCarousel, "ChapList/3"), 2) << "the chapters to come";
    EXPECT_THAT(support::visibleTexts(kCarousel), Contains("More chapters soon!"));
    // The card for the chapters to come has neither an enter button nor the line that names a
    // condition, since no chapter stands behind it.
    EXPECT_FALSE(carousel()._enter->isVisible());
    EXPECT_FALSE(carousel().UnlockTxt->isVisible());
}

TEST(ChapterCarousel, ATouchEndSnapsToTheNearerPageAndHalfWayToTheEvenOne) {
    support::GameDriver game = playerAt(1003);
    support::waitForLobby(game);
    support::openPanel(game, kCarousel);
    game.stepSeconds(1);
    const float page = static_cast<float>(carousel().pageWidth());
    // Positions in pages and where they must end. A tie goes to the even page: 0.5 lies between 0
    // and 1 and falls back to 0, while 1.5 lies between 1 and 2 and moves on to 2. Plain rounding
    // up would give 1 for the first.
    for (const auto& [from, to] : {std::pair{0.4f, 0.f}, {0.6f, 1.f}, {0.5f, 0.f}, {1.5f, 2.f}}) {
        SCOPED_TRACE(from);
        cards().setX(from * page);
        game.step();
        // Called directly instead of through a drag, so that the release happens at exactly the
        // position set above.
        carousel().onTouchEnd();
        game.stepSeconds(1);
        EXPECT_FLOAT_EQ(cards().position().x, to * page);
    }
}

TEST(ChapterCarousel, EnteringAChapterSelectsIt) {
    // Chapter 1 has all twelve stages at 3 stars and chapter 2 has none yet; the empty list still
    // gives chapter 2 its place.
    support::GameDriver game = playerAt(2001, {std::vector<int>(12, 3), {}});
    support::waitForLobby(game);
    // Held by reference, so the size read at the end includes what was heard after this line.
    const auto& heard = support::NotificationLog::of(NotificationIDs::ID_UpdateChapterSelect);
    support::openPanel(game, kCarousel);
    game.stepSeconds(1);
    EXPECT_EQ(carousel()._enter->_obj.as<int>(), 2) << "it opens at the selected chapter";
    // Swipes on and back again, so that the button must follow the cards and not just keep its
    // first value.
    swipeOnePage(game);
    game.step();
    const Vec2 back = support::childOf(kCarousel, "ChapList").toScreen({540, 500});
    game.drag(back, back + Vec2(200, 0));
    game.stepSeconds(1);
    ASSERT_EQ(carousel()._enter->_obj.as<int>(), 2);
    game.tap(kCarousel, "_enter");
    game.stepSeconds(0.3f);
    EXPECT_FALSE(PanelMgr::IsShow(kCarousel));
    EXPECT_EQ(game.player().chapter_select, 2);
    // Exactly one notice: browsing the cards tells no one of a new selection, only entering does.
    EXPECT_EQ(heard.size(), 1u);
}

// The milestones.

constexpr const char* kMilestones = DFightChapReward::NAME;

// Counts the rows of the table, row 0 included. The first milestone is row 1, so the last one has
// the index count - 1.
int milestoneCount() {
    return GlobalConfigManager::FightCfg2()->ChapterAwdCfg.size();
}

/// The pages of the three milestones' "state": 0 claimed, 1 shown below, 2 further on; -1 for none.
std::vector<int> milestoneStates() {
    std::vector<int> states;
    for (const char* icon : {"icon0", "icon1", "icon2"}) {
        const auto& milestone = support::childOf(kMilestones, icon).as<ui::Component>();
        // Visibility is asked first, since the state of a hidden icon says nothing about a
        // milestone.
        states.push_back(milestone.isVisible() ? milestone.controller("state").page() : -1);
    }
    return states;
}

TEST(Milestones, OneIsClaimedByTouchShownAsPaidAndNotPaidAgainAfterARestart) {
    // The claim is made in a process of its own, so that the game below has only the saved record
    // to go by.
    support::inOwnProcess([] {
        support::GameDriver game = playerAt(1001);
        support::waitForLobby(game);
        // The red mark stands for a reward that waits to be claimed; it must go out with the claim
        // and stay out after the restart.
        EXPECT_TRUE(RedManager::hasRed(RedManager::ChapterAwd));
        support::openPanel(game, kMilestones);
        game.stepSeconds(0.5f);
        EXPECT_FALSE(support::childOf(kMilestones, "icon0").isVisible()) << "there is none before the first";
        EXPECT_EQ(support::childOf(kMilestones, "icon1/ChapTxt").text(), "Chapter 1");
        EXPECT_EQ(support::childOf(kMilestones, "icon1/SectionTxt").text(), "1-1");
        EXPECT_EQ(support::childOf(kMilestones, "icon2/SectionTxt").text(), "1-2");
        EXPECT_EQ(milestoneStates(), (std::vector{-1, 1, 2})) << "the first is the one shown; the second lies ahead";
        // Its cells show what it pays, from the first row on.
        const auto& first = GlobalConfigManager::FightCfg2()->ChapterAwdCfg[1].list;
        ASSERT_EQ(support::childOf(kMilestones, "ItemList").as<ui::List>().count(), first.size());
        // In a reward row, [0] is the item's id and [1] the amount. The cell carries the id as
        // int16_t, which is the type it must be read back with.
        EXPECT_EQ(support::childOf(kMilestones, "ItemList/0")._obj.as<int16_t>(), first[0][0]);
        EXPECT_EQ(support::childOf(kMilestones, "ItemList/0/num").text(), std::to_string(first[0][1]));

        game.tap(kMilestones, "GetBtn");
        ASSERT_TRUE(support::waitForPanel(game, DItemGetPanel::NAME, 10));
        // Compared as a total and not as a gain, so this relies on the player starting with no
        // money.
        EXPECT_EQ(game.player().Money, first[0][1]);
        // The index names the last milestone claimed: 0 before any claim, 1 after the first.
        EXPECT_EQ(game.player().chapterAwdIndex, 1);
        EXPECT_FALSE(RedManager::hasRed(RedManager::ChapterAwd));
        // The reward screen must be closed before the milestones below it are read and counted as
        // shown.
        support::closeRewards(game);
        EXPECT_THAT(support::visibleTexts(kMilestones), Contains("Clear stage 1-2 to claim this!"));
        EXPECT_FALSE(support::childOf(kMilestones, "GetBtn").isShown());
        EXPECT_EQ(milestoneStates(), (std::vector{0, 1, 2})) << "the road moved on: the claimed one is marked so";
        EXPECT_EQ(support::childOf(kMilestones, "icon1/SectionTxt").text(), "1-2");
    });

    support::GameDriver game;
    support::waitForLobby(game);
    EXPECT_EQ(game.player().chapterAwdIndex, 1);
    EXPECT_FALSE(RedManager::hasRed(RedManager::ChapterAwd));
    support::openPanel(game, kMilestones);
    game.stepSeconds(0.5f);
    EXPECT_TRUE(support::childOf(kMilestones, "icon0").isVisible());
    EXPECT_THAT(support::visibleTexts(kMilestones), Contains("Clear stage 1-2 to claim this!"));
}

TEST(Milestones, TheLastStaysShownAndOnceClaimedItsButtonIsDone) {
    // Row 0 is no milestone, so with N rows the last index is N - 1 and there are N - 1 milestones
    // to claim.
    const int last = milestoneCount() - 1;
    // A player who has just reached the last milestone's stage, in chapter 2.
    const int stage = GlobalConfigManager::FightCfg2()->ChapterAwdCfg[last].v;
    support::GameDriver game({}, [last, stage](PlayerData& player) {
        support::returningPlayer(stage)(player);
        // The remainder is the stage's number within its chapter, which gives chapter 2 stars up
        // to and including the milestone's stage.
        player.chapterStar = {std::vector<int>(12, 3), std::vector<int>(stage % kStagesPerChapter, 3)};
        // All milestones but the last are claimed, so the next claim is the final one.
        player.chapterAwdIndex = last - 1;
    });
    support::waitForLobby(game);
    support::openPanel(game, kMilestones);
    game.stepSeconds(0.5f);
    EXPECT_FALSE(support::childOf(kMilestones, "icon2").isVisible()) << "there is none after the last";
    EXPECT_EQ(support::childOf(kMilestones, "GetBtn").text(), "Claim");
    game.tap(kMilestones, "GetBtn");
    ASSERT_TRUE(support::waitForPanel(game, DItemGetPanel::NAME, 10));
    support::closeRewards(game);
    EXPECT_EQ(game.player().chapterAwdIndex, last);
    // With nothing further on, the road does not move after the claim: the milestone stays in
    // place and its button changes to a disabled "Claimed".
    EXPECT_EQ(support::childOf(kMilestones, "GetBtn").text(), "Claimed");
    EXPECT_FALSE(support::childOf(kMilestones, "GetBtn").isEnabled());
    EXPECT_FALSE(support::childOf(kMilestones, "icon2").isVisible());
}

// A record saved before milestones were kept reads as none claimed, so the first can be claimed again.
TEST(Milestones, ARecordOfTheFormatBeforeThemReadsAsNoneClaimed) {
    support::inOwnProcess([] {
        support::GameDriver game({}, [](PlayerData& player) {
            support::returningPlayer(1002)(player);
            // A claim is stored on purpose: the 0 read later must then come from the old format
            // and not from a record that held 0 anyway.
            player.chapterAwdIndex = 1;
        });
        support::waitForLobby(game);
    });
    // The same record in format 6: the version in front, and without the two fields that 7 added at the end, nor the
    // checksum after them.
    const std::filesystem::path file = support::testDataFolder() / "PlayerData.data";
    // Read after the first game's process has ended, so the file is no longer being written.
    std::string bytes = support::readFile(file);
    // 4 + 1 = 5 bytes. They lie just before the checksum, so both parts can be cut off the end in
    // one go.
    constexpr size_t kAddedIn7 = sizeof(int32_t) + sizeof(uint8_t);
    bytes.resize(bytes.size() - PlayerData::kChecksumSize - kAddedIn7);
    // The low byte of the version comes first, so 6 followed by 0 reads as 6.
    bytes[0] = 6;
    bytes[1] = 0;
    support::writeFile(file, bytes);

    support::GameDriver game;
    support::waitForLobby(game);
    // Shows that the edited record was really loaded; a rejected file replaced by a new record
    // would also have an index of 0.
    EXPECT_EQ(game.player().cur_version, 6);
    EXPECT_EQ(game.player().chapterAwdIndex, 0);
    support::openPanel(game, kMilestones);
    game.stepSeconds(0.5f);
    // With nothing claimed on record, the first milestone is on offer again.
    EXPECT_TRUE(support::childOf(kMilestones, "GetBtn").isEnabled());
    EXPECT_EQ(support::childOf(kMilestones, "icon1/SectionTxt").text(), "1-1");
}

// The map of chapters.

constexpr const char* kMap = DChapterMapPanel::NAME;

TEST(ChapterMap, ANewChapterIsMarkedOnTheFirstShowingOnlyAndATapSelectsIt) {
    support::inOwnProcess([] {
        support::GameDriver game = playerAt(1004);
        support::waitForLobby(game);
        support::openPanel(game, kMap);
        EXPECT_TRUE(support::childOf(kMap, "map/chapter1").isEnabled());
        EXPECT_FALSE(support::childOf(kMap, "map/chapter2").isEnabled());
        EXPECT_FALSE(support::childOf(kMap, "map/chapter2/startxt").isVisible());
        // Page 1 of "NextChapter" marks a chapter as new, page 0 leaves it plain. The locked
        // chapter 2 has no mark yet.
        EXPECT_EQ(support::pageOf(kMap, "map/chapter1", "NextChapter"), 0);
        EXPECT_EQ(support::pageOf(kMap, "map/chapter2", "NextChapter"), 0);
        // The 3 is the single three-star stage that playerAt gives by default.
        EXPECT_EQ(support::childOf(kMap, "map/chapter1/startxt").text(), "3/34");
        // A locked chapter stays on the map and says what opens it.
        game.tap(kMap, "map/chapter2");
        game.stepSeconds(0.3f);
        EXPECT_TRUE(PanelMgr::IsShow(kMap));
        // The touch on the locked chapter must change nothing: the map stays and chapter 1 stays
        // selected.
        EXPECT_EQ(game.player().chapter_select, 1);
        EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains("Clear chapter 1 first!"));

        // Chapter 2 opens.
        game.player().chapter = stageKey(2, 1);
        // The stars need a list for each chapter reached, so chapter 2 gets an empty one along
        // with the new progress.
        game.player().chapterStar.push_back({});
        PanelMgr::hide(kMap);
        // Opened anew, since the map that was already drawn does not show the changed record.
        support::openPanel(game, kMap);
        EXPECT_EQ(support::pageOf(kMap, "map/chapter2", "NextChapter"), 1);
        // The preference remembers that the mark has been shown. It is set by this first showing,
        // and the next start finds it and leaves the chapter plain.
        EXPECT_EQ(platform::preferences().getInt("chapter_unlock2"), 1);
        EXPECT_EQ(support::pageOf(kMap, "map/chapter1", "NextChapter"), 0);
    });

    support::GameDriver game;
    support::waitForLobby(game);
    // Taken before the touch, so that the notice sent by the selection is in the log when it is
    // counted.
    const auto& heard = support::NotificationLog::of(NotificationIDs::ID_UpdateChapterData);
    support::openPanel(game, kMap);
    game.stepSeconds(0.5f);
    EXPECT_EQ(support::pageOf(kMap, "map/chapter2", "NextChapter"), 0);
    game.tap(kMap, "map/chapter2");
    game.stepSeconds(0.3f);
    // Unlike the locked chapter before, an open one closes the map, becomes the selection and is
    // announced once.
    EXPECT_FALSE(PanelMgr::IsShow(kMap));
    EXPECT_EQ(game.player().chapter_select, 2);
    EXPECT_EQ(heard.size(), 1u);
}

TEST(ChapterMap, ThePlayersChapterStaysInViewInAWindowOfAnotherShape) {
    support::GameDriver game = playerAt(1004);
    support::waitForLobby(game);
    // The map is opened in a tall window first, 1170 / 540 or about 2.2 times as high as wide, so
    // that its scroll position belongs to that shape. The later one is only 1024 / 768, about 1.3.
    screen().setNativeResolution({540, 1170});
    game.stepSeconds(0.25f);
    support::openPanel(game, kMap);
    game.stepSeconds(0.25f);
    // Wider and lower: the map, scrolled for the tall window, must scroll again to keep chapter 1 in sight.
    screen().setNativeResolution({768, 1024});
    game.stepSeconds(0.25f);

    // Both rectangles are in root coordinates and can be compared directly. The chapter's upper
    // and lower edges must both lie inside, so a half-hidden chapter fails.
    const Rect seen = ui::root().rootBounds();
    const Rect chapter = support::childOf(kMap, "map/chapter1").rootBounds();
    EXPECT_GE(chapter.y, seen.y);
    EXPECT_LE(chapter.y + chapter.height, seen.y + seen.height);
}

// The new-chapter screen.

TEST(NewChapter, ShowsTheChapterAndItsTalentsButNothingForAChapterPastTheTable) {
    support::GameDriver game = playerAt(1004);
    support::waitForLobby(game);
    // The number passed along is the chapter to present.
    support::openPanel(game, DChapterNew::NAME, 2);
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts(DChapterNew::NAME), Contains("Up the Orchard Lane"));
    const auto& talents = GlobalConfigManager::ChapterCfg2()->cfg[2].lockTal;
    // The list shows one entry fewer than lockTal has rows.
    EXPECT_EQ(support::childOf(DChapterNew::NAME, "m_list").as<ui::List>().count(), talents.size() - 1);
    EXPECT_EQ(support::childOf(DChapterNew::NAME, "m_list/0").text(), "Storm Seeds");

    PanelMgr::hide(DChapterNew::NAME);
    // The table's size is the first number past its last row. The screen must ignore it and keep
    // the text of chapter 2, so this has to come after chapter 2 was shown.
    support::openPanel(game, DChapterNew::NAME, GlobalConfigManager::ChapterCfg2()->cfg.size());
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts(DChapterNew::NAME), Contains("Up the Orchard Lane")) << "left as it was";

    // A chapter that brings no talents has no list.
    GlobalConfigManager::ChapterCfg2()->cfg[1].lockTal = {};
    PanelMgr::hide(DChapterNew::NAME);
    // Chapter 1 is opened only now, after its talents were emptied in the config, so that the
    // screen is filled from the changed row.
    support::openPanel(game, DChapterNew::NAME, 1);
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts(DChapterNew::NAME), Contains("Windfall Orchard"));
    EXPECT_FALSE(support::childOf(DChapterNew::NAME, "m_list").isVisible());
}

// The side menu.

TEST(ChapterScreensMenu, TheSideMenuReachesEachChapterScreenAndTheNextChaptersPresentation) {
    support::GameDriver game = playerAt(1004);
    support::waitForLobby(game);
    // The side menus stand beside the gear tab.
    GlobalConfigManager::PanelCfg2()->cfg["EquipmentMainPanel"].open = {};
    // Shown after the gear tab's condition was emptied in the table, so that the tab is open to
    // the touch below.
    PanelMgr::ShowPanel("DMainPanel", true);
    game.stepSeconds(0.5f);
    game.tap("DMainPanel", "m_btns/n12");
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults(support::childOf("DMainPanel", "SideR/FuncList")), IsEmpty())
        << "every entry's name reads at its size";

    // This row of menus holds the entries of the list on the right-hand side, SideR.
    const auto& entries = GlobalConfigManager::PanelCfg2()->menu[2];
    // Pairs the name in the menu table with the screen it opens. They differ only for
    // "DChapterNew.2", where the part after the dot is the chapter handed to the screen.
    const std::pair<const char*, const char*> screens[] = {{"DChapterMapPanel", "DChapterMapPanel"},
                                                           {"DFightChapChoose", "DFightChapChoose"},
                                                           {"DFightChapReward", "DFightChapReward"},
                                                           {"DChapterNew.2", "DChapterNew"}};
    for (const auto& [entry, screen] : screens) {
        SCOPED_TRACE(entry);
        int index = -1;
        // The entries begin at row 1 while the list counts from 0, so row 3 is item 2.
        for (int row = 1; row < entries.size(); ++row) {
            if (entries[row].panel == entry) index = row - 1;
        }
        // Still -1 if the table has no such entry; the path built from it would then name no item.
        ASSERT_GE(index, 0);
        game.tap("DMainPanel", "SideR/FuncList/" + std::to_string(index));
        ASSERT_TRUE(support::waitForPanel(game, screen));
        game.stepSeconds(0.5f);
        // A string_view compares the characters; two plain char pointers would be compared by
        // address.
        if (std::string_view(screen) == DChapterNew::NAME) {
            EXPECT_THAT(support::visibleTexts(screen), Contains("Up the Orchard Lane")) << "the entry's number";
        }
        // The screen is put away so that the next touch reaches the side menu.
        PanelMgr::hide(screen);
        game.stepSeconds(0.3f);
    }
}

}  // namespace
}  // namespace GameWorld
