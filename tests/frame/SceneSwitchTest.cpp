/*
 * Checks the change from one level to another and what a loaded level offers: its intro flight,
 * terrain heights and paths. The tests put a map id into the first stage's configuration, let the
 * GameWorld singleton change scene, and step the Driver until the scene says it is loaded. A
 * change has to take the old level down before the new one comes up, and tests watch this through
 * weak handles, the Switched event and the list of scenes. Configuration, current scene and rotor
 * sound id are global, so each step builds on the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "frame/app/App.h"
#include "frame/assets/AssetProxy.h"
#include "frame/scenes/GameWorld.h"
#include "frame/scenes/SceneManager.h"
#include "frame/scenes/SceneProxy.h"
#include "frame/sound/NewSoundManager.h"
#include "platform/animation/Timeline.h"
#include "platform/core/Timers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Package.h"
#include "support/Driver.h"
#include "support/Failures.h"
#include "support/game/Objects.h"

namespace GameWorld {
namespace {

// Map ids turn into scene names, such as "Levels_900" for 900. There is no scene for 901.
constexpr int kOrchard = 1;
constexpr int kAirfield = 900;
constexpr int kNowhere = 901;
constexpr int kSilentTalk = 3000;

class SceneSwitch : public testing::Test {
protected:
    // Loading ends first: a level that leaves opens the main menu, which needs the UI packages that loading brings.
    SceneSwitch() {
        driver.stepUntil(App::IsInitialized);
        // The pending power timer serves as the sign that loading has ended.
        driver.stepUntil([] { return timers().isPending(&PlayerManager::onPowerTimer); });
    }

    /// Asks for the first stage, played on that map.
    Ref<SceneBase> changeTo(int sceneId) {
        // A reference, because LevelCfg keeps the address. Writing sid changes the loaded
        // configuration itself, and tests later set the talk of the same stage through LevelCfg.
        auto& stage = GlobalConfigManager::ChapterCfg2()->cfg[1].list[1];
        stage.sid = sceneId;
        FightManager::LevelCfg = &stage;
        world.region_id = 1;
        world.ChangeScene();
        // When the change is put off, this is still the scene that was there before.
        return world.Cur_Scene;
    }

    Ref<SceneBase> arriveIn(int sceneId) {
        const Ref<SceneBase> scene = changeTo(sceneId);
        // Waits on the returned scene and not on Cur_Scene, so a later replacement cannot satisfy
        // the check.
        EXPECT_TRUE(driver.stepUntil([&] { return scene->IsLoaded(); }));
        return scene;
    }

    support::Driver driver;
    GameWorld& world = GameWorld::Instance();
};

TEST_F(SceneSwitch, TheOldLevelGoesBeforeTheNewOneComes) {
    // A Handle does not keep the scene alive, so it can show below that the old level is really
    // gone.
    const Handle<SceneBase> orchard = arriveIn(kOrchard);
    EXPECT_EQ(SceneProxy::getCurSceneRoot()->WaterObject->path(), "Levels_1/Pond/Water");
    Node& filed = SceneProxy::AddObjectToNode("Item", nullptr);
    std::vector<std::string> active;
    SceneManager::Switched.add(forever, [&](auto, Ref<Managers::Scene> now) { active.push_back(now->Name()); });

    support::LogRecord log;
    arriveIn(kAirfield);
    driver.step();
    // Launcher becomes current between the two levels, which proves that the old one left before
    // the new one arrived.
    EXPECT_THAT(active, testing::ElementsAre("Launcher", "Levels_900"));
    EXPECT_FALSE(orchard);
    EXPECT_FALSE(SceneManager::GetByName("levels_1"));
    // The filed node belongs to the scene that stays, so it outlives the level.
    EXPECT_EQ(filed.scene().name(), "Launcher");
    EXPECT_EQ(AssetProxy::loadingPriority(), LoadingPriority::Normal);

    EXPECT_EQ(log.count("Discard root gameObject : Stray"), 1);
    EXPECT_EQ(SceneManager::MainCamera->background, Color::rgb(0xff0000));
    EXPECT_FALSE(SceneProxy::getCurSceneRoot()->mainCamera);
    // The handler refers to the local vector and must not outlive this test.
    SceneManager::Switched.clear();
}

TEST_F(SceneSwitch, TheSameMapIsKeptAndStillUnloadedInTheEnd) {
    arriveIn(kOrchard);
    const Handle<SceneRoot> root = SceneProxy::getCurSceneRoot();
    // No frame is stepped here: the map is already there, so the new scene counts as loaded at
    // once.
    EXPECT_TRUE(changeTo(kOrchard)->IsLoaded());
    driver.step(5);
    EXPECT_TRUE(root);

    // The fight lets go of the scene as soon as it has told it to leave.
    int finishes = 0;
    world.Cur_Scene->Uninitialize_Callback.add(forever, [&] { ++finishes; });
    world.Cur_Scene->UnInitialize(false);
    // Tells the scene a second time and drops the game's reference in the same statement. The
    // unload must still run to its end and report it once.
    std::exchange(world.Cur_Scene, nullptr)->UnInitialize(false);
    driver.step(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(root);
    // The main menu that comes back may bring its map: the only root left is that one.
    const Handle<SceneRoot> left = SceneProxy::getCurSceneRoot();
    if (left) {
        EXPECT_NE(left->node().root().name(), "Levels_1");
    }
}

TEST_F(SceneSwitch, AChangeThatWasPutOffEntersItsChapterWhenTheLoadingSceneHasLeft) {
    const Ref<SceneBase> first = changeTo(kOrchard);
    // The orchard is still loading, so the request is only remembered and the old scene comes
    // back.
    EXPECT_TRUE(changeTo(kAirfield) == first);
    first->UnInitialize(false);
    // Reads Cur_Scene afresh on every step, because the scene is replaced while this waits.
    ASSERT_TRUE(driver.stepUntil([&] { return world.Cur_Scene->IsLoaded(); }));
    EXPECT_EQ(world.Cur_Scene->CurrSceneID, kAirfield);
    EXPECT_FALSE(scenes().find("Levels_1"));
}

TEST_F(SceneSwitch, AMissingMapNeverStartsPlayAndCanBeLeft) {
    support::ExpectFailure missing("Levels_901");
    const Ref<SceneBase> scene = changeTo(kNowhere);
    driver.step(5);
    EXPECT_FALSE(scene->IsLoaded());
    scene->UnInitialize(false);
    EXPECT_TRUE(scene->IsUnloaded());
}

TEST_F(SceneSwitch, TheIntroFliesForAWhileButNotWithoutAFlightOrAfterLeaving) {
    ui::loadPackage("UIAudios");
    const Ref<SceneBase> orchard = arriveIn(kOrchard);
    orchard->startFly(kSilentTalk);
    // The orchard has no flight, so neither the flight nor the rotor sound starts.
    EXPECT_FALSE(orchard->IsFlying());
    EXPECT_EQ(GlobalFunction::Helicopter_Fly5, 0);

    const Ref<SceneBase> airfield = arriveIn(kAirfield);
    airfield->startFly(kSilentTalk);
    EXPECT_TRUE(SceneProxy::getCurSceneRoot()->fly_start_out->isPlaying());
    EXPECT_GT(GlobalFunction::Helicopter_Fly5, 0);
    // The two checks bracket the length of the flight between 1.4 and 1.6 seconds.
    driver.stepSeconds(1.4f);
    EXPECT_TRUE(airfield->IsFlying());
    driver.stepSeconds(0.2f);
    EXPECT_FALSE(airfield->IsFlying());

    airfield->startFly(kSilentTalk);
    airfield->UnInitialize(false);
    EXPECT_FALSE(airfield->IsFlying());
}

TEST_F(SceneSwitch, TheRotorFadesWhenNoTalkFollowsTheFlight) {
    ui::loadPackage("UIAudios");
    const Ref<SceneBase> airfield = arriveIn(kAirfield);
    FightManager::LevelCfg->talk = kSilentTalk;
    airfield->startFly(kSilentTalk);
    // Looks the source up on every call, because it is null once the sound has ended and given its
    // source back.
    const auto rotor = [] { return NewSoundManager::Instance().sourceOf(GlobalFunction::Helicopter_Fly5); };
    driver.stepSeconds(2.5f);
    ASSERT_TRUE(rotor());
    EXPECT_LT(rotor()->volume(), 0.5f);
    driver.stepSeconds(0.4f);
    EXPECT_FALSE(rotor());
}

TEST_F(SceneSwitch, AMapWithoutAFlightGoesStraightToWhatFollowsIt) {
    ui::loadPackage("UIAudios");
    const Ref<SceneBase> airfield = arriveIn(kAirfield);
    // With no flight to wait for, the rotor is gone within 1.3 seconds, while in the test above it
    // can still be heard after 2.5.
    SceneProxy::getCurSceneRoot()->fly_start_out = nullptr;
    // The end of the intro shows in that it fades whichever rotor was started last.
    const int rotor = GlobalFunction::Helicopter_Fly5 =
        NewSoundManager::Instance().playSound("Helicopter_Fly5", 1, true);
    FightManager::LevelCfg->talk = kSilentTalk;
    airfield->startFly(kSilentTalk);
    driver.stepSeconds(1.3f);
    EXPECT_FALSE(NewSoundManager::Instance().sourceOf(rotor));
}

TEST_F(SceneSwitch, OnlyTheFirstPlayOfAStageWithATalkFliesIn) {
    struct Case {
        int talk, maxWave;
        bool flies;
    };
    ui::loadPackage("UIAudios");
    const Ref<SceneBase> airfield = arriveIn(kAirfield);
    // No frame passes between the cases, so the flight begun by the first is still on when the
    // second starts the game and must end it.
    for (const auto [talk, maxWave, flies] : {Case{kSilentTalk, 1, true}, {kSilentTalk, 2, false}, {0, 1, false}}) {
        FightManager::LevelCfg->talk = talk;
        FightManager::setCurMaxWave(maxWave);
        airfield->StartGame();
        EXPECT_EQ(airfield->IsFlying(), flies) << "talk " << talk << ", max wave " << maxWave;
    }
}

TEST_F(SceneSwitch, ALevelFinishesLeavingAlthoughItsUnloadFails) {
    const Ref<SceneBase> orchard = arriveIn(kOrchard);
    // Unloads the scene behind the level's back, so that the level's own unload has nothing left
    // to remove.
    AssetProxy::UnloadScene(orchard->ScenePath(), {}, {});
    orchard->UnInitialize(false);
    EXPECT_TRUE(orchard->IsUnloaded());
}

TEST_F(SceneSwitch, ANameIsRegisteredOnceAndASceneWithoutARootIsNotMadeCurrent) {
    arriveIn(kOrchard);
    const Ref<Managers::Scene> orchard = SceneManager::CurrentScene;
    // Folder, extension and case are ignored, so this is "Levels_1" again and the list keeps its
    // two scenes.
    SceneManager::addScene("Elsewhere/LEVELS_1.scene", orchard->scene);
    EXPECT_EQ(SceneManager::SceneList().size(), 2u);

    SceneManager::addScene("Rootless", SceneManager::PersistScene()->scene);
    EXPECT_FALSE(SceneManager::GetByName("Rootless")->IsValid());
    EXPECT_TRUE(SceneManager::CurrentScene == orchard);
}

TEST_F(SceneSwitch, TerrainPicksHaveTheirOwnReach) {
    arriveIn(kAirfield);
    EXPECT_NEAR(SceneProxy::PickTerrainPos({3, 50, 4}).y, 2, 0.01f);
    EXPECT_NEAR(SceneProxy::PickTerrainY({3, -50, 4}), 2, 0.01f);
    // A pick that hits nothing returns the given point, whereas PickTerrainY returns 0.
    EXPECT_EQ(SceneProxy::PickTerrainPos({30, 50, 4}), Vec3(30, 50, 4));
    // From the same point PickTerrainPos reaches ground 150 below, and PickTerrainY does not.
    EXPECT_NEAR(SceneProxy::PickTerrainPos({50, 0, 0}).y, -150, 0.01f);
    EXPECT_EQ(SceneProxy::PickTerrainY({50, 0, 0}), 0);
}

TEST_F(SceneSwitch, APathToNowhereEndsWhereTheWalkStops) {
    arriveIn(kOrchard);
    const auto way = SceneProxy::findPath(kZero, {0, 0, -60});
    ASSERT_TRUE(way);
    // The goal cannot be reached, yet a path is returned. It ends near z = -5.5, so a caller must
    // check the last point to know whether it arrives.
    EXPECT_NEAR(way->back().z, -5.5f, 1);
    EXPECT_NEAR(SceneProxy::findPath(kZero, {0, 0, 20}).value().back().z, 20, 0.1f);
}

}  // namespace
}  // namespace GameWorld
