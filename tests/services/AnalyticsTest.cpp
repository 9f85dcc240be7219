/*
 * Sends reports through LogEventManager and compares the lines that the design, event and app
 * event services wrote to their files. The driver is created before init. The event service
 * becomes ready only after a delay, so the tests step past it before they send what that service
 * should receive at once. The player record holds the step already reported, which decides whether
 * init reports one.
 */
#include <gmock/gmock.h>

#include "services/LogEventManager.h"
#include "support/Process.h"
#include "support/game/ServicesDriver.h"

namespace GameWorld {
namespace {

using namespace support;
using namespace testing;

// The extra tenth of a second carries the stepping past the moment of readiness.
constexpr float kUntilReady = EventAnalytics::kReadinessSeconds + 0.1f;

TEST(Analytics, StepsOnlyRiseAndLateServicesHearTheLatest) {
    ServicesDriver game;
    LogEventManager::init();
    // Only the first 7 counts: 5 is lower and the second 7 is no rise. The 1 in the design list
    // comes from init.
    for (const int step : {7, 5, 7}) LogEventManager::sendLog(step);
    game.stepSeconds(kUntilReady);
    LogEventManager::sendLog(9);
    LogEventManager::OnApplicationPause(true);
    LogEventManager::OnApplicationPause(false);

    EXPECT_THAT(
        designAnalytics().file.read(),
        ElementsAre("design id=PlayerSteps:Step_1", "design id=PlayerSteps:Step_7", "design id=PlayerSteps:Step_9"));
    // Step 1 is absent because a service that becomes ready late is told only the highest step so
    // far. The 9 arrives after that and goes out directly.
    EXPECT_THAT(eventAnalytics().file.read(), ElementsAre("PlayerSteps Step_7=1", "PlayerSteps Step_9=1"));
    // The step held back until readiness carries the bare number 7, while the one sent directly is
    // written as Step_9. The second activate comes from the return from the pause.
    EXPECT_THAT(appEventAnalytics().file.read(),
                ElementsAre("activate", "fb_mobile_tutorial_completion fb_content_id=7",
                            "fb_mobile_tutorial_completion fb_content_id=Step_9", "activate"));
}

TEST(Analytics, AStepIsNotRepeatedAfterARestart) {
    // A process of its own leaves no static state behind, so the second run knows the step only
    // from the saved record.
    inOwnProcess([] {
        ServicesDriver game;
        LogEventManager::init();
        DataManager::saveData(true);
    });
    ServicesDriver game;
    LogEventManager::init();
    game.stepSeconds(kUntilReady);
    // The one line is from the first run. That run ended before the event service was ready, and
    // the second has no new step to tell it.
    EXPECT_THAT(designAnalytics().file.read(), SizeIs(1));
    EXPECT_THAT(eventAnalytics().file.read(), IsEmpty());
}

TEST(Analytics, AnUnavailableServiceStaysSilent) {
    eventAnalytics().readiness = EventAnalytics::Readiness::Unavailable;
    ServicesDriver game;
    LogEventManager::init();
    game.stepSeconds(kUntilReady);
    LogEventManager::sendUIClick("Shop", "open");
    EXPECT_THAT(eventAnalytics().file.read(), IsEmpty());
    EXPECT_EQ(designAnalytics().file.read().back(), "design id=Uiclick:Shop:open");
}

TEST(Analytics, ReportsFanOutUnderTheirNames) {
    ServicesDriver game;
    // With step 1 already in the record init reports nothing, so the lists below hold just the
    // reports sent here.
    game.player().node_index = 1;
    LogEventManager::init();
    game.stepSeconds(kUntilReady);

    // A completed stage gives the design service two lines, the progression and a StageComplete
    // with the value 61.5; a failed one gives only the progression, with score 0.
    LogEventManager::sendFB(LogEventManager::kComplete, 2, 5, 4, 3, 61.5f);
    LogEventManager::sendFB(LogEventManager::kFail, 2, 6, 1);
    // The sign picks the flow and is then dropped: -30 becomes a Sink of 30, 1 a Source of 1.
    LogEventManager::sendMoney(-30, "shop", "box");
    LogEventManager::sendMoney(1, "task", "daily");
    LogEventManager::sendUIClick("rewardvideo", "energy");
    LogEventManager::sendScenelick(2005, 3);
    LogEventManager::sendDead(9, 101, 201, 50, 2, 6, 1, 0);
    LogEventManager::sendRevive(2, 6, 1);

    EXPECT_THAT(designAnalytics().file.read(),
                ElementsAre("progression status=Complete id=Chapter_2:Stage_5:Wave_4 score=3",
                            "design id=StageComplete:Chapter_2:Stage_5:3_3_star value=61.5",
                            "progression status=Fail id=Chapter_2:Stage_6:Wave_1 score=0",
                            "resource flow=Sink currency=diamondNew amount=30 itemType=shop itemId=box",
                            "resource flow=Source currency=diamondNew amount=1 itemType=task itemId=daily",
                            "design id=Uiclick:rewardvideo:energy", "design id=Cpclick:2005:3",
                            "design id=Dead:Chapter_2:Stage_6:Wave_1", "design id=Revive:Chapter_2:Stage_6:Wave_1"));
    // Money and revives do not reach this service, but a death carries the level, weapons and HP
    // that the design line leaves out.
    EXPECT_THAT(
        eventAnalytics().file.read(),
        ElementsAre("Progress Chapter=2 Stage=5 Wave=4 State=Complete Score=3",
                    "Progress Chapter=2 Stage=6 Wave=1 State=Fail Score=0", "Uiclick rewardvideo=energy",
                    "Cpclick 2005=3",
                    "DeathEvent Level=9 WeaponLeft=101 WeaponRight=201 CurWeapon=50 Chapter=2 Stage=6 Wave=1 HP=0"));
}

}  // namespace
}  // namespace GameWorld
