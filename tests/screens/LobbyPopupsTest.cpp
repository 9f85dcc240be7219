#include <gmock/gmock.h>

#include "data/player/AwardRows.h"
#include "fight/weapons/GunManager.h"
#include "platform/ui/Ui.h"
#include "screens/progression/DItemGetPanel1.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/Panels.h"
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

}  // namespace
}  // namespace GameWorld
