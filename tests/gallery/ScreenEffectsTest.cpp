/*
 * Switches camera effects on one at a time over a bare scene and checks the pixels of the
 * resulting pictures. The fixture keeps one picture without effects, and most tests measure
 * against it, either by direct difference or by counting sharp edges. This works only while the
 * scene itself stays still, so that a change in the picture comes from the effect.
 */
#include <gtest/gtest.h>

#include "frame/assets/Shaders.h"
#include "frame/debug/MemonyProfiler.h"
#include "frame/effects/PostEffects.h"
#include "frame/effects/SceneGray.h"
#include "frame/effects/ScreenFade.h"
#include "frame/scenes/CameraManager.h"
#include "frame/scenes/GameWorld.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Root.h"
#include "screens/lobby/DebugManager.h"
#include "support/Driver.h"

namespace GameWorld {
namespace {

/// The game's own camera in the orchard, without the interface.
class ScreenEffects : public testing::Test {
protected:
    // The order matters: the game first gets two seconds to start, then its loading screen and
    // interface are removed and the scene is replaced. Two more frames pass before the reference
    // picture is taken.
    ScreenEffects() {
        driver.stepSeconds(2);
        GameWorld::Instance().destroyLoading();
        ui::root().setVisible(false);
        assets().loadSceneNow("Levels_1");
        driver.step(2);
        plain = driver.picture();
    }

    static Node& camera() { return CameraManager::MainCamera()->node(); }

    /// How many pixels differ clearly from their right-hand neighbour.
    static int edgesIn(const support::Screenshot& picture) {
        // Only the red channel is compared. A row with reds 0.2, 0.5 and 0.55 has one edge, as 0.3
        // passes the threshold and 0.05 does not.
        int edges = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 1; x < picture.width; ++x)
                edges += std::abs(picture.at(x, y).r - picture.at(x - 1, y).r) > 0.1f;
        }
        return edges;
    }

    support::Driver driver;
    support::Screenshot plain;
};

TEST_F(ScreenEffects, TheFadeCallsBackInTheDark) {
    ScreenFade& fade = camera().addComponent<ScreenFade>();
    int calls = 0;
    fade.blackAction = {forever, [&] { ++calls; }};
    driver.stepSeconds(1);
    // One second in, the sampled pixel should have about half its plain brightness.
    EXPECT_NEAR(driver.savePicture("effect-fade").at(270, 950).b, plain.at(270, 950).b / 2, 0.05);
    // The callback must come within the next 1.1 seconds, and at that moment no pixel may have
    // green above 0.05. The 2.1 seconds that follow let the fade end, and the count must still be
    // one.
    ASSERT_TRUE(driver.stepUntil([&] { return calls > 0; }, 1.1f));
    EXPECT_EQ(driver.picture().count([](Color color) { return color.g > 0.05f; }), 0);
    driver.stepSeconds(2.1f);
    EXPECT_FALSE(fade.isFading);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScreenEffects, TheGreyFilterLeavesNoColour) {
    SceneGray& gray = camera().component<SceneGray>();
    gray.grayScaleAmount = 1.5f;
    gray.setEnabled(true);
    // Green and blue may differ by 0.02 at most: a pixel with 0.50 and 0.45 would be counted as
    // coloured.
    EXPECT_EQ(driver.savePicture("effect-grey").count([](Color color) { return std::abs(color.g - color.b) > 0.02f; }),
              0);
    gray.setEnabled(false);
    EXPECT_EQ(driver.picture().differenceFrom(plain), 0);
}

TEST_F(ScreenEffects, BothBlursSoftenThePicture) {
    ScreenEffectScript& blur = camera().component<ScreenEffectScript>();
    for (const bool isGaussian : {false, true}) {
        blur.Gauss = isGaussian;
        blur.setEnabled(true);
        // The effect needs a frame after the flag changes before its shader is checked.
        driver.step();
        EXPECT_EQ(blur.shader, Shaders::Find(isGaussian ? "GaussianBlur" : "RadialBlur"));
        const auto picture = driver.savePicture(isGaussian ? "effect-gaussian-blur" : "effect-radial-blur");
        // Integer arithmetic: with 1000 edges in the plain picture, the blurred one must have
        // fewer than 750.
        EXPECT_LT(edgesIn(picture), edgesIn(plain) * 3 / 4);
        blur.setEnabled(false);
    }
}

TEST_F(ScreenEffects, ARepeatedFilterGrowsWithEachPass) {
    PostEffects& filter = camera().addComponent<PostEffects>();
    filter.shader = Shaders::Find("GaussianBlur");
    filter.material = makeRef<Material>(filter.shader);
    driver.step();
    const auto pictureAfter = [&](int passes) {
        filter.times = passes;
        return driver.picture();
    };
    // With zero passes the filter is still attached, so this is the baseline for the passes below.
    // It must keep over nine tenths of the plain picture's edges.
    const support::Screenshot untouched = pictureAfter(0);
    EXPECT_GT(edgesIn(untouched), edgesIn(plain) * 9 / 10);
    // Each call sets the number of passes itself, so the order in which the two pictures are taken
    // does not matter.
    EXPECT_GT(pictureAfter(3).differenceFrom(untouched), pictureAfter(1).differenceFrom(untouched));
}

TEST_F(ScreenEffects, TheMemoryOverlayShowsOnlyInDeveloperMode) {
    MemonyProfiler& profiler = camera().addComponent<MemonyProfiler>();
    driver.stepSeconds(1.1f);
    profiler.record();
    driver.stepSeconds(1.1f);
    // Taken with the profiler already attached and fed, so that the developer flag is what sets
    // the next picture apart.
    const support::Screenshot hidden = driver.picture();
    DebugManager::debug = true;
    EXPECT_GT(driver.savePicture("developer-overlay").differenceFrom(hidden), 0.2f);
}

}  // namespace
}  // namespace GameWorld
