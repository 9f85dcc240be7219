/*
 * Brings the story pages, two talk panels and a close-up caption to a chosen moment and saves
 * pictures of them. The first two tests start a plain game and follow the opening panel. The other
 * two enter stage 1 and wait for its close-up to end and the fight panel to be ready before
 * opening anything. Waits poll panel state with a limit, and fixed steps then let the text or
 * animation reach the pictured point.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/MonsterCfg.h"
#include "fight/run/CloseUpManager.h"
#include "frame/scenes/CameraManager.h"
#include "meta/TalkManager.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "screens/lobby/DNPCTalkPanel.h"
#include "screens/lobby/DOpeningPanel.h"
#include "support/Screens.h"
#include "support/game/FightStart.h"
#include "support/game/GameDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

constexpr int kAlarmTalk = 5;
constexpr int kBubble = 2003;
constexpr int kBrute = 2079;
constexpr int kBossEntry = 2125;

// Pages count from 0. A panel that does not exist yet gives false, so this can be polled from the
// first step.
bool storyIsOn(int page) {
    const Handle<DOpeningPanel> story = PanelMgr::GetPanel<DOpeningPanel>();
    return story && story->isShowing() && story->playIdx == page;
}

bool isReady(const char* name) {
    const Handle<BasePanel> panel = PanelMgr::GetPanel(name);
    return panel && panel->isReady() && panel->isShowing();
}

// Takes the panel for granted, unlike the two helpers above, so call it only once `storyIsOn` has
// held.
bool storyShows(const char* path) {
    return PanelMgr::GetPanel<DOpeningPanel>()->child<ui::Object>(path).isShownOnStage();
}

// A new player meets the story first. Each page is taken while it types, and once it waits for a tap.
TEST(Story, EveryPage) {
    support::GameDriver game;
    for (int page = 0; page < DOpeningPanel::kPages; ++page) {
        ASSERT_TRUE(game.stepUntil([page] { return storyIsOn(page); }, 20)) << page;
        game.stepSeconds(2.5f);
        game.savePicture(fmt::format("story-typing-{}", page));
        // The last page waits with its close button instead of the tap hint. Nothing here taps, so
        // the loop relies on the story moving to the next page by itself within the limit.
        const char* waiting = page + 1 < DOpeningPanel::kPages ? "tapHint" : "m_close3";
        ASSERT_TRUE(game.stepUntil([waiting] { return storyShows(waiting); }, 20)) << page;
        game.stepSeconds(0.5f);
        game.savePicture(fmt::format("story-page-{}", page));
        EXPECT_THAT(support::layoutFaults("DOpeningPanel"), testing::IsEmpty()) << page;
    }
}

// The first caption, half faded in with its card, is already whole.
TEST(Story, TheFirstCaptionFadingIn) {
    support::GameDriver game;
    ASSERT_TRUE(game.stepUntil([] { return storyIsOn(0) && isReady("DOpeningPanel"); }, 20));
    const ui::Object& caption = PanelMgr::GetPanel<DOpeningPanel>()->child<ui::Object>("n20");
    ASSERT_TRUE(game.stepUntil([&] { return caption.alpha() >= 0.5f; }, 3));
    // The wait ends at the first step with alpha at 0.5 or more; this makes sure that step did not
    // already land on a fully shown caption.
    ASSERT_LT(caption.alpha(), 1);
    game.savePicture("story-caption-fading-in");
}

TEST(Story, TalkOverAFight) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    ASSERT_TRUE(fight.stepUntil([] { return !CloseUpManager::isRun && isReady("DFightPanel"); }, 20));
    TalkManager::talk(kAlarmTalk);
    ASSERT_TRUE(fight.stepUntil([] { return isReady("DNPCTalkPanel"); }, 5));
    fight.stepSeconds(4);
    fight.savePicture("talk-grandma");
    EXPECT_THAT(support::layoutFaults("DNPCTalkPanel"), testing::IsEmpty());
    // The tap moves the talk on, so the second picture differs from the first.
    fight.tap("DNPCTalkPanel", "btnImg");
    fight.stepSeconds(2);
    fight.savePicture("talk-pip");
    // Hidden first so that the talk panel does not stay up in the bubble's picture.
    PanelMgr::hide("DNPCTalkPanel");

    TalkManager::talk(kBubble);
    fight.stepSeconds(1);
    fight.savePicture("talk-bubble");
    EXPECT_THAT(support::layoutFaults("DNPCTalkPanel2"), testing::IsEmpty());
}

TEST(Story, CloseUpCaption) {
    support::FightStart fight;
    ASSERT_TRUE(fight.enterStage(1));
    ASSERT_TRUE(fight.stepUntil([] { return !CloseUpManager::isRun && isReady("DFightPanel"); }, 20));
    const Node& eye = CameraManager::MainCamera()->node();
    // Seven units along the view, then dropped to the ground. With an eye at (0, 5, 0) looking
    // along (0, -0.6, 0.8), the spot is (0, 0.8, 5.6) and becomes (0, 0, 5.6).
    Vec3 spot = eye.position() + eye.forward() * 7.0f;
    spot.y = 0;
    Node& zombie = assets().get<Template>("Actor/Prefabs/Monster/2079/A_P_Monster_2079_Root.prefab")->instantiate();
    zombie.setPosition(spot);
    // Zeroing the eye's height keeps the zombie upright: it turns to the camera without tilting up
    // at it.
    zombie.lookAt(eye.position() * Vec3(1, 0, 1));
    CloseUpManager::Closer(&zombie.child(0), kBossEntry,
                           static_cast<const MonsterCfg::C_m_cfg*>(&GlobalConfigManager::MonsterCfg2()->cfg[kBrute]),
                           nullptr, true, true, false);
    ASSERT_TRUE(fight.stepUntil([] { return isReady("DCloseUpPanel"); }, 5));
    fight.stepSeconds(4);
    fight.savePicture("closeup-caption");
    EXPECT_THAT(support::layoutFaults("DCloseUpPanel"), testing::IsEmpty());
}

}  // namespace
}  // namespace GameWorld
