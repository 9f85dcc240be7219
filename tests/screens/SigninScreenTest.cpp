/*
 * Claims daily sign-in rewards through the lobby's button and checks each day's button, the gold
 * paid and the dot in the lobby. The tests count days from 1, and the path helpers turn them into
 * list rows that start at 0. What a day shows depends on the player's last claim and on the game's
 * clock, so the tests move the clock forward and then step the game to let the open screen follow.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/SigninCfg.h"
#include "data/player/PlayerData.h"
#include "screens/lobby/DSigninpanel.h"
#include "screens/progression/DItemGetPanel.h"
#include "support/Process.h"
#include "support/game/ChapterScreens.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using testing::Contains;

constexpr const char* kScreen = DSigninpanel::NAME;
// The pages of a day's button.
constexpr int kClaimable = 0, kClaimed = 1, kTomorrow = 2, kLater = 3;

// dayPath(1) gives "item_name/0/n10", the button of the first day, and dayPath(2, "n10/n12") gives
// "item_name/1/n10/n12", the text on the second day's button.
std::string dayPath(int day, std::string_view child = "n10") {
    return "item_name/" + std::to_string(day - 1) + "/" + std::string(child);
}

int buttonPage(int day) {
    return support::pageOf(kScreen, dayPath(day));
}

bool isDotShown() {
    return support::childOf("DFightEnter", "m_qiandao/TipTag").isVisible();
}

// The tests compare this with the player's whole purse, which works because the player starts
// without gold.
int firstDayGold() {
    return GlobalConfigManager::SigninCfg()->day[1][1][2];
}

void openFromTheLobby(support::GameDriver& game) {
    game.tap("DFightEnter", "m_qiandao");
    ASSERT_TRUE(support::waitForPanel(game, kScreen));
    game.stepSeconds(0.5f);
}

TEST(SigninScreen, ADayIsClaimedOnceAndTheNextWaitsForTomorrowAlsoAfterARestart) {
    // The first game runs in a process of its own and is over when the second one starts, so the
    // second can know of the claim only from what was saved.
    support::inOwnProcess([] {
        support::GameDriver game({}, support::returningPlayer(1002));
        support::waitForLobby(game);
        EXPECT_TRUE(isDotShown());
        openFromTheLobby(game);
        EXPECT_EQ(buttonPage(1), kClaimable);
        EXPECT_EQ(support::pageOf(kScreen, "item_name/0"), 1) << "the claimable row stands out";
        EXPECT_EQ(buttonPage(2), kLater);

        game.tap(kScreen, dayPath(1));
        ASSERT_TRUE(support::waitForPanel(game, DItemGetPanel::NAME, 10));
        EXPECT_EQ(game.player().Money, firstDayGold());
        support::closeRewards(game);

        EXPECT_EQ(buttonPage(1), kClaimed);
        EXPECT_EQ(buttonPage(2), kTomorrow);
        // The next day begins at midnight and the game's clock stands near noon here, hence just
        // under twelve hours. The 61 seconds stepped below must take the text one minute down.
        EXPECT_EQ(support::childOf(kScreen, dayPath(2, "n10/n12")).text(), "11h 59m");
        // Neither can be tapped; a tap that got through would only be told why.
        EXPECT_FALSE(support::childOf(kScreen, dayPath(1)).isTouchable());
        EXPECT_FALSE(support::childOf(kScreen, dayPath(2)).isTouchable());
        // Calls the click on the object directly, past the touch check, because a real tap would
        // not reach a button that cannot be touched.
        support::childOf(kScreen, dayPath(2)).click();
        game.stepSeconds(0.3f);
        EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains("Come back tomorrow for this one!"));
        EXPECT_EQ(game.player().signinDay, 1);

        // The countdown runs while the screen is open.
        game.stepSeconds(61);
        EXPECT_EQ(support::childOf(kScreen, dayPath(2, "n10/n12")).text(), "11h 58m");
        game.tap(kScreen, "m_close2");
        game.stepSeconds(0.5f);
        EXPECT_FALSE(isDotShown());
    });

    // The same day, after a restart: nothing more to claim.
    support::GameDriver game({.clock = {2024, 5, 15, 18, 0, 0}});
    // This driver is given a clock but no player set-up, so the claimed day shown below comes from
    // the save.
    support::waitForLobby(game);
    EXPECT_FALSE(isDotShown());
    openFromTheLobby(game);
    EXPECT_EQ(buttonPage(1), kClaimed);
    EXPECT_EQ(buttonPage(2), kTomorrow);
    support::childOf(kScreen, dayPath(1)).click();
    game.stepSeconds(0.3f);
    EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains("You have claimed this day already."));
    // Still one day's gold: clicking a claimed day pays nothing more.
    EXPECT_EQ(game.player().Money, firstDayGold());

    // Midnight passes with the screen open: the next day is there at once, and so is the dot.
    game.setClock({2024, 5, 16, 0, 0, 2});
    game.stepSeconds(6);
    EXPECT_EQ(buttonPage(2), kClaimable);
    // Day 3 is not marked as tomorrow's yet; that page comes only once the day before it has been
    // claimed.
    EXPECT_EQ(buttonPage(3), kLater);
    EXPECT_TRUE(isDotShown());
}

TEST(SigninScreen, DaysAwayAreNotMadeUpAndTheLastDayEndsTheSeries) {
    // Entry 0 of the table is not a day, so the number of days is one less than its size.
    const int days = GlobalConfigManager::SigninCfg()->day.size() - 1;
    support::GameDriver game({}, [days](PlayerData& player) {
        support::returningPlayer(1002)(player);
        player.signinDay = days - 1;
        player.signinTime = 1;  // long ago
    });
    support::waitForLobby(game);
    openFromTheLobby(game);
    // However long the player was away, just the one next day is open, and the days claimed before
    // stay claimed.
    EXPECT_EQ(buttonPage(days), kClaimable);
    for (int day = 1; day < days; ++day) EXPECT_EQ(buttonPage(day), kClaimed) << day;

    // Down at the end of the list.
    const Vec2 row = support::childOf(kScreen, "item_name/2").toScreen({420, 100});
    game.drag(row, row + Vec2(0, 400));
    game.stepSeconds(1);
    game.tap(kScreen, dayPath(days));
    ASSERT_TRUE(support::waitForPanel(game, DItemGetPanel::NAME, 10));
    support::closeRewards(game);
    for (int day = 1; day <= days; ++day) EXPECT_EQ(buttonPage(day), kClaimed) << day;

    // A new day after the last claim must neither open a day nor start the series again.
    game.setClock({2024, 5, 17, 9, 0, 0});
    game.stepSeconds(6);
    for (int day = 1; day <= days; ++day) EXPECT_EQ(buttonPage(day), kClaimed) << day;
    EXPECT_FALSE(isDotShown());
}

}  // namespace
}  // namespace GameWorld
