/*
 * Opens the orchard screen for players with different plots and pictures the tea shop, its floors,
 * the income panel, the bonuses and the lessons. A test lists its plots, a helper turns them into
 * a player, and the screen is opened before its content is tapped or scrolled. Values that the
 * screen reads on opening are put in place first. The lesson tests are driven by the guide's own
 * step counter, so a picture is taken only when the guide has reached the step it is meant to
 * show.
 */
#include <gmock/gmock.h>

#include "data/GlobalFunction.h"
#include "data/player/PlayerManager.h"
#include "meta/NewGuideManager.h"
#include "meta/PlaceManager.h"
#include "platform/host/Screen.h"
#include "screens/progression/DEquipTeaAttPanel.h"
#include "screens/progression/DPlaceIncomePanel.h"
#include "screens/progression/DPlaceMainPanel.h"
#include "support/Screens.h"
#include "support/game/Gallery.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"
#include "support/game/Place.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

// Dereferences the panel without a check, so it may be called only after the orchard has been
// opened.
DPlaceMainPanel& place() {
    return *PanelMgr::GetPanel<DPlaceMainPanel>();
}

// The setup refers to the caller's list instead of copying it, which is enough as long as it runs
// while the driver is being built. A list written in the call itself lives until that expression
// is done.
support::GameDriver orchardPlayer(const std::vector<support::Plot>& plots) {
    return support::GameDriver({}, [&](PlayerData& player) {
        player.Money = 12'800;
        player.Diamonds = 120;
        support::giveOrchard(player, plots, 5400);
    });
}

TEST(PlacePictures, TheTeaShopOverItsFirstFloor) {
    support::GameDriver game = orchardPlayer({{1, 5}, {2, 3}, {3, 2, 3, 2}});
    support::openOrchard(game);
    game.stepSeconds(9);
    game.savePicture("place-shop");
}

/// The counter sells the fruit of the first planted plot until another comes up the pipe.
void pictureTheCounter(const std::vector<support::Plot>& plots, const std::string& fruit) {
    support::GameDriver game = orchardPlayer(plots);
    support::openOrchard(game);
    game.stepSeconds(3);
    game.savePicture("place-counter-" + fruit);
    // The same shop again on a wider screen, with a second for the layout to follow the new size.
    screen().setNativeResolution({768, 1024});
    game.stepSeconds(1);
    game.savePicture("place-counter-" + fruit + "-768x1024");
}

TEST(PlacePictures, TheCounterSellsTomatoesFromTheFirstFloor) {
    pictureTheCounter({{1, 5}, {2, 3}}, "tomatoes");
}

TEST(PlacePictures, TheCounterSellsPineapplesWhereTheyAreTheFirstToGrow) {
    pictureTheCounter({{3, 5}, {4, 8}}, "pineapples");
}

TEST(PlacePictures, TheNightMarketSkin) {
    support::GameDriver game = orchardPlayer({{1, 5}, {2, 3}});
    support::openOrchard(game);
    PlaceManager::useSkin(3);
    game.stepSeconds(3);
    game.savePicture("place-skin");
}

TEST(PlacePictures, APlotWaitingForItsZombie) {
    // The -1 marks a plot that is owned but has no zombie yet, the same as in the planting lesson
    // below.
    support::GameDriver game = orchardPlayer({{1, 5}, {2, 3, 4, 1}, {3, -1}});
    support::openOrchard(game);
    game.stepSeconds(3);
    game.savePicture("place-floors");
}

TEST(PlacePictures, AVariationFruitAndAZombieReadyToLevelUp) {
    support::GameDriver game = orchardPlayer({{1, 5, 1, 2}, {2, 3, 2}, {3, 2, 1, 1}, {4, 1}});
    // The gift time, the items and the new fruit are changed after the player is made but before
    // the orchard opens, so the screen already has them when it draws its marks.
    game.player().place_gift = GlobalFunction::nowTime() - 600;
    PlayerManager::addItem(3003, 5, false);
    PlaceManager::_fruitNew.insert(4);
    support::openOrchard(game);
    // Moves the view so that it starts 700 above the shop, which brings the floors with the marks
    // into the picture.
    place().content()->scrollPane().setY(place().shopY() - 700);
    game.stepSeconds(4);
    game.savePicture("place-marks");
}

TEST(PlacePictures, CollectingTheIncome) {
    support::GameDriver game = orchardPlayer({{1, 7200}, {2, 7200}, {3, 7200, 2}});
    support::openOrchard(game);
    // The income opens from the gift on the shop counter, found by its path inside the panel's
    // content.
    game.tap(place().content()->child("m_milk/m_gift"));
    game.stepSeconds(1);
    EXPECT_THAT(support::layoutFaults(DPlaceIncomePanel::NAME), testing::IsEmpty());
    game.savePicture("place-income");
}

// A minute after the first planting, during its lesson: the three hours that the planting gave, said to be a gift.
TEST(PlacePictures, TheFirstIncomeAfterPlanting) {
    support::GameDriver game = orchardPlayer({{1, 60}});
    // Taking the entry out makes the planting lesson count as not done yet.
    game.player().guides.erase(uint8_t(NewGuideManager::Type_Plant));
    // Puts the last collection back by the minute since planting and by the credit as well. With a
    // credit of three hours that is 60 + 10800, or 10860 seconds ago.
    game.player().place_gift = GlobalFunction::nowTime() - 60 - FruitsData::kFirstPlantingCredit;
    support::openOrchard(game);
    PanelMgr::ShowPanel(DPlaceIncomePanel::NAME, true);
    const support::Photographer camera{game};
    camera.photograph("place-income-first", {DPlaceIncomePanel::NAME});
    screen().setNativeResolution({768, 1024});
    camera.photograph("place-income-first-768x1024", {DPlaceIncomePanel::NAME});
    // Sets the screen back to 540 by 960 after the wide picture, as the size belongs to the screen
    // and not to this test's game.
    screen().setNativeResolution({540, 960});
}

TEST(PlacePictures, TheOrchardsBonusesForTheFighter) {
    support::GameDriver game = orchardPlayer({{1, 7200, 5}, {2, 7200, 3}});
    // The bonuses are written straight into the player before the panel opens, so they do not
    // depend on what the plots would give.
    game.player().FruitAtts[100] = 40;
    game.player().FruitAtts[201] = 350;
    support::waitForLobby(game);
    support::openPanel(game, DEquipTeaAttPanel::NAME);
    game.stepSeconds(0.5f);
    game.tap(DEquipTeaAttPanel::NAME, "n0/1/n3");
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::layoutFaults(DEquipTeaAttPanel::NAME), testing::IsEmpty());
    game.savePicture("place-bonuses");
}

TEST(PlacePictures, ThePlantingLesson) {
    support::GameDriver game({}, [](PlayerData& player) {
        support::giveOrchard(player, {{1, -1}});
        // One chapter with six stages of three stars each. The round brackets matter: with braces
        // the vector would hold just the two numbers 6 and 3.
        player.chapterStar = {std::vector<int>(6, 3)};
        // Marks the lessons from 1 to Type_UseBurn_2 as done, then takes the planting one out
        // again, so that of these it alone is left to be triggered.
        for (int guide = 1; guide <= NewGuideManager::Type_UseBurn_2; ++guide) player.guides[uint8_t(guide)] = true;
        player.guides.erase(uint8_t(NewGuideManager::Type_Plant));
    });
    support::waitForLobby(game);
    NewGuideManager::OnTriggerGuide();
    // Each step's picture once the finger has settled on it.
    const auto pictureOfStep = [&](int index, const std::string& picture) {
        const auto pointing = [index] {
            // The panel alone is not enough, since it may still be pointing at the step before;
            // the index has to match too.
            return PanelMgr::IsShow("DGuideNewPanel1") && NewGuideManager::CurGuideIndex == index;
        };
        // A failed assertion returns from this lambda and not from the test, which is why the
        // picture's name is added to the message.
        ASSERT_TRUE(game.stepUntil(pointing, 12)) << picture;
        game.stepSeconds(1);
        game.savePicture(picture);
    };
    pictureOfStep(1, "place-lesson-tab");
    game.tap("DMainPanel", "m_btns/n11");
    pictureOfStep(2, "place-lesson-plot");
    game.tap(place().content()->child("_role/FloorPlant_0/Zombie0"));
    pictureOfStep(3, "place-lesson-card");
    game.tap("DPlaceCardPanel", "m_change");
    // From step 3 the guide gets to step 6 after the one tap on the card; 4 and 5 pass without a
    // tap from here.
    pictureOfStep(6, "place-lesson-gift");
}

TEST(PlacePictures, TheTeaShopLooksLesson) {
    support::GameDriver game = orchardPlayer({{1, 600}, {2, 300}});
    support::openOrchard(game);
    // Started by hand instead of triggered, so this does not depend on which lessons the player
    // has done.
    NewGuideManager::StartGuide(NewGuideManager::Type_Millk_Tea2);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DGuideNewPanel1"); }, 3));
    game.stepSeconds(1);
    game.savePicture("place-lesson-looks-button");
    game.tap(place().content()->child("m_milk/n13"));
    // Checks that the tap moved the lesson on to its second step before the picture is taken.
    ASSERT_TRUE(game.stepUntil([] { return NewGuideManager::CurGuideIndex == 2; }, 3));
    game.stepSeconds(1);
    game.savePicture("place-lesson-looks");
}

}  // namespace
}  // namespace GameWorld
