/*
 * Opens the shop's tab, chests, adverts and packs, checks the layout of each panel and saves its
 * picture. Most tests start from the same prepared player, wait for the lobby, show the main panel
 * on the shop tab and then tap a button by its path. Time is stepped after each action, so that
 * opening animations are over, or at a chosen moment, when the layout is checked. Some tests set
 * static fields of the shop's classes directly, and these must be set before the panel that reads
 * them is shown.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "meta/DirectGiftManager.h"
#include "meta/ShopManager.h"
#include "platform/host/Screen.h"
#include "platform/services/Adverts.h"
#include "screens/lobby/DShopPanel.h"
#include "support/Screens.h"
#include "support/game/ChapterScreens.h"
#include "support/game/GameDriver.h"
#include "support/game/Items.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "support/game/Shop.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::kBrassKey;

// Passed to DMainPanel when it is shown, to open it on this tab.
constexpr int kShopTab = 4;

support::GameDriver shopper() {
    // Returned as a temporary, so the driver is built directly in the caller's variable and is
    // neither copied nor moved.
    return support::GameDriver({}, [](PlayerData& player) {
        player.comguide = true;
        player.level = 6;
        player.Money = 12'800;
        player.Diamonds = 420;
        player.item[kBrassKey] = 1;
        // One time has just passed and the other lies 18,000 seconds ahead, so the two chests show
        // different states: one due, one still counting down.
        player._shopBoxTime = {GlobalFunction::nowTime() - 1, GlobalFunction::nowTime() + 5 * 3600};
    });
}

TEST(ShopPictures, TheShopTab) {
    support::GameDriver game = shopper();
    support::waitForLobby(game);
    PanelMgr::ShowPanel("DMainPanel", kShopTab);
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults(DShopPanel::NAME), testing::IsEmpty());
    game.savePicture("shop-chests");
}

TEST(ShopPictures, TheShopScrolledToTheGold) {
    support::GameDriver game = shopper();
    support::waitForLobby(game);
    // Set before the main panel is shown, so that the shop finds it when it opens.
    DShopPanel::_scrollType = DShopPanel::kScrollGold;
    PanelMgr::ShowPanel("DMainPanel", kShopTab);
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults(DShopPanel::NAME), testing::IsEmpty());
    game.savePicture("shop-gold");
}

TEST(ShopPictures, ASuperChestOpened) {
    support::GameDriver game = shopper();
    support::waitForLobby(game);
    PanelMgr::ShowPanel("DMainPanel", kShopTab);
    game.stepSeconds(1);
    game.tap(DShopPanel::NAME, "_scroll/Goods/n6/BuyBtn1");
    game.stepSeconds(3);
    EXPECT_THAT(support::layoutFaults("DBusinessBuyBoxPanel"), testing::IsEmpty());
    game.savePicture("shop-super-chest");
}

/// The burst fills the screen, whatever its shape.
void burstAt(platform::PixelSize window, const std::string& name) {
    support::GameDriver game({.size = window}, [](PlayerData& player) {
        player.comguide = true;
        player.Diamonds = 420;
    });
    support::waitForLobby(game);
    // The chest panel is opened here without a tap on a buy button, so the kind of chest and the
    // payment are filled in by hand first.
    ShopManager::_shopType = ShopManager::SuperChest;
    ShopManager::_moneyType = ShopManager::WithGems;
    // The panel gets a pointer, so the prize has to outlive this call; the helper hands out an
    // object that lives elsewhere, not a temporary.
    support::openPanel(game, "DBusinessBuyBoxPanel", &support::epicSuperChestPrize());
    // The burst is pictured after 1.8 seconds and the settled panel after 2.8. The layout is
    // checked only at the second moment.
    game.stepSeconds(1.8f);
    game.savePicture(name + "-burst");
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DBusinessBuyBoxPanel"), testing::IsEmpty());
    game.savePicture(name);
}

TEST(ShopPictures, AnEpicPrizeBursts) {
    burstAt({540, 960}, "shop-epic-prize");
}

TEST(ShopPictures, AnEpicPrizeBurstsOnATallScreen) {
    burstAt({540, 1200}, "shop-epic-prize-tall");
}

TEST(ShopPictures, TenSuperChestsOpened) {
    // Has its own player with 3000 diamonds, in place of the 420 that shopper() gives.
    support::GameDriver game({}, [](PlayerData& player) {
        player.comguide = true;
        player.Diamonds = 3000;
    });
    support::waitForLobby(game);
    PanelMgr::ShowPanel("DMainPanel", kShopTab);
    game.stepSeconds(1);
    game.tap(DShopPanel::NAME, "_scroll/Goods/n6/n23/BuyBtn1");
    game.stepSeconds(3);
    EXPECT_THAT(support::layoutFaults("DBusinessBuyBoxPanel"), testing::IsEmpty());
    game.savePicture("shop-ten-chests");
}

TEST(ShopPictures, TheHouseAdvertCountsDown) {
    // Set before the game starts, so that no real advert is ready and the tap below brings up the
    // game's own advert panel.
    platform::adverts().failsToLoad = true;
    support::GameDriver game = shopper();
    support::waitForLobby(game);
    PanelMgr::ShowPanel("DMainPanel", kShopTab);
    game.stepSeconds(1);
    game.tap(DShopPanel::NAME, "_scroll/Goods/n6/BuyBtn0");
    game.stepSeconds(4.5f);
    EXPECT_THAT(support::layoutFaults("DMainAdPanel"), testing::IsEmpty());
    game.savePicture("shop-house-advert");
    // Tapped while the advert is still counting down, which brings up the question about leaving.
    game.tap("DMainAdPanel", "n6");
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::layoutFaults("DMainAdMsgPanel"), testing::IsEmpty());
    game.savePicture("shop-house-advert-leave");
}

// The entries of the shop tab's left side menu.
constexpr int kSideMenuFirstPack = 0;
constexpr int kSideMenuGifts = 1;

// Does its own waiting for the lobby, so callers pass a freshly made game. The entry is the
// child's index in the menu: 1 gives the path "SideL/FuncList/1".
void openFromTheSideMenu(support::GameDriver& game, int entry) {
    support::waitForLobby(game);
    PanelMgr::ShowPanel("DMainPanel", kShopTab);
    game.stepSeconds(1);
    game.tap("DMainPanel", "SideL/FuncList/" + std::to_string(entry));
    game.stepSeconds(1);
}

TEST(ShopPictures, ThePacksOfTheDayFromTheSideMenu) {
    support::GameDriver game = shopper();
    openFromTheSideMenu(game, kSideMenuGifts);
    EXPECT_THAT(support::layoutFaults("DBusinessBuyGiftPanel"), testing::IsEmpty());
    game.savePicture("shop-packs-of-the-day");
}

TEST(ShopPictures, TheFirstPackFromTheSideMenu) {
    support::GameDriver game = shopper();
    openFromTheSideMenu(game, kSideMenuFirstPack);
    EXPECT_THAT(support::layoutFaults("DBusinessFirstChargePanel"), testing::IsEmpty());
    game.savePicture("shop-first-pack");
}

// The day's pack once taken, then the first pack that it unlocked and that the gifts then paid, at two shapes.
TEST(ShopPictures, APackOfTheDayTakenAndTheFirstPackThatItUnlocks) {
    support::GameDriver game = shopper();
    openFromTheSideMenu(game, kSideMenuGifts);
    game.tap("DBusinessBuyGiftPanel", "n38/2");
    // The reward screens have to go first, or they would cover the pack panel in the pictures.
    support::closeRewards(game);
    const auto pictureAtTwoShapes = [&](const char* panel, const std::string& name) {
        // Each call begins at 540 by 960 again but ends at 768 by 1024, so the taps between calls
        // happen on the wider shape. A file name comes out as "shop-first-pack-claimed-768x1024".
        for (const platform::PixelSize shape : {platform::PixelSize{540, 960}, platform::PixelSize{768, 1024}}) {
            screen().setNativeResolution(shape);
            // Lets the panel settle into the new shape before its layout is checked.
            game.stepSeconds(0.5f);
            EXPECT_THAT(support::layoutFaults(panel), testing::IsEmpty()) << name;
            game.savePicture(fmt::format("{}-{}x{}", name, shape.width, shape.height));
        }
    };
    pictureAtTwoShapes("DBusinessBuyGiftPanel", "shop-packs-of-the-day-claimed");

    PanelMgr::hide("DBusinessBuyGiftPanel");
    // Taps the menu directly, as the lobby and the shop tab are already open and
    // openFromTheSideMenu() would go through both again.
    game.tap("DMainPanel", "SideL/FuncList/" + std::to_string(kSideMenuFirstPack));
    game.stepSeconds(1);
    pictureAtTwoShapes("DBusinessFirstChargePanel", "shop-first-pack-unlocked");

    PanelMgr::hide("DBusinessFirstChargePanel");
    // The award is given through the manager instead of by a tap, while the panel is hidden;
    // opening it again afterwards shows the claimed state.
    DirectGiftManager::addAward(DirectGiftManager::FirstTime, 1, 1);
    support::closeRewards(game);
    game.tap("DMainPanel", "SideL/FuncList/" + std::to_string(kSideMenuFirstPack));
    game.stepSeconds(1);
    pictureAtTwoShapes("DBusinessFirstChargePanel", "shop-first-pack-claimed");
}

}  // namespace
}  // namespace GameWorld
