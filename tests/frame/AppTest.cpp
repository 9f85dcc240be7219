/*
 * Steps a simulated game through start-up, pause, shutdown and reset, and covers the launcher, the
 * thread queue, web requests and the main camera. Most tests subscribe to the static App signals,
 * advance the driver by whole frames and compare what was heard, and in which order. Subscribers
 * have to be added before the frame that fires their signal, so several tests add them right after
 * creating the driver.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/ThreadQueueManager.h"
#include "frame/WebProxy.h"
#include "frame/app/GameApp.h"
#include "frame/app/Launcher.h"
#include "frame/input/InputManager.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneManager.h"
#include "platform/assets/Xml.h"
#include "platform/core/Preferences.h"
#include "platform/scene/Instantiate.h"
#include "support/Driver.h"
#include "support/Failures.h"
#include "support/HttpServer.h"
#include "support/game/Objects.h"

namespace GameWorld {
namespace {

using support::Driver;
using testing::ElementsAre;

TEST(App, IsInitialisedInTheFifthFrame) {
    Driver driver;
    std::vector<int> frames;
    const auto noteFrame = [&] { frames.push_back(clocks().frameCount()); };
    App::Preparing.add(forever, noteFrame);
    App::Initializing.add(forever, noteFrame);
    App::Initialized.add(forever, noteFrame);
    App::Updating.add(forever, noteFrame);
    driver.step(6);
    // Preparing fires in frame 3, Initializing and Initialized both in frame 5, and Updating first
    // in frame 6, so no update reaches subscribers before initialisation is over.
    EXPECT_THAT(frames, ElementsAre(3, 5, 5, 6));
    EXPECT_TRUE(screen().keepsAwake());
    EXPECT_TRUE(GameWorld::Instance()._loading);
    EXPECT_EQ(CameraManager::MainCamera(), SceneManager::MainCamera);
    EXPECT_TRUE(SceneManager::_uiRender);

    // A repeated call must not announce initialisation again, so the list keeps its four entries.
    App::Instance()->CallGameInitialized();
    EXPECT_EQ(frames.size(), 4u);
    // noteFrame refers to the local frames list, so it is taken off the update signal before that
    // list goes out of scope.
    App::Updating.clear();
}

TEST(App, ANegativeVoteCostsAFrameAndStopsNothing) {
    Driver driver;
    App::Preparing.add(forever, [](Whether& vote) { vote.Failed(); });
    App::Preparing.add(forever, [](Whether& vote) { vote.Succeed(); });
    // Five frames are enough when nobody votes against, as the test above shows. Here the sixth is
    // needed, and it succeeds although the failing subscriber is still there.
    driver.step(5);
    EXPECT_FALSE(App::IsInitialized());
    driver.step();
    EXPECT_TRUE(App::IsInitialized());
}

TEST(App, StepsInputThenTheLevelThenItsSubscribersThenTheSceneManager) {
    // The list is static because the member functions of a local class cannot use the automatic
    // variables around them.
    static std::vector<std::string> order;
    struct Level : SceneBase {
        Level() : SceneBase(1) {}
        void Update() override { order.push_back("level"); }
    };
    struct Live : LiveObject {
        Handle<Node> Graph() const override { return nullptr; }
        bool IsAlive() const override { return true; }
        void OnUpdating() override { order.push_back("live"); }
    };
    Driver driver;
    driver.stepUntil(App::IsInitialized);
    GameWorld::Instance().Cur_Scene = makeRef<Level>();
    App::Updating.add(forever, [] { order.push_back("subscriber"); });
    // The only Ref in this test is a temporary, so the object gets its update only because the
    // manager keeps it alive.
    SceneManager::AddObject(*makeRef<Live>());
    InputManager::Down.add(forever, [] { order.push_back("input"); });
    driver.press({10, 10});
    EXPECT_THAT(order, ElementsAre("input", "level", "subscriber", "live"));
}

TEST(App, TheBackgroundSkipsWhatNeedsThePlayerUntilTheRecordIsRead) {
    static int reminders = 0, resets = 0;
    static std::vector<bool> reports;
    Driver driver;
    // Two frames stop short of the fifth, in which the app is initialised.
    driver.step(2);
    GameApp::powerSend = {forever, [] { ++reminders; }};
    GameApp::ResetNotificationChannel = {forever, [] { ++resets; }};
    App::AppPaused.add(forever, [](bool paused) { reports.push_back(paused); });

    driver.background();
    driver.foreground();
    EXPECT_EQ(reminders, 0);
    EXPECT_EQ(resets, 1);

    ASSERT_TRUE(driver.stepUntil(App::IsInitialized));
    driver.background();
    driver.foreground();
    // Before initialisation one trip to the background gave no reminder and one reset. The same
    // trip now adds one reminder and two resets, so the totals are 1 and 1 + 2 = 3, while pauses
    // are reported both times.
    EXPECT_EQ(reminders, 1);
    EXPECT_EQ(resets, 3);
    EXPECT_THAT(reports, ElementsAre(true, false, true, false));
}

TEST(App, ShutdownDropsSubscribersAndScenesButStaysInitialised) {
    Driver driver;
    driver.stepUntil(App::IsInitialized);
    std::vector<std::string> heard;
    App::Shuttingdown.add(forever, [&] { heard.push_back("app"); });
    SceneManager::Unloaded.add(forever, [&](Managers::Scene& scene) { heard.push_back(scene.Name()); });
    App::Instance()->Shutdown();
    // The first call drops the subscribers after telling them, so the second adds nothing to the
    // list.
    App::Instance()->Shutdown();
    EXPECT_THAT(heard, ElementsAre("app", "Launcher"));
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_FALSE(SceneManager::PersistScene());
}

TEST(App, BothResetsUndoInitialisationButOnlyOneTellsAnybody) {
    Driver driver;
    driver.stepUntil(App::IsInitialized);
    int shutdowns = 0;
    App::Shuttingdown.add(forever, [&] { ++shutdowns; });
    App::Instance()->Reset();
    EXPECT_EQ(shutdowns, 1);
    EXPECT_FALSE(App::IsInitialized());
    // Unlike a plain Shutdown, Reset leaves a persistent scene in place.
    EXPECT_TRUE(SceneManager::PersistScene());

    App::Instance()->ReStartFinish();
    EXPECT_TRUE(App::IsInitialized());
    // Subscribes anew, so that a count still at 1 shows that ResetEnv is silent, and not merely
    // that Reset had dropped the listener.
    App::Shuttingdown.add(forever, [&] { ++shutdowns; });
    App::Instance()->ResetEnv();
    EXPECT_EQ(shutdowns, 1);
    EXPECT_FALSE(App::IsInitialized());
}

TEST(App, NotificationsAreOnUntilSwitchedOff) {
    Driver driver({.scene = support::kEmptyScene});
    EXPECT_TRUE(GameApp::isNotifi());
    GameApp::setIsNotifi(false);
    EXPECT_FALSE(GameApp::isNotifi());
    // The fallback is 1, so reading 0 proves that the choice was written to the preferences.
    EXPECT_EQ(preferences().getInt("isNotifi", 1), 0);
}

TEST(Launcher, TakesAPlatformsSettingOnlyWhenItOverrides) {
    // The launcher itself asks for 30. An overriding desktop entry replaces that with 45, an
    // overriding 0 selects the default rate, and an entry that does not override or is for another
    // kind of device leaves 30.
    const std::pair<const char*, int> cases[] = {
        {R"(kind="desktop" overridden="true" frameRate="45")", 45},
        {R"(kind="desktop" overridden="true" frameRate="0")", Screen::kDefaultFrameRate},
        {R"(kind="desktop" frameRate="45")", 30},
        {R"(kind="handheld" overridden="true" frameRate="45")", 30},
    };
    Driver driver({.scene = support::kEmptyScene});
    support::ExpectFailure noEntry("entry class \"Nobody\"");
    support::LogRecord log;
    for (const auto& [setting, frameRate] : cases) {
        const std::string xml = fmt::format(
            R"(<node><Launcher entryClass="Nobody" frameRate="30"><platform {}/></Launcher></node>)", setting);
        instantiate(std::make_shared<Element>(parseXml(xml, "test")));
        driver.step();
        EXPECT_EQ(screen().targetFrameRate(), frameRate) << setting;
    }
    // Four launchers are created and the first counts as the single instance, so three complain.
    // Their frame rates were applied all the same, as the loop has checked.
    EXPECT_EQ(log.count("Multiple instance of a singleton Launcher' component."), 3);
    EXPECT_FALSE(App::Instance());
}

TEST(ThreadQueue, RunsEachCallOnceInOrderAndWhatTheyQueueAFrameLater) {
    Driver driver;
    std::vector<int> ran;
    const auto note = [&](const Value& number) { ran.push_back(number.toInt()); };
    // Joining the thread before the first step means that all nine calls are waiting when the
    // queue is run.
    std::thread([&] {
        for (int i = 0; i < 7; ++i) ThreadQueueManager::addQueue(note, i);
        // An empty call has to be passed over without stopping those behind it.
        ThreadQueueManager::addQueue(nullptr);
        // This call queues another while the queue is being run. The 7 is therefore missing after
        // the first step and appears once in the steps that follow.
        ThreadQueueManager::addQueue([&](const Value&) { ThreadQueueManager::addQueue(note, 7); });
    }).join();
    driver.step();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 3, 4, 5, 6));
    driver.step(3);
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST(WebProxy, AnswersWithTheBodyOrTheError) {
    support::HttpServer server;
    server.answer("/mail?id=7", "hello");
    server.answer("/gone", "a page about it", 404);
    Driver driver;
    // Keyed by the success flag, so the size reaches 2 only when one request has succeeded and the
    // other has failed, in whichever order they end.
    std::map<bool, std::string> answers;
    const WebProxy::Answer note(forever, [&](bool ok, const std::string& text) { answers[ok] = text; });
    // The second argument is appended to the address, which makes /mail?id=7.
    WebProxy::Request(server.url("/mail?id="), "7", note);
    WebProxy::Request(server.url("/gone"), "", note);
    ASSERT_TRUE(driver.stepUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[true], "hello");
    // A 404 counts as a failure, and its text is the error with the status, not the page that the
    // server sent.
    EXPECT_THAT(answers[false], testing::HasSubstr("404"));
}

TEST(CameraManager, ItsTextureFollowsTheScreen) {
    Driver driver;
    driver.stepUntil(App::IsInitialized);
    CameraManager& manager = *CameraManager::Main();
    std::vector<int> widths;
    // A missing target is noted as width 0, so switching the texture off shows up in the list as
    // well.
    manager.TargetChange = {forever,
                            [&](Ref<RenderTexture> target) { widths.push_back(target ? target->width() : 0); }};
    manager.SetRenderSetting(true, 0.5f);
    driver.step(2);
    // Screen points stay in screen units though the texture is half as wide: (270, 480) is the
    // middle of the screen, so its ray runs along the camera's forward direction.
    EXPECT_NEAR(angleBetween(manager.ScreenPointToRay({270, 480}).direction, manager.node().forward()), 0, 0.1f);
    // An odd width tests the scaling: 1081 * 0.5 = 540.5 comes out as 540.
    screen().setNativeResolution({1081, 1920});
    driver.step(2);
    manager.SetRenderSetting(false, 1);
    driver.step(2);
    EXPECT_THAT(widths, ElementsAre(270, 540, 0));
}

TEST(CameraManager, TheFirstMainOneStays) {
    Driver driver;
    driver.stepUntil(App::IsInitialized);
    support::LogRecord log;
    const char* xml = R"(<node><Camera/><CameraManager mainCamera="true"/></node>)";
    instantiate(std::make_shared<Element>(parseXml(xml, "test")));
    // The second manager also claims to be the main one; it is logged and the camera from start-up
    // keeps its place.
    EXPECT_EQ(log.count("The main camera already exists."), 1);
    EXPECT_EQ(CameraManager::MainCamera(), SceneManager::MainCamera);
}

}  // namespace
}  // namespace GameWorld
