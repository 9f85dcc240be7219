/*
 * Plays the shop tab and the chest screen by tapping a running game, then compares the player's
 * gems, gold, keys and prizes with the loaded shop table. A ShopPlay test first writes the
 * player's purse and chest times, then opens the shop, taps a button and steps the game until the
 * expected panel is up. The static DShopPanel::_scrollType is shared with the game: it decides how
 * openShop gets in, so it has to be set before that call. Two further groups open the chest screen
 * directly, to check its animations and the size of its burst.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PlaceCfg.h"
#include "data/config/ShopCfg.h"
#include "data/player/PlayerManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/PlaceManager.h"
#include "meta/ShopManager.h"
#include "platform/scene/Node.h"
#include "platform/services/Adverts.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/lobby/DShopPanel.h"
#include "services/MobileAdsManager.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Items.h"
#include "support/game/Panels.h"
#include "support/game/Shop.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::kBrassKey;
using testing::Contains;
using testing::Not;

// The key for chest index 1; chest index 0 takes kBrassKey.
constexpr int16_t kSuperChestKey = 4002;
constexpr const char* kChestScreen = "DBusinessBuyBoxPanel";
constexpr const char* kAdvert = "DMainAdPanel";
constexpr const char* kConfirm = "DMainAdMsgPanel";

// Hands out the shared table itself, not a copy, so a value changed through this reference is what
// the game reads too.
const ShopCfg& shop() {
    return *GlobalConfigManager::ShopCfg();
}

// False for a panel that does not exist, is hidden or is not ready yet. A wait on !shows(...)
// therefore ends both for a closed panel and for one that was never opened.
bool shows(const char* panel) {
    const Handle<BasePanel> screen = PanelMgr::GetPanel(panel);
    return screen && screen->isShowing() && screen->isReady();
}

/// A returning player in the shop tab, who owns nothing of the prize pools.
class ShopPlay : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on both panels
    // being up.
    void SetUp() override {
        ASSERT_TRUE(game.stepUntil([] { return shows("DMainTopPanel") && shows(DMainPanel::NAME); }, 10));
        GameWorld::Instance().destroyLoading();
        game.step();
    }

    /// By the main menu's shop tab, or by the top bar's gold or gems after `_scrollType` was set.
    void openShop() {
        if (DShopPanel::_scrollType == DShopPanel::kScrollGold) {
            game.tap("DMainTopPanel", "m_money1");
        } else if (DShopPanel::_scrollType == DShopPanel::kScrollGems) {
            game.tap("DMainTopPanel", "m_money2");
        } else {
            game.tap(DMainPanel::NAME, "m_btns/n14");
        }
        ASSERT_TRUE(game.stepUntil([] { return shows(DShopPanel::NAME); }, 5));
        // Gives the panel a second to settle before a test reads or taps anything in it.
        game.stepSeconds(1);
    }
    /// Seconds from now until the chest is free, or past when below 0.
    void setFreeIn(int chest, int seconds) { player._shopBoxTime.at(chest) = GlobalFunction::nowTime() + seconds; }
    static std::string chestButton(int chest) { return "_scroll/Goods/n6/BuyBtn" + std::to_string(chest); }
    // Each chest has its own controller on the shared component n6. Its page is one of
    // ShopManager's ForFree, WithKeys and WithGems, and tells what the next tap on that chest's
    // button will cost.
    static int chestPage(int chest) {
        return support::childOf(DShopPanel::NAME, "_scroll/Goods/n6")
            .as<ui::Component>()
            .controller(chest == 0 ? "c1" : "c2")
            .page();
    }
    /// Items from the prize pools that the player holds, gear included.
    int prizesHeld() const {
        // A piece of gear counts as one; other items count by their number.
        int held = static_cast<int>(player.equip.size());
        for (const auto& [id, count] : player.item) {
            // Keys are left out because an opening may spend one. If they counted, a chest opened
            // by key would be one key less and one prize more, and the total would not move.
            if (id >= ItemId::FirstItem && id != kBrassKey && id != kSuperChestKey) held += count;
        }
        return held;
    }
    /// The reward screen that a purchase opens.
    void closeRewards() {
        // A purchase's rewards cover the shop, so a test that goes on tapping there has to call
        // this first.
        ASSERT_TRUE(game.stepUntil([] { return shows("DItemGetPanel"); }, 2));
        game.stepSeconds(1);
        game.tap("DItemGetPanel", "m_close2");
        game.step();
    }
    void closeChestScreen() {
        // The close button is enabled only some time after the screen appears, so a tap straight
        // after opening would be too early.
        ASSERT_TRUE(game.stepUntil([] { return support::childOf(kChestScreen, "m_close2").isEnabled(); }, 3));
        game.stepSeconds(2.5f);
        game.tap(kChestScreen, "m_close2");
        game.step();
    }

    // With comguide set the game comes up in the lobby, which SetUp waits for, and not in the
    // opening story.
    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.level = 5;
                             }};
    // Refers to the driver's own data, so a write here is seen by the game at once. It must stay
    // declared after game, because members are initialised in the order of their declaration.
    PlayerData& player = game.player();
};

// The cases share one game and run one after another. Each one therefore writes all the state it
// depends on, and leaves the shop closed for the next.
TEST_F(ShopPlay, AChestOpensFreeByKeyAndForGems) {
    struct Case {
        const char* what;
        // 0 is opened with kBrassKey, 1 with kSuperChestKey. The chest's row in box->list is this
        // index plus one.
        int chest;
        int keys, gems;
        // Applies to chest 1 only; chest 0 is cooling down in every case.
        bool cooling;
        // The page expected on the chest's button before the tap, thus the way of paying that the
        // shop picks by itself.
        int page;
        int keysLeft, gemsLeft;
        int again;  // the again-button's page: with too few keys left, the full price, or the lower after gems
    };
    // Row 2 is a single opening of the super chest; row 3 is the opening of ten.
    const int price = shop().box->list[2].money;
    for (const Case& c : {
             Case{"the super chest, free", 1, 0, 0, false, ShopManager::ForFree, 0, 0, 3},
             Case{"the treasure chest, by key", 0, 1, 0, true, ShopManager::WithKeys, 0, 0, 3},
             Case{"the super chest, by key", 1, 1, 0, true, ShopManager::WithKeys, 0, 0, 3},
             Case{"the super chest, for gems", 1, 0, price + 5, true, ShopManager::WithGems, 0, 5, 2},
         }) {
        SCOPED_TRACE(c.what);
        // The treasure chest's free opening goes through a video, which has a test of its own.
        setFreeIn(0, 3600);
        setFreeIn(1, c.cooling ? 3600 : -1);
        // The key of the other chest is set to zero, so that nothing left by an earlier case can
        // change what the shop offers.
        player.item[kBrassKey] = c.chest == 0 ? c.keys : 0;
        player.item[kSuperChestKey] = c.chest == 1 ? c.keys : 0;
        player.Diamonds = c.gems;
        // Counted anew in each case, since the prizes of earlier cases stay with the player.
        const int before = prizesHeld();
        openShop();
        ASSERT_EQ(chestPage(c.chest), c.page);

        game.tap(DShopPanel::NAME, chestButton(c.chest));
        ASSERT_TRUE(game.stepUntil([] { return shows(kChestScreen); }, 2));
        // Prize and payment are already settled when the screen appears, before its animation has
        // run. In the last case price + 5 gems go in and 5 are left.
        EXPECT_EQ(prizesHeld(), before + 1);
        EXPECT_EQ(player.Diamonds, c.gemsLeft);
        EXPECT_EQ(PlayerManager::getItemNum(c.chest == 0 ? kBrassKey : kSuperChestKey), c.keysLeft);
        // A free opening starts the cooldown again. Some of it has run by now, so up to five
        // seconds less than the full cd is accepted.
        if (c.page == ShopManager::ForFree) {
            EXPECT_GT(ShopManager::getPrizeTime(c.chest), shop().box->list[c.chest + 1].cd - 5);
        }
        // This c1 belongs to the again-button on the chest screen and has its own pages; it is not
        // the c1 that chestPage reads.
        EXPECT_EQ(support::childOf(kChestScreen, "_buy").as<ui::Component>().controller("c1").page(), c.again);
        closeChestScreen();
        EXPECT_FALSE(shows(kChestScreen));
        // Every chest is now cooling down and the player can pay for none.
        EXPECT_EQ(chestPage(c.chest), ShopManager::WithGems);
        // Another tab closes the shop, so the next openShop has to open it afresh and cannot pass
        // on a panel that was still showing.
        game.tap(DMainPanel::NAME, "m_btns/n10");
        ASSERT_TRUE(game.stepUntil([] { return !shows(DShopPanel::NAME); }, 3));
    }
}

TEST_F(ShopPlay, TheFreeTreasureChestIsPaidForWithAVideo) {
    // The video has to be loaded before the tap; the last check of this test depends on it.
    MobileAdsManager::loadRewarded();
    ASSERT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
    setFreeIn(0, -1);
    const int before = prizesHeld();
    openShop();
    ASSERT_EQ(chestPage(0), ShopManager::ForFree);
    game.tap(DShopPanel::NAME, chestButton(0));
    // Two separate waits: the video has to end first, and only then does its reward open the
    // chest.
    ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::isPlaying; }, 10));
    ASSERT_TRUE(game.stepUntil([] { return shows(kChestScreen); }, 5));
    EXPECT_EQ(prizesHeld(), before + 1);
    // The chest was free a moment ago, so any time left means that the cooldown has started again.
    EXPECT_GT(ShopManager::getPrizeTime(0), 0);
    EXPECT_FALSE(shows(kAdvert)) << "a loaded video needs no house advert";
}

TEST_F(ShopPlay, TooFewGemsOpenNothingAndSaySo) {
    // With both chests cooling down and no keys, gems are the only way left to pay.
    setFreeIn(0, 3600);
    setFreeIn(1, 3600);
    // One gem short is the closest purse that must still be refused.
    player.Diamonds = shop().box->list[2].money - 1;
    const int before = prizesHeld();
    openShop();
    game.tap(DShopPanel::NAME, chestButton(1));
    // Nothing is expected to open, so there is no event to wait for. The pause gives a wrong
    // opening the time to show itself and is short enough to find the tip still up.
    game.stepSeconds(0.3f);
    EXPECT_FALSE(shows(kChestScreen));
    EXPECT_EQ(prizesHeld(), before);
    EXPECT_EQ(player.Diamonds, shop().box->list[2].money - 1);
    EXPECT_THAT(support::visibleTexts("DTipCenter"),
                Contains(std::string(GlobalConfigManager::getContent("noMoney_2"))));
}

TEST_F(ShopPlay, ACountdownThatEndsMakesItsChestFreeWhileTheOtherKeepsCounting) {
    // openShop uses up at least one of these three seconds, so the first check falls into the rest
    // of them. The four seconds stepped later carry the chest past its end.
    setFreeIn(0, 3);
    setFreeIn(1, 7200);
    openShop();
    const auto countdown = [](int chest) {
        return support::childOf(DShopPanel::NAME, "_scroll/Goods/n6/Time" + std::to_string(chest)).text();
    };
    EXPECT_EQ(chestPage(0), ShopManager::WithGems);
    const std::string superBefore = countdown(1);
    EXPECT_THAT(superBefore, testing::StartsWith("Free in"));

    game.stepSeconds(4);
    EXPECT_EQ(chestPage(0), ShopManager::ForFree);
    EXPECT_EQ(countdown(0), "");
    EXPECT_EQ(chestPage(1), ShopManager::WithGems);
    EXPECT_THAT(countdown(1), testing::StartsWith("Free in"));
    // Only a change of the text is asked for, which shows that the other countdown went on without
    // fixing its exact wording.
    EXPECT_NE(countdown(1), superBefore);
}

TEST_F(ShopPlay, ASuperChestOpenedForGemsOpensAgainAtTheLowerPrice) {
    const auto& row = shop().box->list[2];
    setFreeIn(1, 3600);
    // Exactly one opening at the full price and one at the lower. Ending at 0 shows that the
    // second cost money2; at the full price again the gems would not have been enough unless both
    // prices were equal.
    player.Diamonds = row.money + row.money2;
    openShop();
    game.tap(DShopPanel::NAME, chestButton(1));
    ASSERT_TRUE(game.stepUntil([] { return shows(kChestScreen); }, 2));
    // The again-button is tapped only after the first opening has played.
    game.stepSeconds(2.5f);
    EXPECT_EQ(support::childOf(kChestScreen, "_buy").as<ui::Component>().controller("c1").page(), 2);
    // Taken after the first opening, so the one prize more below is the second chest's.
    const int before = prizesHeld();
    game.tap(kChestScreen, "_buy");
    game.step();
    EXPECT_EQ(player.Diamonds, 0);
    EXPECT_EQ(prizesHeld(), before + 1);
    EXPECT_TRUE(shows(kChestScreen));
}

TEST_F(ShopPlay, TenSuperChestsFillTheGrid) {
    // Exactly the price of row 3, so 0 gems afterwards means that this row was charged and not ten
    // single openings.
    player.Diamonds = shop().box->list[3].money;
    openShop();
    const int before = prizesHeld();
    // The button for ten sits in the nested component n23 and shares its name with the super
    // chest's single button one level up.
    game.tap(DShopPanel::NAME, "_scroll/Goods/n6/n23/BuyBtn1");
    ASSERT_TRUE(game.stepUntil([] { return shows(kChestScreen); }, 2));
    EXPECT_FALSE(PanelMgr::GetPanel(kChestScreen)->isBackClose) << "not before the grid has come";
    game.stepSeconds(2.5f);
    EXPECT_EQ(player.Diamonds, 0);
    EXPECT_EQ(prizesHeld(), before + shop().box->list[3].c);
    // The cells are named from n1 to n10, so the loop starts at 1.
    for (int cell = 1; cell <= 10; ++cell) {
        EXPECT_TRUE(support::childOf(kChestScreen, "n38/n" + std::to_string(cell)).isShownOnStage()) << cell;
    }
    EXPECT_TRUE(PanelMgr::GetPanel(kChestScreen)->isBackClose);
}

TEST_F(ShopPlay, GoldIsBoughtForGemsAfterAskingAndForAVideo) {
    // The table counts its packs from 1 and the list on the screen counts its rows from 0: buy1[2]
    // is row 1 in the paths below, and buy1[1] is row 0.
    const ShopCfg::C_s_buy& pack = shop().buy1[2];
    const int gold = ShopManager::goldOf(pack);
    ASSERT_GT(gold, 0);
    player.Diamonds = pack.p;
    const int money = player.Money;
    DShopPanel::_scrollType = DShopPanel::kScrollGold;
    openShop();
    game.tap(DShopPanel::NAME, "_scroll/Goods/n8/n8/1/n13");
    game.step();
    EXPECT_EQ(player.Diamonds, pack.p) << "not before the box is answered";
    game.tap("DMessageBox", "m_ok");
    game.stepSeconds(0.5f);
    EXPECT_EQ(player.Diamonds, 0);
    EXPECT_EQ(player.Money, money + gold);
    closeRewards();

    MobileAdsManager::loadRewarded();
    ASSERT_TRUE(game.stepUntil(&MobileAdsManager::IsLoaded));
    const ShopCfg::C_s_buy& videoPack = shop().buy1[1];
    // One video short of the day's limit, so that the single one watched here both pays and uses
    // up the limit.
    player._shopMoneyAdv[1] = static_cast<uint8_t>(videoPack.adv - 1);
    game.tap(DShopPanel::NAME, "_scroll/Goods/n8/n8/0/n14");
    ASSERT_TRUE(game.stepUntil([] { return !MobileAdsManager::isPlaying; }, 10));
    // The gold arrives some time after the video has ended, so the wait is for the purse itself to
    // grow.
    ASSERT_TRUE(game.stepUntil([&] { return player.Money > money + gold; }, 5));
    EXPECT_EQ(player.Money, money + gold + ShopManager::goldOf(videoPack));
    game.step();
    EXPECT_FALSE(support::childOf(DShopPanel::NAME, "_scroll/Goods/n8/n8/0/n14").isEnabled())
        << "the day's videos are used up";
}

// A gold pack is worth its seconds of place income: whole periods and a part of one, truncated, and whole hours.
TEST_F(ShopPlay, AGoldRowIsWorthItsTimeOfPlaceIncome) {
    // One pack length and income period, with the gold and the hours that the row should then
    // show.
    struct Case {
        int seconds;
        float period;
        int timesIncomeTwice;  // the gold as twice the income's multiple, so that half periods stay whole
        int hours;
    };
    // Written into the loaded table itself, because the row's text and the payment both have to
    // follow the changed length.
    auto& pack = const_cast<ShopCfg::C_s_buy&>(shop().buy1[2]);
    float& period = GlobalConfigManager::PlaceCfg2()->time;
    // 7200 seconds hold 120 periods of 60, so twice the multiple is 240, and they make 2 hours.
    // 5400 seconds are one and a half periods of 3600, which gives 3 and 1 whole hour. 1800
    // seconds are half a period, which gives 1 and 0 hours.
    for (const Case& c : {Case{7200, 60, 240, 2}, Case{5400, 3600, 3, 1}, Case{1800, 3600, 1, 0}}) {
        SCOPED_TRACE(c.seconds);
        pack.m = c.seconds;
        period = c.period;
        // Read after the period has been changed, so that the income and the pack are worked out
        // from the same settings.
        const int income = PlaceManager::fruits_money();
        ASSERT_GT(income, 0);
        // The multiplication comes first, so only the final half is cut off. An income of 5 over
        // one and a half periods is 5 * 3 / 2 = 7, where halving first would lose more.
        const int gold = income * c.timesIncomeTwice / 2;
        // Needed in each pass, because closing the shop sets the type back to the top.
        DShopPanel::_scrollType = DShopPanel::kScrollGold;
        openShop();
        EXPECT_EQ(support::childOf(DShopPanel::NAME, "_scroll/Goods/n8/n8/1/n13/name").text(),
                  GlobalFunction::numToStr(gold));
        EXPECT_EQ(support::childOf(DShopPanel::NAME, "_scroll/Goods/n8/n8/1/n13/n15").text(),
                  std::string(GlobalConfigManager::getContent("shop_3", c.hours)));

        // The purchase spends exactly this price, so the gems are refilled for each case.
        player.Diamonds = pack.p;
        const int money = player.Money;
        game.tap(DShopPanel::NAME, "_scroll/Goods/n8/n8/1/n13");
        game.step();
        game.tap("DMessageBox", "m_ok");
        game.stepSeconds(0.5f);
        EXPECT_EQ(player.Money, money + gold) << "the row's figure is what is paid";
        closeRewards();
        game.tap(DMainPanel::NAME, "m_btns/n10");
        ASSERT_TRUE(game.stepUntil([] { return !shows(DShopPanel::NAME); }, 3));
    }
}

// The bonus m2 is paid on top of m once. If m were 60 and m2 were 30, the player would hold 90
// gems after the first purchase and 150 after the second.
TEST_F(ShopPlay, AGemPackShowsItsFirstTimeBonusUntilItIsTaken) {
    const ShopCfg::C_s_buy& pack = shop().buy2[1];
    DShopPanel::_scrollType = DShopPanel::kScrollGems;
    openShop();
    const std::string bonus = GlobalConfigManager::getContent("shop_6", pack.m2);
    EXPECT_THAT(support::visibleTexts(DShopPanel::NAME), Contains(bonus));
    game.tap(DShopPanel::NAME, "_scroll/Goods/n7/n8/0/n13");
    game.step();
    EXPECT_EQ(player.Diamonds, pack.m + pack.m2);
    EXPECT_THAT(support::visibleTexts(DShopPanel::NAME), Not(Contains(bonus)));
    // The reward screen has to go before the same row can be tapped again.
    closeRewards();
    game.tap(DShopPanel::NAME, "_scroll/Goods/n7/n8/0/n13");
    game.step();
    EXPECT_EQ(player.Diamonds, 2 * pack.m + pack.m2);
}

TEST_F(ShopPlay, TheTopBarOpensTheShopAtTheGoldAndTheTabAtTheTop) {
    game.tap("DMainTopPanel", "m_money1");
    ASSERT_TRUE(game.stepUntil([] { return shows(DShopPanel::NAME); }, 5));
    game.stepSeconds(0.5f);
    // Finding a touch point serves as the test that the row has been scrolled into view: it must
    // not throw for the third gold row.
    EXPECT_NO_THROW(support::touchPointOf(support::childOf(DShopPanel::NAME, "_scroll/Goods/n8/n8/2/n13")));
    EXPECT_EQ(DShopPanel::_scrollType, DShopPanel::kScrollGold);

    game.tap(DMainPanel::NAME, "m_btns/n10");
    ASSERT_TRUE(game.stepUntil([] { return !shows(DShopPanel::NAME); }, 3));
    // The wish to start at the gold lasts only for one visit; closing the shop clears it, so the
    // tab then opens at the top.
    EXPECT_EQ(DShopPanel::_scrollType, DShopPanel::kScrollTop);
    game.tap(DMainPanel::NAME, "m_btns/n14");
    ASSERT_TRUE(game.stepUntil([] { return shows(DShopPanel::NAME); }, 3));
    game.stepSeconds(1);
    EXPECT_EQ(support::childOf(DShopPanel::NAME, "_scroll").as<ui::Component>().scrollPane().position().y, 0);
}

// The chest that opens on the screen is the one bought, whatever the prize: the super chest's ordinary opening too.
TEST(ShopChests, EachChestOpensInItsOwnLook) {
    support::GameDriver game({}, [](PlayerData& player) { player.comguide = true; });
    ASSERT_TRUE(game.stepUntil([] { return shows(DMainPanel::NAME); }, 10));
    const auto& lib = shop().box->lib;
    struct Case {
        const char* what;
        ShopManager::BoxKind kind;
        const IntList* prize;
        const char* opening;
        const char* model;
    };
    // The last two cases share the model and differ only in the transition, so it takes both
    // checks to tell all three apart.
    for (const Case& c : {Case{"the treasure chest", ShopManager::Chest, &lib[ShopManager::Chest][1].list[1].item1[1],
                               "t1", "GameObject"},
                          Case{"the super chest, an ordinary prize", ShopManager::SuperChest,
                               &lib[ShopManager::SuperChest][1].list[1].item1[1], "t2", "GameObject_t3"},
                          Case{"the super chest, an epic prize", ShopManager::SuperChest,
                               &support::epicSuperChestPrize(), "t3", "GameObject_t3"}}) {
        SCOPED_TRACE(c.what);
        // Stands in for the tap in the shop: the chest screen is opened directly here, so the kind
        // and the payment must be set before openPanel.
        ShopManager::_shopType = c.kind;
        ShopManager::_moneyType = ShopManager::WithGems;
        support::openPanel(game, kChestScreen, c.prize);
        game.step();
        const Handle<BasePanel> screen = PanelMgr::GetPanel(kChestScreen);
        EXPECT_TRUE(screen->content()->findTransition(c.opening)->isPlaying());
        const ui::Graph& holder = support::childOf(kChestScreen, "eff_1").as<ui::Graph>();
        ASSERT_TRUE(holder.shownNode());
        EXPECT_EQ(holder.shownNode()->name(), c.model);
        // Far enough into the opening for the picture to show it. The pictures are named after the
        // transition, which differs in each case, so none overwrites another.
        game.stepSeconds(0.6f);
        game.savePicture(fmt::format("chest-opening-{}", c.opening));
        // The panel is put away so that the next case opens it anew with its own kind and prize.
        PanelMgr::hide(kChestScreen);
        game.step();
    }
}

struct BurstCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* shape;
    platform::PixelSize window;
    Vec3 scale;
};

class EpicBurst : public testing::TestWithParam<BurstCase> {};

// The burst is sized for the 1080 x 1920 design at 100, so it grows with the stage, in the UI's own units, along the
// side that the window has to spare.
TEST_P(EpicBurst, FillsTheStageWhateverTheWindowsShape) {
    support::GameDriver game({.size = GetParam().window}, [](PlayerData& player) { player.comguide = true; });
    ASSERT_TRUE(game.stepUntil([] { return shows(DMainPanel::NAME); }, 10));
    ShopManager::_shopType = ShopManager::SuperChest;
    ShopManager::_moneyType = ShopManager::WithGems;
    support::openPanel(game, kChestScreen, &support::epicSuperChestPrize());
    const ui::Graph& burst = support::childOf(kChestScreen, "eff_2").as<ui::Graph>();
    // At 1.4 seconds the burst must still be absent, and it must be there within the limit of 1
    // that follows. A change to the opening's timing has to keep to this window.
    game.stepSeconds(1.4f);
    EXPECT_FALSE(burst.shownNode()) << "it waits for the chest to open";
    ASSERT_TRUE(game.stepUntil([&] { return bool(burst.shownNode()); }, 1));
    const Vec3 scale = burst.shownNode()->localScale();
    // The tolerance covers the rounded 133.33 in the table, which stands for 133.333 and so on.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(scale[axis], GetParam().scale[axis], 0.01f) << axis;
}

// 540 x 1200 fits the design's width at half size, so the stage is 2400 units high, and 2400 /
// 1920 gives 125 on the y axis. 720 x 960 fits its height at half size, so the stage is 1440 wide,
// and 1440 / 1080 gives 133.33 on the x axis.
INSTANTIATE_TEST_SUITE_P(Shop, EpicBurst,
                         testing::Values(BurstCase{"TheDesigns", {540, 960}, {100, 100, 100}},
                                         BurstCase{"Tall", {540, 1200}, {100, 125, 100}},
                                         BurstCase{"Wide", {720, 960}, {133.33f, 100, 100}}),
                         [](const auto& info) { return std::string(info.param.shape); });

}  // namespace
}  // namespace GameWorld
