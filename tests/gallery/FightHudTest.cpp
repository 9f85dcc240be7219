#include <gmock/gmock.h>

#include "fight/run/FightData.h"
#include "meta/DataManager.h"
#include "platform/ui/Ui.h"
#include "support/Screens.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

class FightHud : public testing::Test {
protected:
    FightHud() {
        DataManager::fight = makeRef<FightData>();
        // Only the fight's screens, over the world.
        for (const Handle<ui::Window>& window : ui::root().windows()) window->hide();
    }

    void photograph(const std::string& panel, const Value& param, const std::string& picture) {
        support::openPanel(game, panel, param);
        game.stepSeconds(1.2f);
        game.savePicture(picture);
        EXPECT_THAT(support::layoutFaults(panel), testing::IsEmpty());
        PanelMgr::hide(panel);
    }

    support::GameDriver game;
};

TEST_F(FightHud, TheBottomControls) {
    photograph("DFightPanel", Value(), "fight-hud");
}

TEST_F(FightHud, Overlays) {
    photograph("DFightBuff", std::vector<int>{1001, 1002, 1030, 2017}, "fight-buffs");
    photograph("DFightGuidePanel", true, "fight-tap-guide");
    photograph("DFightWarnPanel", true, "fight-wave-warning");
    photograph("DTempSkillCombTip", 4, "fight-combo-tip");
    photograph("DBossPanel", 5000, "fight-capture");
    photograph("DTipTop2", true, "fight-deploy-tip");
}

}  // namespace
}  // namespace GameWorld
