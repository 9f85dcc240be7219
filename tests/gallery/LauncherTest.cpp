/*
 * Starts the app, takes a picture once the loading screen is gone, then loads a demo level and
 * expects the new picture to differ from the first by more than 0.4.
 */
#include <gtest/gtest.h>

#include "frame/app/App.h"
#include "frame/scenes/GameWorld.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

TEST(LauncherGallery, ALevelIsSeenThroughThePersistentCamera) {
    support::Driver driver;
    driver.stepUntil(App::IsInitialized);
    GameWorld::Instance().destroyLoading();
    driver.step();
    const support::Screenshot before = driver.picture();

    const Ref<SceneBase> level = makeRef<DemoScene>(1);
    level->Initialize();
    ASSERT_TRUE(driver.stepUntil([&] { return level->IsLoaded(); }));
    EXPECT_GT(driver.savePicture("launcher-level").differenceFrom(before), 0.4f);
}

}  // namespace
}  // namespace GameWorld
