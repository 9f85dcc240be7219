/*
 * Checks pieces of the frame and fight code against a small scene called Workbench, with a driver
 * that advances the game frame by frame. The fixture loads that scene for each of its tests, which
 * then look up nodes by name, add or drive components and read the outcome after some steps. The
 * last test stands apart: it builds its own driver and loads the scene through the app's loader.
 * Several tests work through static state, such as the fight flag and the close-up cameras, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "fight/run/CloseUpManager.h"
#include "fight/run/FightManager.h"
#include "frame/app/App.h"
#include "frame/assets/AssetProxy.h"
#include "frame/debug/ScreenShoter.h"
#include "frame/device/FrameRate.h"
#include "frame/device/QualitySettingManager.h"
#include "frame/effects/ParticleSystemComonent.h"
#include "frame/input/InputHandler.h"
#include "frame/scenes/SceneProxy.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/assets/Assets.h"
#include "platform/host/Screen.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/render/Water.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Package.h"
#include "platform/ui/Root.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

// Half of 540 by 960, the middle of a screen of that size.
constexpr Vec2 kCentre{270, 480};

// The result of the lookup is dereferenced unchecked, so the name must belong to a node that is in
// the scene at that moment.
Node& part(const std::string& name) {
    return *scenes().findNode("Workbench/" + name);
}

class Workbench : public testing::Test {
protected:
    Workbench() {
        assets().loadSceneNow("Workbench");
        driver.step();
    }

    support::Driver driver{{.scene = support::kEmptyScene}};
};

TEST_F(Workbench, TouchesReachOnlyNearThingsOnTheTappableLayers) {
    // Each call casts the touch afresh, so hiding the node just hit lets the next call find what
    // lies behind it: first Chest, then Marker, then nothing.
    const auto touched = [] { return InputHandler::hitUnder({0, Vec3(kCentre, 0)}, *Camera::main()).node; };
    for (const char* expected : {"Chest", "Marker"}) {
        ASSERT_EQ(touched()->name(), expected);
        touched()->setActive(false);
    }
    EXPECT_FALSE(touched());
}

TEST_F(Workbench, TouchesReachTheWorldInAFightUnlessTheUiTakesThem) {
    // The camera is read while the finger is still down, and the release makes the next call a new
    // touch.
    const auto cameraOfATouch = [&] {
        driver.press(kCentre);
        const Handle<Camera> camera = InputHandler::touchedCamera();
        driver.release();
        return camera;
    };
    EXPECT_FALSE(cameraOfATouch());
    FightManager::isFighting = true;
    EXPECT_TRUE(cameraOfATouch());

    ui::loadPackage("Probes");
    ui::Component& cover = ui::create<ui::Component>("Probes", "Box");
    ui::root().addChild(cover);
    cover.setSize(ui::Root::kDesignSize);
    EXPECT_FALSE(cameraOfATouch());
}

TEST_F(Workbench, DrivenParticlesFollowTheChosenClock) {
    Particles& sparks = part("Sparks").component<Particles>();
    auto& motor = part("Sparks").addComponent<ParticleSystemComonent>();
    // Game time stands still for both passes, so only the flag given to init differs: after 90
    // frames 5 particles are expected with true and 0 with false.
    clocks().setTimeScale(0);
    for (const bool followsGameTime : {true, false}) {
        motor.init(sparks, followsGameTime);
        driver.step(90);
        EXPECT_EQ(sparks.particleCount(), followsGameTime ? 5 : 0);
    }
}

TEST_F(Workbench, AnAgentThatArrivesBecomesAnObstacle) {
    const auto& obstacle = part("Walker").component<NavigationObstacle>();
    // The obstacle being enabled is the sign of arrival, so position and agent are checked only
    // after it.
    ASSERT_TRUE(driver.stepUntil([&] { return obstacle.isEnabled(); }, 5));
    EXPECT_NEAR(part("Walker").position().x, 5, 0.5f);
    EXPECT_FALSE(part("Walker").component<NavigationAgent>().isEnabled());
}

TEST_F(Workbench, DraggingTurnsTheLookAroundCamera) {
    // Equal distances on both axes must give unequal angles, 10 about x and 20 about y, so swapped
    // axes would fail.
    driver.drag(kCentre, kCentre + Vec2{100, -100});
    EXPECT_NEAR(part("Head").localEulerAngles().x, 10, 0.1f);
    EXPECT_NEAR(part("Head").localEulerAngles().y, 20, 0.1f);
}

TEST_F(Workbench, TheFrameRateIsSetAndCounted) {
    part("Eye").addComponent<FrameRate>().Fram = 30;
    // The driver sets the pace of the frames, so the counter reads about 60 although 30 is
    // requested.
    driver.stepSeconds(2.5f);
    EXPECT_EQ(screen().targetFrameRate(), 30);
    EXPECT_NEAR(FrameRate::counter.fps(), 60, 1);
}

TEST_F(Workbench, TheScreenShoterOutlivesItsScene) {
    platform::Scene& shed = assets().loadSceneNow("Shed");
    Node& tool = Node::create("Tool");
    tool.moveToScene(shed);
    tool.addComponent<ScreenShoter>();
    // The node was moved to Shed before the component was added, so its place in the first scene
    // is the component's doing.
    EXPECT_EQ(&tool.scene(), scenes().all().front().get());
}

TEST_F(Workbench, TheFarClipOfCrowdedFightsIsTakenBack) {
    CloseUpManager::Camera1Virtual = part("Goal").addComponent<VirtualCamera>();
    CloseUpManager::Camera2Virtual = part("Head").addComponent<VirtualCamera>();
    CloseUpManager::Camera1Virtual->lens.farClip = 400;
    QualitySettingManager::openClipFar();
    EXPECT_EQ(CloseUpManager::Camera2Virtual->lens.farClip, 70);
    // Only the first camera was given 400, yet both must hold it afterwards.
    QualitySettingManager::checkClipFar();
    EXPECT_EQ(CloseUpManager::Camera1Virtual->lens.farClip, 400);
    EXPECT_EQ(CloseUpManager::Camera2Virtual->lens.farClip, 400);
}

TEST(LowQuality, DropsTheShadowsAndKeepsOnlyActorsInTheWater) {
    support::Driver driver;
    driver.stepUntil(App::IsInitialized);
    AssetProxy::LoadScene("Workbench", {}, {});
    // The scene arrives over later frames, and the quality settings are applied only once its root
    // exists.
    ASSERT_TRUE(driver.stepUntil([] { return bool(SceneProxy::getCurSceneRoot()); }));

    QualitySettingManager::setQuality();
    EXPECT_FALSE(scenes().findNode("Shadow"));
    const Water& water = part("Pool").component<Water>();
    EXPECT_EQ(water.reflectionLayers, Layers::maskOfNames("Enemy Logic Dead Pendant Reflect Occ"));
    EXPECT_EQ(water.refractionLayers, water.reflectionLayers);
}

}  // namespace
}  // namespace GameWorld
