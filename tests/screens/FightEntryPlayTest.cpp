/*
 * Plays one stage from the lobby map through to the win and back to the map. A step needs the
 * screen that the one before it opened, so the waits are asserted and the test stops at the first
 * screen that fails to come. Stamina and progress are read from the player's save, while the fight
 * and the map are checked through their managers' static state.
 */
#include <gmock/gmock.h>

#include "data/config/ChapterCfg.h"
#include "fight/run/FightManager.h"
#include "meta/ChapterManager.h"
#include "meta/ChapterTaskManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/ui/Ui.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "ui/BasePanel.h"

namespace GameWorld {
namespace {

using support::kPlainChapter;

constexpr int kStage = 1;

// The shown check comes first, so that GetPanel is dereferenced for a panel that is up. The panel
// alone is not enough, since the map's camera arrives separately.
bool lobbyOverTheMap() {
    return PanelMgr::IsShow("DFightEnter") && ChapterManager::_camera && PanelMgr::GetPanel("DFightEnter")->isReady();
}

float scrolled() {
    return support::childOf("DFightEnter", "m_scroll").as<ui::Component>().scrollPane().percent().y;
}

TEST(FightEntryPlay, ALevelTappedOnTheMapIsFoughtAndTheMapComesBackAfterwards) {
    support::FightStart game({}, [](PlayerData& player) {
        player.chapter = stageKey(kPlainChapter, 0);
        player.chapter_select = kPlainChapter;
    });
    ASSERT_TRUE(game.stepUntil(lobbyOverTheMap, 20));
    game.stepSeconds(1);

    // The stage's stand, as the map's camera sees it.
    const Handle<Node> stand = ChapterManager::GetLevelObj(kStage - 1);
    ASSERT_TRUE(stand);
    const Vec3 seen = ChapterManager::_camera->worldToScreen(stand->position() + Vec3{0, 0.5f, 0});
    game.tap({seen.x, seen.y});
    ASSERT_TRUE(game.stepUntil([] { return PanelMgr::IsShow("DFightEnter2"); }, 2));
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts("DFightEnter2"), testing::Contains("Stage 2-1"));

    // Read before the tap that spends it, so that the check below holds whatever stamina the save
    // starts with.
    const int stamina = game.player().power;
    game.tap("DFightEnter2", "n21");
    ASSERT_TRUE(game.stepUntil(support::FightStart::isInPlay, 60));
    EXPECT_EQ(FightManager::CurChapter, kPlainChapter);
    EXPECT_EQ(FightManager::CurLevel, kStage);
    EXPECT_EQ(game.player().power, stamina - ChapterManager::getChapter(kPlainChapter)->power);

    // Won with its aims met, as a live fight keeps sending monsters.
    const_cast<C_c_cfg_list_cond&>(*ChapterTaskManager::getTaskCond(kPlainChapter, kStage)).main = IntRows{IntList{}};
    FightManager::reach();
    ASSERT_TRUE(game.stepUntil(
        [] { return PanelMgr::IsShow("DFightSuccessPanel") && PanelMgr::GetPanel("DFightSuccessPanel")->isReady(); },
        5));
    // The panel is ready before its button is enabled, so the button needs a wait of its own.
    ASSERT_TRUE(game.stepUntil([] { return support::childOf("DFightSuccessPanel", "getBtn").isEnabled(); }, 6));
    // The level-up panel may or may not come with this win; where it does, it is closed before the
    // button is tapped.
    if (PanelMgr::IsShow("DFightLevelUpPanel")) game.tap("DFightLevelUpPanel", "m_close2");
    game.tap("DFightSuccessPanel", "getBtn");
    ASSERT_TRUE(game.stepUntil([] { return !FightManager::isFighting; }, 5));
    ASSERT_TRUE(game.stepUntil(lobbyOverTheMap, 20));
    EXPECT_EQ(game.player().chapter, stageKey(kPlainChapter, kStage));
    EXPECT_EQ(ChapterManager::_curSceneId, 100 + kPlainChapter);

    // A new level reached: after a moment the map moves on to the next one.
    game.stepSeconds(2);
    EXPECT_FLOAT_EQ(scrolled(), 1 - ChapterManager::GetChapterRate(kStage + 1));
}

}  // namespace
}  // namespace GameWorld
