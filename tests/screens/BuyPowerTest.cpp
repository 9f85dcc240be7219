/*
 * Buys stamina on the power screen, with gems and with rewarded videos, and compares the player's
 * stamina, gems and daily counters with the deals in the config. The fixture waits for the lobby's
 * top bar before each test, and open() then shows the panel and gives it half a second. Tests
 * change the player record before they call open(), because the screen shows the record as it was
 * when drawn.
 */
#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "frame/scenes/GameWorld.h"
#include "platform/services/Adverts.h"
#include "screens/lobby/DBuyPowerPanel.h"
#include "services/MobileAdsManager.h"
#include "support/Screens.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::Contains;

class BuyPower : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DMainTopPanel"); }, 10));
        GameWorld::Instance().destroyLoading();
    }

    void open() {
        support::openPanel(game, DBuyPowerPanel::NAME);
        game.stepSeconds(0.5f);
    }

    // Row 1 is the gem deal and row 2 the video deal. Within a row, [1] is the stamina gained, [2]
    // the number of deals a day and [3], for gems, the price.
    static const IntList& deal(int row) { return GlobalConfigManager::FightCfg2()->buyPower[row]; }
    static int cap() { return GlobalConfigManager::FightCfg2()->power[1]; }
    static bool isOpen() { return PanelMgr::IsShow(DBuyPowerPanel::NAME); }

    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
    // Refers into the game, so it must be declared after it: members are initialised in the order
    // of their declaration.
    PlayerData& player = game.player();
};

TEST_F(BuyPower, GemsBuyStaminaPastTheCapUntilTheDaysLimit) {
    const int price = deal(1)[3];
    struct Case {
        const char* what;
        int gems, takenToday;
        bool buys;
    };
    // Each case breaks one condition at most. One gem below the price tests the price alone, and
    // twice the price with all deals taken leaves the daily limit as the only reason to refuse.
    for (const Case& c : {Case{"enough gems", price, 0, true}, Case{"too few gems", price - 1, 0, false},
                          Case{"the day's deals taken", price * 2, deal(1)[2], false}}) {
        SCOPED_TRACE(c.what);
        player.power = cap();
        player.Diamonds = c.gems;
        player._buyPower1 = c.takenToday;
        open();
        game.tap(DBuyPowerPanel::NAME, "Btn0");
        game.stepSeconds(0.3f);
        // Stamina starts at the cap, so a purchase must go beyond it instead of being cut off.
        EXPECT_EQ(player.power, c.buys ? cap() + deal(1)[1] : cap());
        EXPECT_EQ(player.Diamonds, c.buys ? 0 : c.gems);
        // A purchase closes the screen and a refusal leaves it open.
        EXPECT_EQ(isOpen(), !c.buys);
    }
    EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains("Not enough gems"));
}

TEST_F(BuyPower, AWatchedVideoBuysStaminaAndTheLastOneOfTheDayIsShownUsed) {
    MobileAdsManager::loadRewarded();
    ASSERT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
    // One below the limit leaves exactly one video for today.
    player._buyPower2 = deal(2)[2] - 1;
    const int power = player.power;
    open();
    EXPECT_THAT(support::visibleTexts(DBuyPowerPanel::NAME), Contains("1 videos left today"));

    game.tap(DBuyPowerPanel::NAME, "Btn1");
    ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::isPlaying; }));
    // The reward may arrive some time after the video has ended, so it gets a wait of its own.
    ASSERT_TRUE(game.stepUntil([&] { return player.power > power; }, 5));
    EXPECT_EQ(player.power, power + deal(2)[1]);
    EXPECT_EQ(player._buyPower2, deal(2)[2]);
    EXPECT_FALSE(isOpen());

    open();
    EXPECT_THAT(support::visibleTexts(DBuyPowerPanel::NAME), Contains("No videos left today"));
    EXPECT_FALSE(support::childOf(DBuyPowerPanel::NAME, "Btn1").isEnabled());

    // The next day's videos, once the screen is drawn again.
    game.setClock({2024, 5, 16, 0, 0, 1});
    game.stepSeconds(6);
    // The counter must return to 0 while the game runs, without a restart. The screen is then
    // hidden and opened again to draw the new number.
    ASSERT_EQ(player._buyPower2, 0);
    PanelMgr::hide(DBuyPowerPanel::NAME);
    open();
    EXPECT_THAT(support::visibleTexts(DBuyPowerPanel::NAME),
                Contains(std::to_string(deal(2)[2]) + " videos left today"));
    EXPECT_TRUE(support::childOf(DBuyPowerPanel::NAME, "Btn1").isEnabled());
}

TEST_F(BuyPower, WithoutAVideoReadyItSaysSo) {
    // Set before the button is touched, so no video can become ready in the meantime.
    platform::adverts().failsToLoad = true;
    ASSERT_FALSE(MobileAdsManager::IsLoaded());
    open();
    game.tap(DBuyPowerPanel::NAME, "Btn1");
    game.stepSeconds(0.3f);
    EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains("No video is ready yet. Try again in a moment!"));
    // A touch that showed no video must not use up one of the day's.
    EXPECT_EQ(player._buyPower2, 0);
    EXPECT_TRUE(isOpen());
}

}  // namespace
}  // namespace GameWorld
