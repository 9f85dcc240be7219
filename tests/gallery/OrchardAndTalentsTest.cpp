/*
 * Opens the talent, plot and tea shop screens for a prepared player and saves a picture of each,
 * with a check on most of them that the layout has no faults. A test describes its player in a
 * callback, waits for the lobby, and then reaches a screen either by tapping through the interface
 * or by showing the panel directly with a parameter. Panels shown in a row are hidden in between,
 * so that one does not stand over the next.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "data/player/Ids.h"
#include "meta/PlaceManager.h"
#include "screens/lobby/DMainPanel.h"
#include "screens/progression/TalentGetPanel.h"
#include "screens/progression/TalentSkillPanel.h"
#include "support/Screens.h"
#include "support/game/Gallery.h"
#include "support/game/GameDriver.h"
#include "support/game/Lobby.h"
#include "support/game/Plots.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

// The common values are set first and more runs last, so a test can override any of them. The
// callback is captured by value and does not depend on the argument outliving this call. An empty
// one is skipped, because calling an empty std::function throws.
support::GameDriver player(const std::function<void(PlayerData&)>& more = {}) {
    return support::GameDriver({}, [more](PlayerData& player) {
        player.comguide = true;
        player.level = 8;
        player.Money = 24'600;
        player.Diamonds = 120;
        player.chapter = stageKey(1, 8);
        if (more) more(player);
    });
}

// The button sits in the lobby's main panel, so the lobby has to be up before the tap. A button
// n13 is reached by the path m_btns/n13.
void openTab(support::GameDriver& game, const char* button) {
    support::waitForLobby(game);
    game.tap(DMainPanel::NAME, std::string("m_btns/") + button);
    game.stepSeconds(1);
}

TEST(OrchardAndTalentsPictures, TheTalentRoulette) {
    support::GameDriver game = player([](PlayerData& player) {
        // Pairs of talent and level. Talents 4 and 6 are left out, and 3 has the highest level of
        // the five, 10, so the tips have different cases to show.
        player.Talent = {{1, 3}, {2, 2}, {3, 10}, {5, 1}, {7, 4}};
    });
    openTab(game, "n13");
    EXPECT_THAT(support::layoutFaults("TalentSkillPanel"), testing::IsEmpty());
    game.savePicture("talent-roulette");

    game.tap("TalentSkillPanel", "n30");
    game.stepSeconds(0.5f);
    game.savePicture("talent-tip-first-column");
    game.tap("TalentSkillPanel", "n32");
    game.stepSeconds(0.5f);
    game.savePicture("talent-tip-highest");
    game.tap("TalentSkillPanel", "n41");
    game.stepSeconds(0.5f);
    game.savePicture("talent-tip-not-learned");

    game.tap("TalentSkillPanel", "m_lvbtn");
    game.stepSeconds(1);
    game.savePicture("talent-roulette-spinning");
    // The roulette's end is awaited, up to a limit of 4, instead of guessed with a fixed pause.
    // The test stops here if the result panel does not come, as the checks below are about that
    // panel.
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow(TalentGetPanel::NAME); }, 4));
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults(TalentGetPanel::NAME), testing::IsEmpty());
    game.savePicture("talent-risen");
}

TEST(OrchardAndTalentsPictures, TheZombieLevelUp) {
    support::GameDriver game = player([](PlayerData& player) {
        support::ownPlot(player, 1, 3, 1, 20);
        support::ownPlot(player, 4, 3, 1);
        player.item[3003] = 7;
        player.item[3004] = 1;
    });
    support::waitForLobby(game);
    PanelMgr::ShowPanel("DPlaceZombieLevelUpPanel", support::stationOf(game, 1));
    game.stepSeconds(1.5f);
    EXPECT_THAT(support::layoutFaults("DPlaceZombieLevelUpPanel"), testing::IsEmpty());
    game.savePicture("zombie-level-tab");

    game.tap("DPlaceZombieLevelUpPanel", "n11");
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DPlaceZombieLevelUpPanel"), testing::IsEmpty());
    game.savePicture("zombie-star-tab");
    // The same panel is shown again below for another plot, so it is hidden first and given a step
    // in between.
    PanelMgr::hide("DPlaceZombieLevelUpPanel");
    game.step();

    // A plot whose first star gives a rate, head shot damage.
    PanelMgr::ShowPanel("DPlaceZombieLevelUpPanel", support::stationOf(game, 4));
    game.stepSeconds(1);
    // The panel was opened afresh, so its star tab has to be chosen again.
    game.tap("DPlaceZombieLevelUpPanel", "n11");
    support::Photographer(game).photograph("zombie-star-tab-rate", {"DPlaceZombieLevelUpPanel"});
}

// Gives the panel 1.5 seconds to settle before the picture and hides it afterwards, so calls can
// follow one another directly.
void show(support::GameDriver& game, const std::string& panel, const Value& param, const std::string& picture) {
    PanelMgr::ShowPanel(panel, param);
    support::Photographer(game, {.settle = 1.5f, .hide = true}).photograph(picture, {panel});
}

TEST(OrchardAndTalentsPictures, ThePlaceSideScreens) {
    support::GameDriver game = player([](PlayerData& player) {
        support::ownPlot(player, 1, 4);
        support::ownPlot(player, 2, 2);
        support::ownPlot(player, 3, 1, 0, 0, false);
    });
    support::waitForLobby(game);
    // One number carries both the kind of notice and what it is about: the base for new plots plus
    // 1 here, the base for new skins plus 3 below.
    show(game, "DPlaceActivePanel", int{PlaceManager::NewPlotNotice + 1}, "place-new-plot");
    show(game, "DPlaceActivePanel", int{PlaceManager::NewSkinNotice + 3}, "place-new-skin");
    show(game, "DPlaceCardPanel", support::stationOf(game, 3), "place-card-to-plant");
    // Plot 5 is not among the three given to the player above, which is what makes its card a
    // closed one.
    show(game, "DPlaceCardPanel", support::stationOf(game, 5), "place-card-closed");
    show(game, "DPlaceAttPanel", 1, "place-breakdown-income");
    show(game, "DPlaceAttPanel", 2, "place-breakdown-gift");
    show(game, "DPlaceLightPanel", 1, "place-light");
    show(game, "DPlaceGetStarPanel",
         GlobalConfigManager::getContent("place_starValue", GlobalConfigManager::getContent("att_100"), 40),
         "place-star-bonus");
    // A bonus against one zombie, the longest kind of text the popup gets.
    show(game, "DPlaceGetStarPanel",
         GlobalConfigManager::getContent("att_6100", GlobalConfigManager::getContent("monster_1"), 20),
         "place-star-bonus-zombie");
}

TEST(OrchardAndTalentsPictures, TheTeaShopAndTheFruitScreens) {
    support::GameDriver game = player([](PlayerData& player) {
        support::ownPlot(player, 1, 4);
        player.item[6002] = 12;
        player.milkSkin = {{1, true}};
        player.milkUsing = 1;
        player.adv_num = 2;
        // The boost still has 5400 seconds, an hour and a half, to run when the screens open.
        player.adv_end = GlobalFunction::nowTime() + 5400;
        // Away for less than the four hours that would bring the welcome-back finger over these screens.
        player.place_gift = GlobalFunction::nowTime() - 3 * 3600;
    });
    support::waitForLobby(game);
    show(game, "DPlaceMilkPanel", Value(), "tea-shop-looks");
    show(game, "DPlaceMilkPanel", int16_t{6003}, "tea-shop-look-locked");

    PanelMgr::ShowPanel("DPlaceSkinPanel", true);
    game.stepSeconds(1.5f);
    game.savePicture("tea-shop-host");
    // The taps go to DPlaceSkinPanel throughout, but each tab's content is a panel with a name of
    // its own, and that is the one whose layout is checked.
    game.tap("DPlaceSkinPanel", "n2");
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DPlaceAdvPanel"), testing::IsEmpty());
    game.savePicture("tea-shop-boost");
    game.tap("DPlaceSkinPanel", "n3");
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults("DPlaceGiftPanel"), testing::IsEmpty());
    game.savePicture("tea-shop-gift");
    PanelMgr::hide("DPlaceSkinPanel");
    game.step();

    show(game, "DplaceEatPanel", FruitData{1, Growth::Kiwi}, "fruit-kiwi");
    show(game, "DplaceEatPanel", FruitData{1, Growth::VariationFruit}, "fruit-variation");
    show(game, "DplaceAttGetPanel", FruitReword{{0, 1, 300}, Growth::Kiwi, {1, 1}}, "fruit-eaten-gold");
    show(game, "DplaceAttGetPanel", FruitReword{{0, 100, 10}, Growth::VariationFruit, {1, 2}}, "fruit-eaten-bonus");
}

}  // namespace
}  // namespace GameWorld
