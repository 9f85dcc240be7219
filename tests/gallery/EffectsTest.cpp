/*
 * Shows effects in a bare scene through a camera made by the test, with no fight running. One test
 * measures the change against an empty picture; the other plays two effects side by side and saves
 * what they look like.
 */
#include <gtest/gtest.h>

#include "fight/effects/EffectsManager.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "support/Driver.h"

namespace platform {
namespace {

TEST(Effects, LinesTrailsParticlesCracksAndWaterShowInTheOrchard) {
    support::Driver driver({.scene = "Levels_1"});
    Node& eye = Node::create("Eye");
    eye.addComponent<Camera>();
    eye.setPosition({0, 1.8f, 0});
    const support::Screenshot bare = driver.picture();

    Node& shot = assets().get<Template>("Test/Fireworks.prefab")->instantiate().child("Shot");
    // The node takes 26 positions, from -2 to about 1.75, one frame at each, on a wave between
    // heights 2.85 and 3.35. Moving it frame by frame gives a trail a path to follow, which a
    // single jump would not.
    for (float x = -2; x < 1.8f; x += 0.15f) {
        shot.setPosition({x, 3.1f + 0.25f * std::sin(2 * x), 7});
        driver.step();
    }
    EXPECT_GT(driver.savePicture("effects").differenceFrom(bare), 0.05f);
}

}  // namespace
}  // namespace platform

namespace GameWorld {
namespace {

TEST(Effects, AHeadShotKillAndAMonsterGoingUnder) {
    support::Driver driver({.scene = "Levels_1"});
    platform::Node& eye = platform::Node::create("Eye");
    eye.addComponent<platform::Camera>();
    eye.setPosition({0, 1.6f, 0});
    EffectsManager::PlayEff(0, 10, {}, {-0.8f, 1.6f, 4});
    EffectsManager::PlayEff(0, 91, {}, {0.8f, 0.6f, 4});
    driver.stepSeconds(0.15f);
    driver.savePicture("effects_head_and_under");
}

}  // namespace
}  // namespace GameWorld
