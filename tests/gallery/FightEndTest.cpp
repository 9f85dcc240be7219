#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/TacticalCfg.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/DataManager.h"
#include "platform/host/Screen.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Gallery.h"
#include "support/game/Panels.h"
#include "support/game/Promises.h"
#include "ui/BasePanel.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld {
namespace {

/// After the picture at the first shape, the same at the two others, resized as a window is.
void photographTheOtherShapes(support::Driver& driver, const std::string& picture, const std::string& panel) {
    const support::Photographer camera{driver};
    for (const platform::PixelSize shape : {platform::PixelSize{540, 1170}, {768, 1024}}) {
        screen().setNativeResolution(shape);
        camera.photograph(fmt::format("{}-{}x{}", picture, shape.width, shape.height), {panel});
    }
    screen().setNativeResolution({540, 960});
}

/// The screens that end a fight, over the fight, which reads as stage 1-1.
class FightEndPictures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.enterStage(1));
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

    void open(const std::string& panel, const platform::Value& param, const std::string& picture,
              std::optional<float> seconds = {}) {
        support::openPanel(game, panel, param);
        camera.photograph(picture, {panel}, seconds);
    }

    // A veteran, so that no story of a first start covers the screens.
    support::FightStart game;
    support::Photographer camera{game, {.settle = 2.5f}};
};

TEST_F(FightEndPictures, SpecialVictory) {
    FightManager::CurLevel = 2;
    open("DFightSuccessPanel1", true, "fight-victory-special");
    photographTheOtherShapes(game, "fight-victory-special", "DFightSuccessPanel1");
}

TEST_F(FightEndPictures, Defeat) {
    open("DFightDefeatPanel", true, "fight-defeat");
    photographTheOtherShapes(game, "fight-defeat", "DFightDefeatPanel");
}

// Knocked out in the first max wave with nothing picked up: no wave won, no farmer saved, nothing kept.
TEST_F(FightEndPictures, DefeatKeepingNothing) {
    FightManager::setCurMaxWave(1);
    DataManager::fight->dropItem.clear();
    DataManager::fight->TotalMoney = 0;
    open("DFightDefeatPanel", true, "fight-defeat-empty");
    photographTheOtherShapes(game, "fight-defeat-empty", "DFightDefeatPanel");
}

TEST_F(FightEndPictures, DropResult) {
    open("DFightResultPanel", true, "fight-drops");
}

// The popup names the level that the fight's pay has just reached, as the victory screen calls it up.
TEST_F(FightEndPictures, LevelUp) {
    constexpr int kLevelBefore = 6;
    game.player().level = kLevelBefore;
    game.player().exp = 0;
    FightManager::TempLevel = kLevelBefore;
    PlayerManager::addExp(FightManager::getPlayer_exp2(kLevelBefore));
    ASSERT_EQ(game.player().level, kLevelBefore + 1);
    open("DFightLevelUpPanel", true, "fight-level-up", 1.5f);
    EXPECT_THAT(support::visibleTexts("DFightLevelUpPanel"), testing::Contains(std::to_string(kLevelBefore + 1)));
    photographTheOtherShapes(game, "fight-level-up", "DFightLevelUpPanel");
}

/// The screens between waves, over a running fight of stage 2-1, where the game shows them.
class FightBreakPictures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fight.enterStage(1, 3));
        fight.stepSeconds(2);
        DataManager::fight->Money2 = 45;
        DataManager::fight->hp = DataManager::fight->hp * 3 / 5;
        FightManager::LevelCfg->talent2 = 1;
    }

    void open(const std::string& panel, const platform::Value& param, const std::string& picture,
              std::optional<float> seconds = {}) {
        PanelMgr::ShowPanel(panel, param);
        camera.photograph(picture, {panel}, seconds);
    }

    support::FightStart fight;
    support::Photographer camera{fight, {.settle = 2.5f}};
};

TEST_F(FightBreakPictures, Shop) {
    // As the shop car's arrival does: the top bar comes up over the shop with only its level bar.
    UI::Panel::NotificationIDsMgr::send(UI::Panel::NotificationIDs::ID_TopBubbles, true);
    open("DFightShopPanel", true, "fight-shop");
    photographTheOtherShapes(fight, "fight-shop", "DFightShopPanel");
}

TEST_F(FightBreakPictures, PickSeveral) {
    auto& libraries = const_cast<CfgList<FightCfg::C_f_talent_lib>&>(GlobalConfigManager::FightCfg2()->talent_lib);
    FightCfg::C_f_talent_lib library = libraries[FightManager::LevelCfg->talent];
    library.select = 2;
    libraries.edit().push_back(library);
    FightManager::LevelCfg->talent = libraries.size() - 1;
    DataManager::fight->Money2 = 100;
    UI::Panel::NotificationIDsMgr::send(UI::Panel::NotificationIDs::ID_TopBubbles, true);
    PanelMgr::ShowPanel("DFightShopPanel1", true);
    fight.stepSeconds(2.5f);
    fight.tap("DFightShopPanel1", "m_list/1");
    fight.stepSeconds(1.5f);
    fight.savePicture("fight-shop-pick-several");
    EXPECT_THAT(support::layoutFaults("DFightShopPanel1"), testing::IsEmpty());
    // The ticked cell covers its own texts on purpose, so these shapes are only looked at.
    for (const platform::PixelSize shape : {platform::PixelSize{540, 1170}, {768, 1024}}) {
        screen().setNativeResolution(shape);
        fight.stepSeconds(0.5f);
        fight.savePicture(fmt::format("fight-shop-pick-several-{}x{}", shape.width, shape.height));
    }
    screen().setNativeResolution({540, 960});
}

TEST_F(FightBreakPictures, InFightLevelUp) {
    open("DLevelUpPanel", true, "fight-skill-level-up", 1);
}

TEST_F(FightBreakPictures, ExtraLife) {
    open("DFightCountDownPanel", {}, "fight-extra-life", 0.9f);
}

TEST_F(FightBreakPictures, Pause) {
    // With the boosts picked up so far.
    DataManager::fight->talent = {{1, 2}, {2, 1}, {30, 1}};
    open("DFightPausePanel", true, "fight-pause", 1);
}

TEST_F(FightBreakPictures, TreasureBox) {
    fight.player().chapter = stageKey(1, 10);
    ChapterManager::setBoxLib(1);
    open("DFightBoxPanel", true, "fight-box", 3);
}

TEST_F(FightBreakPictures, Supply) {
    open("DFightSupplyPanel", int16_t{5006}, "fight-supply", 1);
}

TEST_F(FightBreakPictures, NewGadget) {
    open("DFightNewfunctionPanel", &GlobalConfigManager::TacticalCfg()->cfg[1], "fight-new-gadget", 1);
}

TEST_F(FightBreakPictures, ShopkeepersGreeting) {
    open("DFightShoptalkPanel", true, "fight-shop-greeting", 1);
}

TEST_F(FightBreakPictures, SingleOffer) {
    open("DFightShopBuyPanel", 0, "fight-shop-offer", 1);
}

TEST_F(FightBreakPictures, AirdropInTheOrchard) {
    open("DFightKongTouPanel", true, "fight-airdrop-orchard", 1);
    photographTheOtherShapes(fight, "fight-airdrop-orchard", "DFightKongTouPanel");
}

TEST_F(FightBreakPictures, ReviveInTheOrchard) {
    open("DFightRelivePanel", true, "fight-revive-orchard", 1.2f);
}

TEST(FightWonPicture, AfterAWholeStage) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    ASSERT_TRUE(fight.playUntil([] { return PanelMgr::IsShow("DFightSuccessPanel"); }, 300));
    fight.stepSeconds(2.5f);
    if (PanelMgr::IsShow("DFightLevelUpPanel")) {
        fight.savePicture("fight-level-up-orchard");
        fight.tap("DFightLevelUpPanel", "m_close2");
        fight.stepSeconds(0.5f);
    }
    fight.savePicture("fight-victory-orchard");
    EXPECT_THAT(support::layoutFaults("DFightSuccessPanel"), testing::IsEmpty());
}

// The stars that a played fight awards, with its goals ticked as they were met: aimed at the heads, every goal.
TEST(FightWonPicture, EveryGoalMet) {
    support::FightStart fight;
    fight.aimsForTheHead = true;
    ASSERT_TRUE(fight.enterStage(1));
    ASSERT_TRUE(fight.playUntil([] { return PanelMgr::IsShow("DFightSuccessPanel"); }, 300));
    fight.stepSeconds(2.5f);
    if (PanelMgr::IsShow("DFightLevelUpPanel")) {
        fight.tap("DFightLevelUpPanel", "m_close2");
        fight.stepSeconds(0.5f);
    }
    EXPECT_THAT(support::starFaults(stageKey(support::kPlainChapter, 1), FightManager::CurStar), testing::IsEmpty());
    fight.savePicture("fight-victory");
    EXPECT_THAT(support::layoutFaults("DFightSuccessPanel"), testing::IsEmpty());
    photographTheOtherShapes(fight, "fight-victory", "DFightSuccessPanel");
}

}  // namespace
}  // namespace GameWorld
