#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/ShopCfg.h"
#include "data/player/PlayerManager.h"
#include "frame/scenes/GameWorld.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DMainPanel.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr const char* kGifts = "DBusinessBuyGiftPanel";
constexpr const char* kFirst = "DBusinessFirstChargePanel";
constexpr int kSunday = 7;

bool shows(const char* panel) {
    const Handle<BasePanel> screen = PanelMgr::GetPanel(panel);
    return screen && screen->isShowing() && screen->isReady();
}

/// A returning player on a Sunday, in the shop tab, whose left side menu holds the first pack and the gifts.
class ShopPacks : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.stepUntil([] { return shows("DMainTopPanel") && shows(DMainPanel::NAME); }, 10));
        GameWorld::Instance().destroyLoading();
        PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kShopTab});
        game.stepSeconds(1);
    }
    void openFromTheMenu(int entry, const char* panel) {
        game.tap(DMainPanel::NAME, "SideL/FuncList/" + std::to_string(entry));
        ASSERT_TRUE(game.stepUntil([panel] { return shows(panel); }, 3));
        game.stepSeconds(0.5f);
    }
    static const ShopCfg::C_s_immbuy_gift& sundayPack() {
        return GlobalConfigManager::ShopCfg()->immbuy->gift[kSunday][1];
    }

    support::GameDriver game{{.clock = {2024, 5, 19, 9, 0, 0}}, [](PlayerData& player) { player.comguide = true; }};
    PlayerData& player = game.player();
};

TEST_F(ShopPacks, OnASundayTheGiftsShowSundaysPackAndATapGrantsIt) {
    openFromTheMenu(1, kGifts);
    const ShopCfg::C_s_immbuy_gift& pack = sundayPack();
    const auto texts = support::visibleTexts(kGifts);
    EXPECT_THAT(texts, testing::Contains(std::string(GlobalConfigManager::getContent(pack.n))));
    EXPECT_THAT(texts, testing::Contains(testing::StartsWith("New packs in 14h")));
    EXPECT_EQ(support::childOf(kGifts, "n38").as<ui::List>().count(), 3) << "two headers and the day's one pack";

    const int16_t prize = static_cast<int16_t>(pack.award[2][1]);
    const int count = pack.award[2][2];
    game.tap(kGifts, "n38/2/n10/1");
    EXPECT_TRUE(game.stepUntil([] { return shows("DItemTipPanel1"); }, 2))
        << "a tap on what the pack holds tells of it";
    EXPECT_EQ(PlayerManager::getItemNum(prize), 0) << "and takes nothing";
    PanelMgr::hide("DItemTipPanel1");
    game.step();

    const int gold = player.Money;
    game.tap(kGifts, "n38/2");
    game.stepSeconds(0.5f);
    EXPECT_EQ(PlayerManager::getItemNum(prize), count);
    EXPECT_EQ(player.Money, gold + pack.award[1][2]);
}

TEST_F(ShopPacks, TheFirstPackShowsWhatItGivesAndLeadsToTheFight) {
    openFromTheMenu(0, kFirst);
    const IntRows& first = GlobalConfigManager::ShopCfg()->first;
    EXPECT_EQ(support::childOf(kFirst, "rewardlist").as<ui::List>().count(), first.rowCount());
    EXPECT_EQ(support::childOf(kFirst, "m_ok/title").text(),
              std::string(GlobalConfigManager::getContent("DBusinessFirstChargePanel_1")));
    EXPECT_THAT(support::layoutFaults(kFirst), testing::IsEmpty());

    game.tap(kFirst, "m_ok");
    ASSERT_TRUE(game.stepUntil([] { return !shows(kFirst); }, 2));
    game.stepSeconds(1);
    EXPECT_EQ(PanelMgr::GetPanel<DMainPanel>()->m_curTabIndex, DMainPanel::kFightTab);

    player.isFirst = true;
    PanelMgr::ShowPanel(DMainPanel::NAME, int{DMainPanel::kShopTab});
    game.stepSeconds(1);
    openFromTheMenu(0, kFirst);
    EXPECT_EQ(support::childOf(kFirst, "m_ok/title").text(),
              std::string(GlobalConfigManager::getContent("DBusinessFirstChargePanel_2")));
}

}  // namespace
}  // namespace GameWorld
