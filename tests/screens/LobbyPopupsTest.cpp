#include <algorithm>
#include <cctype>

#include <gmock/gmock.h>

#include "data/player/AwardRows.h"
#include "data/player/Ids.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DItemGetPanel1.h"
#include "support/Screens.h"
#include "support/game/ChapterScreens.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"
#include "support/game/Player.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::FightStart;

struct Popup {
    const char* name;
    Value param;
};

// Popups of the lobby left open, one over the other, when a fight is entered: a stage's rewards, as a special stage's
// multiplied win leaves them, the settings, an item's tip and the chapters' star boxes. None is seen in the fight, and
// a finger where they stood holds the trigger.
TEST(LobbyPopups, NoneOutlivesTheLobbyNorTakesTheFightsTouches) {
    FightStart fight;
    DItemGetPanel1::startIndex = 1;
    const Popup popups[] = {{"DItemGetPanel1", AwardRows{{}, {0, 1, 600}}},
                            {"DSettingMainPanel", true},
                            {"DItemTipPanel1", int16_t{1}},
                            {"DChapterRewardPanel", 1}};
    support::openPanel(fight, popups[0].name, popups[0].param);
    fight.stepSeconds(1);
    const Vec2 great = support::touchPointOf(support::childOf("DItemGetPanel1", "m_close2"));
    for (const Popup& popup : popups) support::openPanel(fight, popup.name, popup.param);

    ASSERT_TRUE(fight.enterStage(1));
    fight.stepSeconds(1);
    for (const Popup& popup : popups) {
        EXPECT_FALSE(PanelMgr::GetPanel(popup.name)->isOnStage()) << popup.name;
    }
    GunManager& gun = GunManager::Instance();
    for (const Vec2& point : {great, screen().size() * 0.5f}) {
        fight.press(point);
        EXPECT_TRUE(gun.IsTouchDown) << point.x << " " << point.y;
        fight.release();
    }
    fight.savePicture("lobby_popups_left_for_a_fight");
}

// A new player multiplies stage 1-2's prize by a video: its rewards stay open in front of the lobby, the guide waits
// for them to be closed and then leads on into stage 1-3. They do not follow into its fight.
TEST(LobbyPopups, TheMultipliedPrizeOfStageTwoStaysInTheLobby) {
    FightStart game(FightStart::Newcomer{});
    support::Player player(game);
    ASSERT_NO_THROW(player.readTheStory());
    ASSERT_TRUE(player.playStage()) << player.lastActions();
    ASSERT_TRUE(player.enterStage(stageKey(1, 2))) << player.lastActions();
    const auto multiplyShown = [] {
        const Handle<BasePanel> victory = PanelMgr::GetPanel("DFightSuccessPanel1");
        return victory && PanelMgr::IsShow("DFightSuccessPanel1") &&
               support::childOf("DFightSuccessPanel1", "n52").as<ui::Button>().isEnabled();
    };
    ASSERT_TRUE(game.playUntil(multiplyShown, 300)) << player.lastActions();
    // The stage brings level 2, which is told over the victory first.
    ASSERT_TRUE(support::waitForPanel(game, "DFightLevelUpPanel"));
    game.tap("DFightLevelUpPanel", "m_close2");
    game.stepSeconds(0.5f);
    game.tap("DFightSuccessPanel1", "n52");
    // The house advert stands in for the video here: its close pays once its count is down.
    const auto advertWatched = [&] {
        if (PanelMgr::IsShow("DMainAdPanel") && PanelMgr::GetPanel("DMainAdPanel")->isReady()) {
            const std::string close = support::childOf("DMainAdPanel", "n6/title").text();
            if (std::ranges::none_of(close, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
                game.tap("DMainAdPanel", "n6");
            }
        }
        return PanelMgr::IsShow("DItemGetPanel1");
    };
    ASSERT_TRUE(game.stepUntil(advertWatched, 60)) << player.whatIsShown();
    ASSERT_TRUE(game.stepUntil([] { return !FightManager::isFighting && FightStart::isLobbySettled(); }, 60));
    EXPECT_TRUE(PanelMgr::IsShow("DItemGetPanel1")) << "the prize is still open in the lobby";
    // The blueprint's part comes first, over the prize.
    ASSERT_TRUE(support::waitForPanel(game, "DCollectPanel"));
    game.stepSeconds(2);
    game.tap("DCollectPanel", "btn_JH");
    game.stepSeconds(1);
    game.tap("DCollectPanel", "m_close2");
    game.stepSeconds(3);
    // The prize stays in front of the lobby that came after it, and the guide waits for it.
    ASSERT_TRUE(PanelMgr::IsShow("DItemGetPanel1"));
    EXPECT_FALSE(support::Player::fingerTip()) << "the finger points through the prize";
    game.savePicture("lobby_popups_stage_two_prize");
    screen().setNativeResolution({768, 1024});
    game.stepSeconds(1);
    EXPECT_FALSE(support::Player::fingerTip());
    game.savePicture("lobby_popups_stage_two_prize-768x1024");
    ASSERT_NO_THROW(game.tap("DItemGetPanel1", "m_close2")) << "its button is behind the lobby";
    ASSERT_TRUE(game.stepUntil([] { return support::Player::fingerTip().has_value(); }, 5));

    ASSERT_TRUE(player.enterStage(stageKey(1, 3))) << player.lastActions();
    ASSERT_TRUE(game.stepUntil(FightStart::isInPlay, 60));
    EXPECT_FALSE(PanelMgr::GetPanel("DItemGetPanel1")->isOnStage()) << "and not over the fight";
    game.savePicture("lobby_popups_stage_three");
}

}  // namespace
}  // namespace GameWorld
