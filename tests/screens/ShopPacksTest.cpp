/*
 * Checks the shop's daily packs and the first pack from the lobby onwards, with the clock set by
 * each test. The weekday picks the pack from the config table, and that table also gives the
 * expected name, gold and item. The fixture covers what happens within one Sunday. The test over
 * several days starts one game after another, each with a later clock, on the progress stored by
 * the one before. Panels are waited for before they are tapped.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/ShopCfg.h"
#include "data/player/PlayerManager.h"
#include "frame/scenes/GameWorld.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/ChapterScreens.h"
#include "support/game/GameDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr const char* kGifts = "DBusinessBuyGiftPanel";
constexpr const char* kFirst = "DBusinessFirstChargePanel";
// Weekdays index the gift table as 1 for Monday up to 7 for Sunday.
constexpr int kSunday = 7;
constexpr int kMonday = 1;
// Pages of a pack's "c4".
constexpr int kOnOffer = 0, kTaken = 1;
// A Sunday, which the expected pack and the days counted on from here depend on.
constexpr platform::DateTime kSundayMorning{2024, 5, 19, 9, 0, 0};
// Chapter and stage in one number: 1 times 1000 plus stage 1.
constexpr int kFirstStageWon = 1001;

// Asks for more than being on show: the panel must exist and be ready as well. The handle is
// tested first because a panel that was never opened gives an empty one.
bool shows(const char* panel) {
    const Handle<BasePanel> screen = PanelMgr::GetPanel(panel);
    return screen && screen->isShowing() && screen->isReady();
}

// Index 1 is the day's one pack. In its award list row 1 is the gold and row 2 the item, each with
// the id at index 1 and the amount at index 2.
const ShopCfg::C_s_immbuy_gift& packOf(int weekday) {
    return GlobalConfigManager::ShopCfg()->immbuy->gift[weekday][1];
}

/// From the lobby, as a player goes: the shop tab, then the gifts of its side menu.
void openTheGifts(support::GameDriver& game) {
    // A failed assertion here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(game.stepUntil([] { return shows("DMainTopPanel") && shows(DMainPanel::NAME); }, 10));
    GameWorld::Instance().destroyLoading();
    game.tap(DMainPanel::NAME, "m_btns/n14");
    game.stepSeconds(1);
    game.tap(DMainPanel::NAME, "SideL/FuncList/1");
    ASSERT_TRUE(game.stepUntil([] { return shows(kGifts); }, 3));
    game.stepSeconds(0.5f);
}

/// Taps the day's pack, closes the rewards if it paid, and answers the gold that it paid.
int tapThePack(support::GameDriver& game) {
    // Measured around the tap, so the answer is what this one tap paid, and 0 if it was refused.
    const int gold = game.player().Money;
    // Entry 2, because two headers stand before the pack in the list.
    game.tap(kGifts, "n38/2");
    game.stepSeconds(0.5f);
    // Rewards are shown only when the pack paid. After a refusal there is nothing to close.
    if (game.player().Money != gold) support::closeRewards(game);
    return game.player().Money - gold;
}

/// A player past the first stage on a Sunday, in the shop tab, whose left side menu holds the first pack and the gifts.
class ShopPacks : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.stepUntil([] { return shows("DMainTopPanel") && shows(DMainPanel::NAME); }, 10));
        GameWorld::Instance().destroyLoading();
        game.tap(DMainPanel::NAME, "m_btns/n14");
        game.stepSeconds(1);
    }
    // The entries belong to the shop tab's side menu, so that tab must be open. Entry 0 is the
    // first pack and entry 1 the gifts.
    void openFromTheMenu(int entry, const char* panel) {
        game.tap(DMainPanel::NAME, "SideL/FuncList/" + std::to_string(entry));
        ASSERT_TRUE(game.stepUntil([panel] { return shows(panel); }, 3));
        game.stepSeconds(0.5f);
    }

    support::GameDriver game{{.clock = kSundayMorning}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.chapter = kFirstStageWon;  // which brings the lobby's gifts
                             }};
    // Must stay below game, as members are set up in the order of their declaration and this one
    // is taken from it.
    PlayerData& player = game.player();
};

TEST_F(ShopPacks, OnASundayTheGiftsShowSundaysPackAndATapGrantsIt) {
    openFromTheMenu(1, kGifts);
    const ShopCfg::C_s_immbuy_gift& pack = packOf(kSunday);
    const auto texts = support::visibleTexts(kGifts);
    EXPECT_THAT(texts, testing::Contains(std::string(GlobalConfigManager::getContent(pack.n))));
    // At nine in the morning 15 hours are left until midnight, and the seconds already played
    // bring that just under, so 14 full hours are shown.
    EXPECT_THAT(texts, testing::Contains(testing::StartsWith("New packs in 14h")));
    EXPECT_EQ(support::childOf(kGifts, "n38").as<ui::List>().count(), 3) << "two headers and the day's one pack";

    const int16_t prize = static_cast<int16_t>(pack.award[2][1]);
    const int count = pack.award[2][2];
    // Taps the item inside the pack, not the pack itself. This must open the tip and leave the
    // pack unclaimed, which the page check further down confirms.
    game.tap(kGifts, "n38/2/n10/1");
    EXPECT_TRUE(game.stepUntil([] { return shows("DItemTipPanel1"); }, 2))
        << "a tap on what the pack holds tells of it";
    EXPECT_EQ(PlayerManager::getItemNum(prize), 0) << "and takes nothing";
    PanelMgr::hide("DItemTipPanel1");
    game.step();

    EXPECT_EQ(support::pageOf(kGifts, "n38/2", "c4"), kOnOffer);
    EXPECT_EQ(tapThePack(game), pack.award[1][2]);
    EXPECT_EQ(PlayerManager::getItemNum(prize), count);
}

// Does without the fixture, because each start needs a clock of its own. The first three games run
// in separate processes, so the claim can reach the next one only through what was stored.
TEST(ShopPacksOverDays, AFreePackIsTakenOnceADayEvenOverARestart) {
    const auto prepare = [](PlayerData& player) { player.comguide = true; };
    const int gold = packOf(kSunday).award[1][2];
    support::inOwnProcess([&] {
        support::GameDriver game({.clock = kSundayMorning}, prepare);
        openTheGifts(game);
        EXPECT_EQ(tapThePack(game), gold);
        EXPECT_EQ(support::pageOf(kGifts, "n38/2", "c4"), kTaken);
        EXPECT_THAT(support::visibleTexts(kGifts), testing::Contains("Claimed"));
        EXPECT_THAT(support::visibleTexts(kGifts), testing::Not(testing::Contains("Free")));

        EXPECT_EQ(tapThePack(game), 0) << "a second tap pays nothing";
        EXPECT_THAT(support::visibleTexts("DTipCenter"), testing::Contains("You have claimed this gift already."));
        // Still one pack's worth after two taps, so the refused tap gave no item either.
        EXPECT_EQ(PlayerManager::getItemNum(static_cast<int16_t>(packOf(kSunday).award[2][1])),
                  packOf(kSunday).award[2][2]);
    });
    support::inOwnProcess([&] {
        // Twelve hours after the first claim, but on the same date. Monday's start is twelve hours
        // on again and opens a new pack, so the date decides and not the time gone by.
        support::GameDriver game({.clock = {2024, 5, 19, 21, 0, 0}}, prepare);
        openTheGifts(game);
        EXPECT_EQ(support::pageOf(kGifts, "n38/2", "c4"), kTaken) << "the same evening, after a restart";
        EXPECT_EQ(tapThePack(game), 0);
    });
    support::inOwnProcess([&] {
        support::GameDriver game({.clock = {2024, 5, 20, 9, 0, 0}}, prepare);
        openTheGifts(game);
        EXPECT_THAT(support::visibleTexts(kGifts),
                    testing::Contains(std::string(GlobalConfigManager::getContent(packOf(kMonday).n))));
        EXPECT_EQ(support::pageOf(kGifts, "n38/2", "c4"), kOnOffer) << "the next day brings its own pack";
        EXPECT_EQ(tapThePack(game), packOf(kMonday).award[1][2]);
    });
    // The same weekday and so the same pack as at the beginning. The claim of a week ago must no
    // longer count against it.
    support::GameDriver game({.clock = {2024, 5, 26, 9, 0, 0}}, prepare);
    openTheGifts(game);
    EXPECT_EQ(support::pageOf(kGifts, "n38/2", "c4"), kOnOffer) << "and next Sunday, Sunday's again";
    EXPECT_EQ(tapThePack(game), gold);
}

// Follows the button of the first pack through its three states: locked, unlocked by claiming the
// day's free pack, and claimed. The pack is claimed on the fight tab, so the test has to leave the
// shop and come back.
TEST_F(ShopPacks, TheFirstPackSaysWhetherAPackHasUnlockedItAndWhetherItIsClaimed) {
    // Looks the button up at each call, so it gives the label of the latest opening.
    const auto button = [] { return support::childOf(kFirst, "m_ok/title").text(); };
    openFromTheMenu(0, kFirst);
    EXPECT_EQ(support::childOf(kFirst, "rewardlist").as<ui::List>().count(),
              GlobalConfigManager::ShopCfg()->first.rowCount());
    EXPECT_EQ(button(), "To the fight!");
    EXPECT_THAT(support::layoutFaults(kFirst), testing::IsEmpty());
    game.tap(kFirst, "m_close");
    game.stepSeconds(0.5f);

    openFromTheMenu(1, kGifts);
    tapThePack(game);
    game.tap(kGifts, "m_close");
    game.stepSeconds(0.5f);
    // Opened again, so that the label is read after the free pack has been claimed.
    openFromTheMenu(0, kFirst);
    EXPECT_EQ(button(), "Unlocked: claim it by the map") << "the free pack unlocked it, and nothing is paid yet";
    EXPECT_THAT(support::layoutFaults(kFirst), testing::IsEmpty());

    game.tap(kFirst, "m_ok");
    ASSERT_TRUE(game.stepUntil([] { return !shows(kFirst); }, 2));
    game.stepSeconds(1);
    EXPECT_EQ(PanelMgr::GetPanel<DMainPanel>()->m_curTabIndex, DMainPanel::kFightTab);
    // Read just before the claim, so the 60 gems are counted apart from all that was granted
    // earlier.
    const int gems = player.Diamonds;
    game.tap("DFightEnter", "m_libao");
    ASSERT_TRUE(game.stepUntil([] { return shows("DChapterGiftPanel"); }, 2));
    game.stepSeconds(0.5f);
    game.tap("DChapterGiftPanel", "n12/n3/0/n3");
    support::closeRewards(game);
    EXPECT_EQ(player.Diamonds, gems + 60) << "the first pack's gems, claimed among the gifts";

    // The button led away to the fight tab, and openFromTheMenu works only from the shop, so the
    // menu is sent back there first.
    PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kShopTab});
    game.stepSeconds(1);
    openFromTheMenu(0, kFirst);
    EXPECT_EQ(button(), "Claimed: fight on!");
}

}  // namespace
}  // namespace GameWorld
