// A lesson of the fight whose finger is up when the fight's level-up choice opens over the whole screen: the finger
// goes while the choice is open, and comes back on its button once the choice is closed.
#include <gmock/gmock.h>

#include "data/player/PlayerData.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/NewGuideManager.h"
#include "platform/ui/Ui.h"
#include "support/game/FightStart.h"
#include "support/game/Player.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;
using support::Player;

constexpr const char* kLevelUp = "DLevelUpPanel";

/// A rifle in the second gun slot, so that the fight shows its gun switch.
void wearSecondGun(PlayerData& player) {
    auto rifle = makeRef<EquipData>(201, 1);
    rifle->isBody = true;
    player.BodyEquip[50] = rifle;
}

/// The window whose content a finger at the guide's tip would press, or none.
std::string pressedAtTheTip() {
    const auto tip = Player::fingerTip();
    if (!tip) return {};
    const Handle<ui::Object> hit = ui::root().objectAt(ui::root().pointFromScreen(*tip));
    if (hit && ui::root().isModalShade(*hit)) return "the shade";
    for (const ui::Object* on = hit.get(); on; on = on->parent().get()) {
        if (const auto* window = dynamic_cast<const ui::Window*>(on)) return window->name();
    }
    return {};
}

TEST(LevelUpLesson, TheGunSwitchsFingerGoesWhileTheLevelUpChoiceIsOpen) {
    support::FightStart fight({}, &wearSecondGun);
    ASSERT_TRUE(fight.enterStage(2));
    Guide::StartGuide(Guide::Type_Change_Gun2_2);
    ASSERT_TRUE(fight.stepUntil([] { return Player::fingerTip().has_value(); }, 3)) << "the lesson never pointed";
    fight.stepSeconds(1);
    const platform::Vec2 pointed = *Player::fingerTip();
    ASSERT_EQ(pressedAtTheTip(), "DFightPanel");

    // A kill that lifts the fight's level while the finger is up: the choice opens a second later.
    ASSERT_TRUE(TalentManager::addExp(1000)) << "the fight's level did not rise";
    ASSERT_TRUE(fight.stepUntil([] { return PanelMgr::IsShow(kLevelUp); }, 3));
    fight.stepSeconds(0.5f);
    fight.savePicture("lesson_20_under_the_level_up_choice");
    for (int frame = 0; frame < 60; ++frame) {
        fight.step();
        ASSERT_THAT(pressedAtTheTip(), testing::AnyOf("", "DFightPanel"))
            << "the finger points through the level-up choice";
    }

    fight.tap(kLevelUp, "m_close2");
    ASSERT_TRUE(fight.stepUntil([] { return !PanelMgr::IsShow(kLevelUp); }, 3)) << "the choice did not close";
    ASSERT_EQ(Guide::CurGuideType, Guide::Type_Change_Gun2_2) << "the lesson did not wait";
    EXPECT_TRUE(fight.stepUntil([&] { return Player::fingerTip() && distance(*Player::fingerTip(), pointed) < 2; }, 3))
        << "the finger did not come back to the gun switch";
    fight.savePicture("lesson_20_back_after_the_level_up_choice");
}

}  // namespace
}  // namespace GameWorld
