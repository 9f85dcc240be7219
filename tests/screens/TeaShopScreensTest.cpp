/*
 * Plays the tea shop through a running game: taps and time steps go in through the driver, and the
 * checks read panel fields and the player record. Each test first calls start with the gold, the
 * gems and a lambda that then adjusts the record. Panels come up either through the side menu or
 * straight from ShowPanel with a parameter. Each tap is followed by steps, so that the game can
 * act on it before its result is read.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "data/config/PlaceCfg.h"
#include "data/player/PlayerManager.h"
#include "meta/PlaceManager.h"
#include "meta/advManager.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/DPlaceActivePanel.h"
#include "screens/progression/DPlaceAdvPanel.h"
#include "screens/progression/DPlaceMilkPanel.h"
#include "screens/progression/DPlaceSkinPanel.h"
#include "screens/progression/DplaceAttGetPanel.h"
#include "screens/progression/DplaceEatPanel.h"
#include "services/MobileAdsManager.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/LobbyScreens.h"
#include "support/game/Plots.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using testing::Contains;

// Attribute ids as getPlayerAtt and FruitAtts take them. Id 101, one above health, is health as a
// rate and is shown in percent.
constexpr int kHealth = 100, kAttack = 200;

class TeaShopScreens : public support::LobbyScreenTest {
protected:
    static DPlaceMilkPanel& looks() { return *PanelMgr::GetPanel<DPlaceMilkPanel>(); }
    // Looks count from 1 and list items from 0, so look 2 is item 1. Page 1 marks the look in use,
    // page 0 one that is not.
    static int pageOfLook(int skin) { return looks().m_list->itemAt(skin - 1).controller("c1").page(); }

    /// The left side menu's third entry, which the main menu shows beside the equipment and the shop.
    void openTeaShop() {
        game->tap(DMainPanel::NAME, "m_btns/n14");
        game->stepSeconds(0.5f);
        game->tap(DMainPanel::NAME, "SideL/FuncList/2");
        // ASSERT_TRUE returns from the function it stands in, so this helper must return void, and
        // a failure here does not by itself end the calling test.
        ASSERT_TRUE(game->stepUntil([] { return PanelMgr::IsShow(DPlaceSkinPanel::NAME); }, 1));
        game->stepSeconds(0.5f);
    }
};

TEST_F(TeaShopScreens, ASkinIsUnlockedAndUsedFromTheSideMenu) {
    // Look 2 costs 10 of item 6002, so 12 leave 2 and a second payment would show.
    start(1000, 20, [](PlayerData& player) { player.item[6002] = 12; });
    openTeaShop();
    ASSERT_TRUE(PanelMgr::IsShow(DPlaceMilkPanel::NAME));
    // It opens on the look in use, for which the button does nothing.
    EXPECT_EQ(looks().curSelect, 1);
    // The button's page gives the state of the selected look: 1 in use, 0 can be unlocked with the
    // items held, 3 owned but not in use, 4 too few items.
    EXPECT_EQ(looks().m_action->page(), 1);
    game->tap(DPlaceMilkPanel::NAME, "n51");
    game->step();
    EXPECT_FALSE(PanelMgr::IsShow(DPlaceActivePanel::NAME));
    EXPECT_EQ(game->player().item[6002], 12);

    game->tap(DPlaceMilkPanel::NAME, "n50/1");
    game->step();
    EXPECT_EQ(looks().curSelect, 2);
    EXPECT_EQ(looks().m_action->page(), 0);
    game->tap(DPlaceMilkPanel::NAME, "n51");
    game->stepSeconds(0.5f);
    EXPECT_EQ(game->player().item[6002], 2);
    EXPECT_EQ(game->player().milkUsing, 2);
    EXPECT_TRUE(PanelMgr::IsShow(DPlaceActivePanel::NAME));
    // The notice takes a single number, the base NewSkinNotice plus the look, here + 2 for look 2.
    EXPECT_EQ(PanelMgr::GetPanel<DPlaceActivePanel>()->_params, Value(int{PlaceManager::NewSkinNotice + 2}));
    PanelMgr::hide(DPlaceActivePanel::NAME);
    game->step();
    // The mark has to leave the old look as well as reach the new one, so both items are checked.
    EXPECT_EQ(pageOfLook(2), 1);
    EXPECT_EQ(pageOfLook(1), 0);

    // The first look is owned: the button puts it back in use, without a second payment.
    game->tap(DPlaceMilkPanel::NAME, "n50/0");
    game->step();
    EXPECT_EQ(looks().m_action->page(), 3);
    game->tap(DPlaceMilkPanel::NAME, "n51");
    game->step();
    EXPECT_EQ(game->player().milkUsing, 1);
    EXPECT_EQ(game->player().item[6002], 2);
    EXPECT_EQ(pageOfLook(1), 1);
    EXPECT_EQ(pageOfLook(2), 0);

    // Inside the tea shop the looks' close button closes the tea shop.
    game->tap(DPlaceMilkPanel::NAME, "m_close2");
    game->stepSeconds(0.5f);
    EXPECT_FALSE(PanelMgr::IsShow(DPlaceSkinPanel::NAME));
    EXPECT_FALSE(PanelMgr::IsShow(DPlaceMilkPanel::NAME));
}

TEST_F(TeaShopScreens, AnItemOpensTheLookThatItUnlocksOwnedOrNot) {
    start(1000, 20, [](PlayerData& player) { player.item[6003] = 5; });
    // The parameter is an item id: 6003 selects look 3, at list index 2, although the player does
    // not own that look.
    PanelMgr::ShowPanel(DPlaceMilkPanel::NAME, int16_t{6003});
    game->stepSeconds(1);
    EXPECT_EQ(looks().curSelect, 3);
    EXPECT_EQ(looks().m_list->selectedIndex(), 2);
    EXPECT_EQ(looks().m_action->page(), 4);
    // The player holds 5 of the 20 needed, hence page 4 and the disabled button. The expected text
    // is built from the same config entry, so rewording it does not break the test.
    EXPECT_EQ(looks().m_cost->text(),
              GlobalConfigManager::getContent("milk_1", GlobalFunction::itemNumStringById(6003, 20, true)));
    EXPECT_FALSE(looks().m_active->isEnabled());
    // Without the tea shop around it, the same button closes just this panel.
    game->tap(DPlaceMilkPanel::NAME, "m_close2");
    game->stepSeconds(0.5f);
    EXPECT_FALSE(PanelMgr::IsShow(DPlaceMilkPanel::NAME));
}

TEST_F(TeaShopScreens, AVariationFruitIsEatenForGemsAndCountsAtOnce) {
    start(1000, 20, [](PlayerData& player) { support::ownPlot(player, 1)->kiwitype = Growth::VariationFruit; });
    // The attributes were worked out before the fruit was eaten; its rows give health or attack.
    const OrderedMap<int, int> before = {{kHealth, PlayerManager::getPlayerAtt(kHealth)},
                                         {kAttack, PlayerManager::getPlayerAtt(kAttack)}};
    PanelMgr::ShowPanel(DplaceEatPanel::NAME, FruitData{1, Growth::VariationFruit});
    game->stepSeconds(1);
    // The button charges all 20 gems given to start and empties the plot, which kiwitype 0 stands
    // for.
    game->tap(DplaceEatPanel::NAME, "n20");
    game->stepSeconds(0.5f);
    EXPECT_FALSE(PanelMgr::IsShow(DplaceEatPanel::NAME));
    EXPECT_EQ(game->player().Diamonds, 0);
    EXPECT_EQ(game->player().fruitsData.at(1)->kiwitype, 0);
    // This must be fatal, because the next lines dereference the panel.
    ASSERT_TRUE(PanelMgr::IsShow(DplaceAttGetPanel::NAME));

    const auto& reward = PanelMgr::GetPanel<DplaceAttGetPanel>()->_params.as<FruitReword>().reword;
    // Slot 1 of the reward is the attribute id and slot 2 the amount: {0, 100, 250} means 250
    // health.
    EXPECT_EQ(game->player().FruitAtts.at(reward[1]), reward[2]);
    EXPECT_EQ(PlayerManager::getPlayerAtt(reward[1]), before.at(reward[1]) + reward[2]);
}

TEST_F(TeaShopScreens, WithTooFewGemsTheFruitStays) {
    start(1000, 20, [](PlayerData& player) {
        // One gem below the price of 20. The lambda's value replaces the 20 passed to start.
        player.Diamonds = 19;
        support::ownPlot(player, 1)->kiwitype = Growth::VariationFruit;
    });
    PanelMgr::ShowPanel(DplaceEatPanel::NAME, FruitData{1, Growth::VariationFruit});
    game->stepSeconds(1);
    // The price is already red before the tap.
    EXPECT_EQ(PanelMgr::GetPanel<DplaceEatPanel>()->needmoney_lb->color(), Color::rgb(0xE23B3B));
    game->tap(DplaceEatPanel::NAME, "n20");
    game->stepSeconds(0.5f);
    // The eating screen closes even when the payment is refused; what tells the two outcomes apart
    // is the tip, the missing reward screen and the untouched plot and gems.
    EXPECT_FALSE(PanelMgr::IsShow(DplaceEatPanel::NAME));
    EXPECT_FALSE(PanelMgr::IsShow(DplaceAttGetPanel::NAME));
    EXPECT_EQ(game->player().Diamonds, 19);
    EXPECT_EQ(game->player().fruitsData.at(1)->kiwitype, Growth::VariationFruit);
    EXPECT_THAT(support::visibleTexts("DTipCenter"), Contains(GlobalConfigManager::getContent("noMoney_2")));
}

TEST_F(TeaShopScreens, AKiwisGoldComesAlsoWhenItsScreenIsClosedAtOnce) {
    start(1000, 20, [](PlayerData&) {});
    // Here id 1 in the reward is gold, so 300 gold is due.
    PanelMgr::ShowPanel(DplaceAttGetPanel::NAME, FruitReword{{0, 1, 300}, Growth::Kiwi, {1, 1}});
    game->step();
    PanelMgr::hide(DplaceAttGetPanel::NAME);
    // The gold comes with a delay: after about 0.3 seconds there is still 1000, after about 0.7
    // there is 1300. The payment must therefore not depend on the panel still being shown.
    game->stepSeconds(0.3f);
    EXPECT_EQ(game->player().Money, 1000);
    game->stepSeconds(0.4f);
    EXPECT_EQ(game->player().Money, 1300);
}

TEST_F(TeaShopScreens, TheBonusOfARateAttributeIsShownInWholePercent) {
    start(1000, 20, [](PlayerData&) {});
    // A rate is kept in hundredths of a percent, so 250 under id 101 reads 2.5%, while the same
    // 250 under id 100 is a plain amount.
    for (const auto& [id, shown] : {std::pair{101, "Health +2.5%"}, std::pair{100, "Health +250"}}) {
        PanelMgr::ShowPanel(DplaceAttGetPanel::NAME, FruitReword{{0, id, 250}, Growth::VariationFruit, {1, 2}});
        game->stepSeconds(0.5f);
        EXPECT_EQ(PanelMgr::GetPanel<DplaceAttGetPanel>()->adv_lb->text(), shown);
        // Showing the reward screen is what books the bonus, and it is booked unscaled for both
        // kinds. The two rounds use different ids, so neither adds to the other's sum.
        EXPECT_EQ(game->player().FruitAtts.at(id), 250);
        PanelMgr::hide(DplaceAttGetPanel::NAME);
        game->step();
    }
}

TEST_F(TeaShopScreens, TheBoostScreenCountsItsVideosAndTime) {
    start(1000, 20, [](PlayerData& player) {
        player.adv_num = 2;
        player.adv_end = GlobalFunction::nowTime() + 1800;
    });
    openTeaShop();
    game->tap(DPlaceSkinPanel::NAME, "n2");
    game->stepSeconds(0.5f);
    // This reference is used until the end of the test, across several closings of the tea shop,
    // so it relies on the panel object being kept.
    DPlaceAdvPanel& boost = *PanelMgr::GetPanel<DPlaceAdvPanel>();
    // The page is the number of videos watched plus one, and the text counts those left to the
    // fifth: 2 watched give page 3 and 3 to go.
    EXPECT_EQ(boost._control->page(), 3);
    EXPECT_EQ(boost.m_count->text(), GlobalConfigManager::getContent("place_21", 3));
    // Leaving out the last digit allows for the seconds spent opening the screens, up to ten of
    // the 1800.
    EXPECT_THAT(boost.Time->text(), testing::HasSubstr("00:29:5"));
    EXPECT_EQ(boost.m_pro->value(), 24);

    // Two more videos: the fifth pays while the screen is open.
    game->player().adv_num = 4;
    // The record was changed directly, so the tea shop is closed and opened again before the
    // screen is used with the new count.
    PanelMgr::hide(DPlaceSkinPanel::NAME);
    game->step();
    // A video has to be loaded before the button can play one, and loading takes some frames.
    MobileAdsManager::loadRewarded();
    ASSERT_TRUE(game->stepUntil(&MobileAdsManager::IsLoaded));
    openTeaShop();
    game->tap(DPlaceSkinPanel::NAME, "n2");
    game->stepSeconds(0.5f);
    game->tap(DPlaceAdvPanel::NAME, "GetBtn");
    game->step();
    EXPECT_EQ(advManager::_type, VideoReward::PlaceBoost);
    EXPECT_TRUE(MobileAdsManager::isPlaying);
    // The count rises only after the video has run for a while, not at the tap.
    ASSERT_TRUE(game->stepUntil([&] { return game->player().adv_num == 5; }, 5));
    game->step();
    // Five watched give page 6, and a text without a number replaces the countdown.
    EXPECT_EQ(boost._control->page(), 6);
    EXPECT_EQ(boost.m_count->text(), GlobalConfigManager::getContent("place_22"));

    PanelMgr::hide(DPlaceSkinPanel::NAME);
    game->step();
    // Opened with true instead of from the menu, the tea shop leads to a boost screen on page 0.
    PanelMgr::ShowPanel(DPlaceSkinPanel::NAME, true);
    game->stepSeconds(0.5f);
    game->tap(DPlaceSkinPanel::NAME, "n2");
    game->stepSeconds(0.5f);
    EXPECT_EQ(boost._control->page(), 0);

    // Once the boost is over the clock stops at zero.
    game->player().adv_end = GlobalFunction::nowTime() - 10;
    // An end time 10 seconds in the past must not give a negative clock, and the timer must remove
    // itself once it has seen that.
    game->stepSeconds(1.5f);
    EXPECT_THAT(boost.Time->text(), testing::HasSubstr("00:00:00"));
    EXPECT_EQ(boost.m_pro->value(), 0);
    EXPECT_FALSE(timers().isPending(&boost, &DPlaceAdvPanel::onTimer));
}

}  // namespace
}  // namespace GameWorld
