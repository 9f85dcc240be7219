#include <gmock/gmock.h>

#include "data/player/EquipData.h"
#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "screens/lobby/DMainPanel.h"
#include "support/Screens.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

/// A player well into chapter 1 with a bag of pieces and materials.
class EquipmentPictures : public testing::Test {
protected:
    EquipmentPictures() { support::waitForLobby(game); }

    /// The result screens count their numbers up over 2 s.
    void photograph(const std::string& panel, const std::string& picture, float settle = 1.5f) {
        game.stepSeconds(settle);
        game.savePicture(picture);
        EXPECT_THAT(support::layoutFaults(panel), testing::IsEmpty()) << panel;
    }

    void openEquipmentTab() {
        game.tap(DMainPanel::NAME, "m_btns/n12");
        game.stepSeconds(1);
    }

    void tapMenuEntry(std::string_view panel) {
        auto& menu = support::childOf(DMainPanel::NAME, "SideL/FuncList").as<ui::List>();
        for (int entry = 0; entry < menu.count(); ++entry) {
            const Value& opens = menu.itemAt(entry)._obj;
            if (opens.is<std::string>() && opens.as<std::string>() == panel) game.tap(menu.itemAt(entry));
        }
        game.stepSeconds(1);
    }

    support::GameDriver game{{}, [](PlayerData& player) {
                                 player.comguide = true;
                                 player.level = 6;
                                 player.chapter = 1006;
                                 player.chapterStar = {std::vector<int>{3, 3, 3, 2, 3, 2}};
                                 player.Money = 24'500;
                                 player.Diamonds = 420;
                                 player.item = {{3001, 34}, {3002, 12}, {3003, 8}, {3006, 46}, {4101, 2}, {4001, 3}};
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
};

TEST_F(EquipmentPictures, TheGearTab) {
    openEquipmentTab();
    photograph("EquipmentMainPanel", "equipment-tab");
    game.tap("EquipmentMainPanel", "n32/BagBtn");
    photograph("EquipmentMainPanel", "equipment-bag");
    support::openPanel(game, "RoleAttitudePanel");
    photograph("RoleAttitudePanel", "equipment-attributes");
}

TEST_F(EquipmentPictures, EvolutionAndItsResult) {
    openEquipmentTab();
    game.tap("EquipmentMainPanel", "n32/Btn1");
    photograph("DEquipEvolutionPanel", "equipment-evolution");
    auto& list = support::childOf("DEquipEvolutionPanel", "attrList").as<ui::List>();
    for (int picked = 0, index = 0; picked < 3 && index < list.count(); ++index) {
        if (list.itemAt(index)._key.ref<EquipData>()->id != 101) continue;
        game.tap(list.itemAt(index));
        game.stepSeconds(0.7f);
        ++picked;
    }
    photograph("DEquipEvolutionPanel", "equipment-evolution-chosen");
    PanelMgr::ShowPanel("DEquipSuccesPanel", Params{platform::makeRef<EquipData>(101, 3, false),
                                                    platform::makeRef<EquipData>(102, 3, false)});
    photograph("DEquipSuccesPanel", "equipment-evolved", 2.5f);
    // A pistol that had no skill learns one.
    PanelMgr::ShowPanel("DEquipSuccesPanel", Params{platform::makeRef<EquipData>(102, 6, false),
                                                    platform::makeRef<EquipData>(103, 6, false)});
    photograph("DEquipSuccesPanel", "equipment-evolved-skill", 2.5f);
}

TEST_F(EquipmentPictures, RecyclingAndCombining) {
    PanelMgr::ShowPanel("DEquipRecoverPanel", DataManager::player->equip.front());
    photograph("DEquipRecoverPanel", "equipment-recycle");
    PanelMgr::hide("DEquipRecoverPanel");
    support::openPanel(game, "EquipmentCombiePanel");
    photograph("EquipmentCombiePanel", "equipment-combine");
    PanelMgr::hide("EquipmentCombiePanel");
    PanelMgr::ShowPanel("DCombieSuccessPanel", Params{platform::makeRef<EquipData>(101, 3, false),
                                                      platform::makeRef<EquipData>(102, 3, false)});
    photograph("DCombieSuccessPanel", "equipment-combined");
    PanelMgr::hide("DCombieSuccessPanel");
    support::openPanel(game, "DEquipPanel", PlayerManager::getBodyEquip(0));
    photograph("DEquipPanel", "equipment-host");
}

TEST_F(EquipmentPictures, TheSideMenuAndAChoiceToCombine) {
    DataManager::player->equip.push_back(platform::makeRef<EquipData>(101, 1, false));
    PlayerManager::reestNum();
    openEquipmentTab();
    game.savePicture("equipment-side-menu");
    EXPECT_THAT(support::layoutFaults(support::childOf(DMainPanel::NAME, "SideL")), testing::IsEmpty());
    tapMenuEntry("EquipmentCombiePanel");
    auto& list = support::childOf("EquipmentCombiePanel", "Baglist").as<ui::List>();
    for (int index = 0; index < list.count(); ++index) {
        if (list.itemAt(index)._key.ref<EquipData>()->id == 101) game.tap(list.itemAt(index));
        game.step();
    }
    photograph("EquipmentCombiePanel", "equipment-combine-chosen");
    PanelMgr::hide("EquipmentCombiePanel");
    game.stepSeconds(0.5f);
    tapMenuEntry("DEquipPanel");
    photograph("DEquipPanel", "equipment-host-from-menu");
}

TEST_F(EquipmentPictures, CollectionsAndExchange) {
    game.player()._coll = 2;
    support::openPanel(game, "DCollectPanel");
    photograph("DCollectPanel", "collection-part-waiting");
    PanelMgr::hide("DCollectPanel");
    game.player()._coll1 = 4;
    support::openPanel(game, "DCollectPanel1");
    photograph("DCollectPanel1", "collection-complete");
    PanelMgr::hide("DCollectPanel1");
    game.player()._exchange[1][6] = 10;
    support::openPanel(game, "DExchangePanel");
    photograph("DExchangePanel", "exchange");
    support::openPanel(game, "DExchangeItemPanel", 1001);
    photograph("DExchangeItemPanel", "exchange-offer");
}

}  // namespace
}  // namespace GameWorld
