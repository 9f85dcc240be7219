#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "fight/weapons/GunManager.h"
#include "frame/scenes/GameWorld.h"
#include "meta/NewGuideManager.h"
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "platform/core/Timers.h"
#include "platform/ui/Ui.h"
#include "screens/lobby/DGuideNewPanel.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "support/game/Story.h"

namespace GameWorld {
namespace {

using Guide = NewGuideManager;

// The first fight of a new player, entered as the story enters it, up to the aiming lesson's first step.
class AimLesson : public testing::Test {
protected:
    AimLesson() {
        support::dismissStory(game);
        ::GameWorld::GameScripts::Scenes::GameWorld::Instance().destroyLoading();
        FightManager::enter(1, 1, 1);
        EXPECT_TRUE(game.stepUntil(
            [] { return Guide::CurGuideType == Guide::Type_Aim_Tree && PanelMgr::IsShow(DGuideNewPanel::NAME); }, 60));
        // It has climbed out of its hole.
        EXPECT_TRUE(game.stepUntil([] { return lookout() && lookout()->emergeEnd; }, 5));
        game.step(2);
        pointer = &PanelMgr::GetPanel(DGuideNewPanel::NAME)->as<DGuideNewPanel>();
    }

    static Ref<MonsterObject> lookout() {
        Ref<MonsterObject> found;
        FightManager::HasMonterType(MonsterKind::TutorialNails, found);
        return found;
    }

    /// Drags to the right, and up a little, until `done`; the finger stays down once it holds.
    bool swipeRightUntil(const std::function<bool()>& done) {
        const Vec2 start{60, 480};
        game.press(start);
        for (float dx = 0; dx < 420; dx += 3) {
            game.move(start + Vec2(dx, dx * 0.3f));
            if (done()) return true;
        }
        return done();
    }

    support::GameDriver game;
    DGuideNewPanel* pointer = nullptr;
};

TEST_F(AimLesson, TheMarkerRidesOnTheLookoutsHeadAndTheBubbleSaysToDrag) {
    ASSERT_TRUE(lookout());
    EXPECT_EQ(Guide::CurGuideIndex, 1);
    EXPECT_THAT(support::visibleTexts(DGuideNewPanel::NAME),
                testing::Contains(GlobalConfigManager::getContent("Guide_6")));
    EXPECT_TRUE(pointer->m_airm->isVisible());
    EXPECT_EQ(pointer->monster.get(), lookout().get());
    // The view starts turned to the left of the lookout, which stands on the right.
    EXPECT_GE(pointer->viewPos.x, pointer->content()->width() / 2);
    EXPECT_EQ(pointer->m_airm->scale(), pointer->origscale);
}

TEST_F(AimLesson, ASidewaysDragFindsTheLookoutAndTheFirstHitMovesOn) {
    const float pitch = GunManager::Instance().targetAngles.x;
    ASSERT_TRUE(swipeRightUntil([] { return GunManager::Instance().CheckHitEnemy(); }));
    EXPECT_EQ(GunManager::Instance().targetAngles.x, pitch) << "only sideways drags turn the view";
    EXPECT_TRUE(game.stepUntil([] { return Guide::CurGuideIndex == 2; }, 5)) << "the held gun fires at the lookout";
    // The praise says to hold the finger down: it comes while there is still something to hold the sight on.
    ASSERT_TRUE(lookout());
    EXPECT_FALSE(lookout()->isDead);
    game.step(6);
    game.savePicture("aim-lesson-praise");
    EXPECT_TRUE(game.stepUntil([] { return !lookout() || lookout()->isDead; }, 3)) << "and the held gun ends it";
    game.release();
    game.stepSeconds(0.5f);
    EXPECT_THAT(support::visibleTexts(DGuideNewPanel::NAME),
                testing::Contains(GlobalConfigManager::getContent("Guide_7")));
    EXPECT_FALSE(pointer->m_airm->isVisible()) << "the praise points at no one";
    EXPECT_TRUE(PanelMgr::IsShow("DFightTopPanel")) << "the top bar comes with the praise";
    EXPECT_FALSE(PanelMgr::IsShow("DFightPanel"));

    EXPECT_TRUE(game.stepUntil([] { return Guide::IsCompleteGudieID(Guide::Type_Aim_Tree); }, 5));
    EXPECT_FALSE(PanelMgr::IsShow(DGuideNewPanel::NAME));
    EXPECT_TRUE(PanelMgr::IsShow("DFightPanel")) << "and the fight's buttons once the lesson is over";
}

TEST_F(AimLesson, TheMarkerFlipsWhenTheHeadCrossesTheMiddle) {
    // The view swings past the lookout, faster than the lesson's drag would let it.
    game.press({270, 480});
    GunManager::Instance().targetAngles.y = 45;
    game.step(3);
    ASSERT_LT(pointer->viewPos.x, pointer->content()->width() / 2);
    EXPECT_EQ(pointer->m_airm->scale(), pointer->reverse);
    EXPECT_EQ(pointer->overcom1->scale(), pointer->overreversescale);
    EXPECT_EQ(pointer->overcom2->scale(), pointer->overreversescale) << "the text reads the right way round";
}

// A pooled monster goes back to its pool without dying, and may come back as another.
TEST_F(AimLesson, TheMarkerLetsGoOfAMonsterThatHasLeftForItsPool) {
    FightManager::RemoveObject(lookout());
    game.step(3);
    EXPECT_FALSE(pointer->m_airm->isVisible());
    EXPECT_FALSE(timers().isPending(pointer, &DGuideNewPanel::updateAim));
}

}  // namespace
}  // namespace GameWorld
