/*
 * Drives the debug console through its text field and reads the results from the player record.
 * The console depends on a stored preference that a start of the game applies, so the fixture and
 * the switch test set it in processes of their own before the game under test begins. Well-formed
 * commands must change the record, and malformed ones must leave it alone.
 */
#include <gmock/gmock.h>

#include "meta/TaskManager.h"
#include "platform/core/Preferences.h"
#include "platform/host/Input.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DebugManager.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/Lobby.h"
#include "ui/BasePanel.h"

namespace GameWorld {
namespace {

using testing::ElementsAre;

constexpr const char* kConsole = "DGMPanel";

void prepare(PlayerData& player) {
    player.comguide = true;
}

/// Types a line into the console, then Return or the run button.
void run(support::GameDriver& game, const std::string& line, bool byButton = false) {
    // The tap comes first so that the typed text goes to the field; the step at the end lets the
    // command take effect before the caller looks.
    game.tap(kConsole, "m_txt");
    game.type(line);
    if (byButton) {
        game.tap(kConsole, "m_ok");
    } else {
        game.key(platform::Key::Return);
    }
    game.step();
}

/// What the commands below may change.
auto belongings(const PlayerData& player) {
    // std::tuple built this way copies the members, so a snapshot taken before a command keeps the
    // old amounts.
    return std::tuple(player.Money, player.Diamonds, player.item, player.chapter, player.chapterStar, player.guides,
                      player.tasks);
}

class Console : public testing::Test {
protected:
    void SetUp() override {
        // The switch is kept in the preference, which every start applies.
        support::inOwnProcess([] {
            support::GameDriver game({}, &prepare);
            preferences().setInt("debug", 1);
        });
        // Built here and not as a plain member, because the preference must be stored before the
        // game starts.
        game.emplace(support::DriverOptions{}, &prepare);
        support::waitForLobby(*game);
        ASSERT_TRUE(
            game->stepUntil([] { return PanelMgr::IsShow(kConsole) && PanelMgr::GetPanel(kConsole)->isReady(); }));
    }

    std::optional<support::GameDriver> game;
};

TEST_F(Console, TypedCommandsChangeTheRecord) {
    PlayerData& player = game->player();
    const int gems = player.Diamonds;
    run(*game, "item 2 100");
    EXPECT_EQ(player.Diamonds, gems + 100);
    EXPECT_EQ(support::childOf(kConsole, "m_txt").text(), "");

    // 2 * 1000 + 3 gives the key 2003. Chapter 1 gets three stars throughout; chapter 2 gets them
    // on three stages and 0 on the rest.
    run(*game, "chapter 2 3", true);
    EXPECT_EQ(player.chapter, 2003);
    EXPECT_EQ(player.chapter_select, 2);
    ASSERT_EQ(player.chapterStar.size(), 2u);
    EXPECT_THAT(player.chapterStar[0], testing::Each(3));
    EXPECT_EQ(std::ranges::count(player.chapterStar[1], 3), 3);
    EXPECT_EQ(std::ranges::count(player.chapterStar[1], 0), countOf(player.chapterStar[1]) - 3);

    // Marked beforehand, so the command is seen to remove guide 5 as well as to fill in 1 to 4.
    player.guides[5] = true;
    run(*game, "guide 5");
    for (const uint8_t guide : {1, 2, 3, 4}) EXPECT_TRUE(player.guides.contains(guide)) << int{guide};
    EXPECT_FALSE(player.guides.contains(5));

    run(*game, "task 4 2");
    EXPECT_EQ(TaskManager::getTaskNum(4, TaskManager::Daily), 2);
    run(*game, "mail 3");
    EXPECT_EQ(player.m_mailid, 10001);
}

TEST_F(Console, ABadCommandChangesNothing) {
    const PlayerData& player = game->player();
    const auto before = belongings(player);
    // Wrong case, missing numbers, a double space, text for a number and an unknown command. 70000
    // does not fit in 16 bits, and 40000 is past 32767, the top of a signed 16-bit value.
    for (const char* line : {"Item 2 100", "item 2", "item  2 100", "item 2 lots", "item 70000 1", "chapter 2",
                             "Chapter 2 3", "task 4 40000", "guide x", "teleport 1"}) {
        SCOPED_TRACE(line);
        run(*game, line);
        EXPECT_EQ(belongings(player), before);
    }
}

TEST(ConsoleSwitch, TurnedOffItHidesAndTheNextStartKeepsItHidden) {
    support::inOwnProcess([] {
        support::GameDriver game({}, &prepare);
        support::waitForLobby(game);
        EXPECT_FALSE(PanelMgr::IsShow(kConsole));
        DebugManager::debugChange(true);
        ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kConsole); }));
    });
    support::inOwnProcess([] {
        support::GameDriver game({}, &prepare);
        support::waitForLobby(game);
        // Shown without touching the switch in this process, so the first one's setting was kept.
        // Turning it off here prepares the third start below.
        ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(kConsole); }));
        DebugManager::debugChange(false);
        game.step();
        EXPECT_FALSE(PanelMgr::IsShow(kConsole));
    });
    support::GameDriver game({}, &prepare);
    support::waitForLobby(game);
    // An absence cannot be waited for, so the game gets a second in which the console could still
    // appear.
    game.stepSeconds(1);
    EXPECT_FALSE(PanelMgr::IsShow(kConsole));
    EXPECT_FALSE(DebugManager::debug);
}

}  // namespace
}  // namespace GameWorld
