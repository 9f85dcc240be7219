/*
 * Photographs the equipment, collection and exchange screens for one prepared player. The fixture
 * fills in the player, waits for the lobby and owns the camera; each test then reaches its screens
 * by tapping through the lobby or by opening panels directly with parameters. Tests write to the
 * player's data before they open the panel that is to show it. Panels stack up, so a test hides
 * the upper ones before it goes on to what lies beneath.
 */
#include <gmock/gmock.h>

#include "data/player/EquipData.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "platform/host/Screen.h"
#include "screens/lobby/DMainPanel.h"
#include "support/Screens.h"
#include "support/game/Gallery.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

/// A player well into chapter 1 with a bag of pieces and materials.
class EquipmentPictures : public testing::Test {
protected:
    // The body runs after both members below are built, so each test starts with the lobby already
    // up.
    EquipmentPictures() { support::waitForLobby(game); }

    // Needs the lobby panel to be showing, as the tap is looked up by its path inside that panel.
    // The second of waiting lets the tab come in before a test taps anything on it.
    void openEquipmentTab() {
        game.tap(DMainPanel::NAME, "m_btns/n12");
        game.stepSeconds(1);
    }

    // Finds the entry by the panel name it carries instead of by its position, so the tests don't
    // depend on the order of the menu. If no entry carries the name, nothing is tapped and only
    // the second passes.
    void tapMenuEntry(std::string_view panel) {
        auto& menu = support::childOf(DMainPanel::NAME, "SideL/FuncList").as<ui::List>();
        for (int entry = 0; entry < menu.count(); ++entry) {
            const Value& opens = menu.itemAt(entry)._obj;
            // The type is checked before the value is read, because an entry need not carry a
            // string.
            if (opens.is<std::string>() && opens.as<std::string>() == panel) game.tap(menu.itemAt(entry));
        }
        game.stepSeconds(1);
    }

    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.level = 6;
                                 player.chapter = stageKey(1, 6);
                                 // Six star counts for chapter 1 go with the progress of stage 1-6
                                 // above; change the two together.
                                 player.chapterStar = {std::vector<int>{3, 3, 3, 2, 3, 2}};
                                 player.Money = 24'500;
                                 player.Diamonds = 420;
                                 player.item = {{3001, 34}, {3002, 12}, {3003, 8}, {3006, 46}, {4101, 2}, {4001, 3}};
                                 // A list of pairs and not a map, because ids repeat: 101 comes in
                                 // at level 3 and again at level 1, as two separate pieces.
                                 for (const auto& [id, level] : std::vector<std::pair<int16_t, int>>{{101, 3},
                                                                                                     {101, 1},
                                                                                                     {102, 2},
                                                                                                     {1201, 1},
                                                                                                     {1301, 2},
                                                                                                     {1401, 1},
                                                                                                     {203, 1},
                                                                                                     {302, 4},
                                                                                                     {1511, 1},
                                                                                                     {1102, 2},
                                                                                                     {201, 1}}) {
                                     player.equip.push_back(platform::makeRef<EquipData>(id, level, false));
                                 }
                             }};
    // Declared after the game because it is built from it, and members are built in the order of
    // their declaration.
    support::Photographer camera{game, {.settle = 1.5f}};
};

TEST_F(EquipmentPictures, TheGearTab) {
    openEquipmentTab();
    camera.photograph("equipment-tab", {"EquipmentMainPanel"});
    game.tap("EquipmentMainPanel", "n32/BagBtn");
    camera.photograph("equipment-bag", {"EquipmentMainPanel"});
    support::openPanel(game, "RoleAttitudePanel");
    camera.photograph("equipment-attributes", {"RoleAttitudePanel"});
}

TEST_F(EquipmentPictures, EvolutionAndItsResult) {
    openEquipmentTab();
    game.tap("EquipmentMainPanel", "n32/Btn1");
    camera.photograph("equipment-evolution", {"DEquipEvolutionPanel"});
    auto& list = support::childOf("DEquipEvolutionPanel", "attrList").as<ui::List>();
    // Two counters run here: index moves over every cell, while picked grows only when a cell was
    // tapped. With matches at cells 0, 2 and 5 the loop ends after cell 5; with fewer than three
    // matches it ends with the list.
    for (int picked = 0, index = 0; picked < 3 && index < list.count(); ++index) {
        if (list.itemAt(index)._key.ref<EquipData>()->id != 101) continue;
        game.tap(list.itemAt(index));
        // Each choice gets 0.7 s before the next cell is looked at, so the screen can react to it.
        game.stepSeconds(0.7f);
        ++picked;
    }
    camera.photograph("equipment-evolution-chosen", {"DEquipEvolutionPanel"});
    // The result screen counts its numbers up over 2 s.
    PanelMgr::ShowPanel("DEquipSuccesPanel", Params{platform::makeRef<EquipData>(101, 3, false),
                                                    platform::makeRef<EquipData>(102, 3, false)});
    // The longer wait outlasts the 2 s count; the fixture's usual 1.5 s would catch the numbers on
    // their way up.
    camera.photograph("equipment-evolved", {"DEquipSuccesPanel"}, 2.5f);
    // A pistol that had no skill learns one.
    PanelMgr::ShowPanel("DEquipSuccesPanel", Params{platform::makeRef<EquipData>(102, 6, false),
                                                    platform::makeRef<EquipData>(103, 6, false)});
    camera.photograph("equipment-evolved-skill", {"DEquipSuccesPanel"}, 2.5f);
}

TEST_F(EquipmentPictures, RecyclingAndCombining) {
    // The panel is given a piece the player really owns. The fixture has filled the bag, so
    // front() has an element to return.
    PanelMgr::ShowPanel("DEquipRecoverPanel", DataManager::player->equip.front());
    camera.photograph("equipment-recycle", {"DEquipRecoverPanel"});
    PanelMgr::hide("DEquipRecoverPanel");
    support::openPanel(game, "EquipmentCombiePanel");
    camera.photograph("equipment-combine", {"EquipmentCombiePanel"});
    PanelMgr::hide("EquipmentCombiePanel");
    // The result screen gets a piece before and a piece after, both made for this call, so nothing
    // in the bag has to be used up to show it.
    PanelMgr::ShowPanel("DCombieSuccessPanel", Params{platform::makeRef<EquipData>(101, 3, false),
                                                      platform::makeRef<EquipData>(102, 3, false)});
    camera.photograph("equipment-combined", {"DCombieSuccessPanel"});
    PanelMgr::hide("DCombieSuccessPanel");
    support::openPanel(game, "DEquipPanel", PlayerManager::getBodyEquip(0));
    camera.photograph("equipment-host", {"DEquipPanel"});
}

TEST_F(EquipmentPictures, TheSideMenuAndAChoiceToCombine) {
    // The fixture's bag holds two pieces with id 101, at levels 3 and 1; this one makes three. It
    // goes in before the tab opens, so the screens are built with it.
    DataManager::player->equip.push_back(platform::makeRef<EquipData>(101, 1, false));
    PlayerManager::reestNum();
    openEquipmentTab();
    game.savePicture("equipment-side-menu");
    EXPECT_THAT(support::layoutFaults(support::childOf(DMainPanel::NAME, "SideL")), testing::IsEmpty());
    tapMenuEntry("EquipmentCombiePanel");
    auto& list = support::childOf("EquipmentCombiePanel", "Baglist").as<ui::List>();
    // Unlike the choice for evolution, this loop has no limit: each cell with id 101 is tapped.
    // The count is read again on every pass, and a frame runs after every cell, tapped or not.
    for (int index = 0; index < list.count(); ++index) {
        if (list.itemAt(index)._key.ref<EquipData>()->id == 101) game.tap(list.itemAt(index));
        game.step();
    }
    camera.photograph("equipment-combine-chosen", {"EquipmentCombiePanel"});
    PanelMgr::hide("EquipmentCombiePanel");
    // The panel just hidden gets half a second to go before the menu behind it is tapped.
    game.stepSeconds(0.5f);
    tapMenuEntry("DEquipPanel");
    camera.photograph("equipment-host-from-menu", {"DEquipPanel"});
}

TEST_F(EquipmentPictures, CollectionsAndExchange) {
    game.player()._coll = 2;
    support::openPanel(game, "DCollectPanel");
    camera.photograph("collection-part-waiting", {"DCollectPanel"});
    // A stage won can bring a plot and a part at once: the plot's news then lies over the blueprint.
    support::openPanel(game, "DPlaceActivePanel", int{PlaceManager::NewPlotNotice + 1});
    camera.photograph("collection-under-a-new-plot", {"DPlaceActivePanel"});
    PanelMgr::hide("DPlaceActivePanel");
    PanelMgr::hide("DCollectPanel");
    game.player()._coll1 = 4;
    support::openPanel(game, "DCollectPanel1");
    camera.photograph("collection-complete", {"DCollectPanel1"});
    PanelMgr::hide("DCollectPanel1");
    // The rifle's blueprint is whole as 1-5's first win has paid a rifle already: it says this is a second one.
    game.player()._coll = 4;
    support::openPanel(game, "DCollectPanel");
    camera.photograph("collection-rifle-complete", {"DCollectPanel"});
    // The panel stays open while the window changes shape, so this picture shows the same state
    // laid out again. The usual shape is set back before the next panel is opened.
    screen().setNativeResolution({768, 1024});
    camera.photograph("collection-rifle-complete-768x1024", {"DCollectPanel"});
    screen().setNativeResolution({540, 960});
    PanelMgr::hide("DCollectPanel");
    game.player()._exchange[1][6] = 10;
    support::openPanel(game, "DExchangePanel");
    camera.photograph("exchange", {"DExchangePanel"});
    support::openPanel(game, "DExchangeItemPanel", 1001);
    camera.photograph("exchange-offer", {"DExchangeItemPanel"});
}

}  // namespace
}  // namespace GameWorld
