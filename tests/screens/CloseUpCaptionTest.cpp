/*
 * Checks that a monster's close-up caption holds its close button back until the animation and the
 * reading time are over, and that hiding the caption early still ends the close-up. One test opens
 * the panel directly with a row set in CloseUpManager::closecfg; the other lets
 * CloseUpManager::Closer bring it up in a loaded level. Both closecfg and isRun are static, so the
 * first test clears the pointer and the second waits for isRun to fall.
 */
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DCloseUpPanel.h"
#include "support/game/GameDriver.h"
#include "support/game/Panels.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kBrute = 2079;
constexpr int kBossEntry = 2125;

const MonsterCfg::C_m_cfg* brute() {
    return &GlobalConfigManager::MonsterCfg2()->cfg[kBrute];
}

ui::Object& closeButton() {
    return PanelMgr::GetPanel<DCloseUpPanel>()->child("m_close2");
}

TEST(CloseUpCaption, ItsCloseButtonWaitsForTheAnimationAndTheReadingTime) {
    support::GameDriver game({}, [](support::GameDriver::PlayerData& player) { player.comguide = true; });
    // The table's reading times, and the default for a row without one.
    for (const float reading : {2.5f, 0.0f}) {
        SCOPED_TRACE(reading);
        // A copy, so that the changed reading time stays out of the shared table.
        CloseUpCfg::C_c_CloseUpCfg row = GlobalConfigManager::CloseUpCfg()->cfg[kBossEntry];
        row.ct = reading;
        CloseUpManager::closecfg = &row;
        BasePanel& caption = support::openPanel(game, "DCloseUpPanel", brute());
        EXPECT_EQ(caption.child<ui::Text>("card/name").text(), GlobalConfigManager::getContent(brute()->n));
        EXPECT_EQ(caption.child<ui::Text>("card/Txt").text(), GlobalConfigManager::getContent(brute()->des));

        // A row time of 2.5 adds 2.5 s to the length of t1, and 0 adds the default 1.5 s. The
        // button is looked at 0.1 s before that moment and 0.1 s after it.
        const float lock = caption.transition("t1").duration() + (reading > 0 ? reading : 1.5f);
        game.stepSeconds(lock - 0.1f);
        EXPECT_FALSE(closeButton().isEnabled());
        game.stepSeconds(0.2f);
        EXPECT_TRUE(closeButton().isEnabled());
        PanelMgr::hide("DCloseUpPanel");
        // row ends with this pass of the loop, so the static pointer must not outlive it.
        CloseUpManager::closecfg = nullptr;
    }
}

TEST(CloseUpCaption, HidingItEarlyStillEndsTheCloseUp) {
    support::GameDriver game({}, [](support::GameDriver::PlayerData& player) { player.comguide = true; });
    assets().loadSceneNow("Levels_1");
    FightManager::isFighting = true;
    Node& root = assets().get<Template>("Actor/Prefabs/Monster/7/A_P_Monster_7_Root.prefab")->instantiate();
    root.setPosition({0, 0, 7});

    CloseUpManager::Closer(&root.child(0), kBossEntry, brute(), nullptr, false, true, false);
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DCloseUpPanel"); }, 5));
    ASSERT_TRUE(CloseUpManager::isRun);
    game.stepSeconds(0.2f);
    EXPECT_FALSE(closeButton().isEnabled());
    PanelMgr::hide("DCloseUpPanel");
    EXPECT_TRUE(game.stepUntil([] { return !CloseUpManager::isRun; }, 3));
}

}  // namespace
}  // namespace GameWorld
