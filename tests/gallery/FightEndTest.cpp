#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "data/player/Ids.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "support/Screens.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

/// The screens that end a fight and those between its waves, over a finished fight of stage 1-1.
class FightEndPictures : public testing::Test {
protected:
    void SetUp() override {
        FightManager::CurChapter = 1;
        FightManager::CurLevel = 1;
        FightManager::setCurMaxWave(4);
        DataManager::fight = makeRef<FightData>();
        DataManager::fight->dropItem = {{ItemId::Gold, 80}, {3001, 3}, {5001, 2}};
        DataManager::fight->TotalMoney = 420;
        DataManager::fight->talent = {{1, 2}, {2, 1}, {30, 1}};
        FightManager::TempLevel = game.player().level;
        FightManager::TempExp = 0;
        FightManager::CurStar = 2;
        game.player().exp = 12;
    }

    void photograph(const std::string& panel, const platform::Value& param, const std::string& picture,
                    float seconds = 2.5f) {
        support::openPanel(game, panel, param);
        game.stepSeconds(seconds);
        game.savePicture(picture);
        EXPECT_THAT(support::layoutFaults(panel), testing::IsEmpty());
    }

    support::GameDriver game;
};

TEST_F(FightEndPictures, Victory) {
    photograph("DFightSuccessPanel", true, "fight-victory");
}

TEST_F(FightEndPictures, SpecialVictory) {
    FightManager::CurLevel = 2;
    photograph("DFightSuccessPanel1", true, "fight-victory-special");
}

TEST_F(FightEndPictures, Defeat) {
    photograph("DFightDefeatPanel", true, "fight-defeat");
}

TEST_F(FightEndPictures, DropResult) {
    photograph("DFightResultPanel", true, "fight-drops");
}

TEST_F(FightEndPictures, LevelUp) {
    photograph("DFightLevelUpPanel", true, "fight-level-up", 1.5f);
}

TEST_F(FightEndPictures, InFightLevelUp) {
    photograph("DLevelUpPanel", true, "fight-skill-level-up", 1);
}

TEST_F(FightEndPictures, Revive) {
    photograph("DFightRelivePanel", true, "fight-revive", 1.2f);
}

TEST_F(FightEndPictures, ExtraLife) {
    photograph("DFightCountDownPanel", {}, "fight-extra-life", 0.9f);
}

TEST_F(FightEndPictures, Pause) {
    photograph("DFightPausePanel", true, "fight-pause", 1);
}

TEST_F(FightEndPictures, TreasureBox) {
    game.player().chapter = 1010;
    ChapterManager::setBoxLib(1);
    photograph("DFightBoxPanel", true, "fight-box", 3);
}

TEST_F(FightEndPictures, Airdrop) {
    photograph("DFightKongTouPanel", true, "fight-airdrop", 1);
}

TEST_F(FightEndPictures, Supply) {
    photograph("DFightSupplyPanel", int16_t{5006}, "fight-supply", 1);
}

TEST_F(FightEndPictures, NewGadget) {
    photograph("DFightNewfunctionPanel", &GlobalConfigManager::TacticalCfg()->cfg[1], "fight-new-gadget", 1);
}

TEST_F(FightEndPictures, ShopkeepersGreeting) {
    photograph("DFightShoptalkPanel", true, "fight-shop-greeting", 1);
}

TEST_F(FightEndPictures, SingleOffer) {
    DataManager::fight->Money2 = 40;
    photograph("DFightShopBuyPanel", 0, "fight-shop-offer", 1);
}

}  // namespace
}  // namespace GameWorld
