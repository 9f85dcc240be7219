/*
 * Plays a small figure with one bone and two animations and checks when they end and how a
 * repeated track is sampled. The fixture appends the name of each ended animation to a string,
 * from which tests read both order and count.
 */
#include <gtest/gtest.h>

#include "platform/assets/Xml.h"
#include "platform/core/Clocks.h"
#include "platform/render/canvas/Figure.h"
#include "platform/render/canvas/FigureRig.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Node.h"
#include "support/Driver.h"

namespace platform {
namespace {

constexpr std::string_view kWaver = R"(
    <node name="Waver"><Figure>
      <bone name="arm"><rect size="10"/></bone>
      <animation name="idle" length="1"/>
      <animation name="wave" length="0.5"><move bone="arm" rot="0 40 10" times="2"/></animation>
    </Figure></node>)";

class Figures : public testing::Test {
protected:
    Figures() {
        figure.animationEnded.add(forever, [this](const std::string& name) { ended += name + ' '; });
    }

    support::Driver driver{{.scene = support::kEmptyScene}};
    SharedElement source = std::make_shared<Element>(parseXml(kWaver));
    Figure& figure = *instantiate(source).findComponent<Figure>();
    std::string ended;
};

TEST_F(Figures, AnAnimationEndsOnceUnlessItLoops) {
    figure.loop = false;
    figure.setAnimation("wave");
    driver.step(20);
    figure.setAnimation("wave");
    // The 35 steps so far outlast the 30 that wave needs at 60 a second; had the second call
    // restarted it, just 15 would have counted.
    driver.step(15);
    EXPECT_EQ(ended, "wave ") << "naming the current animation must not restart it";
    driver.step(90);
    EXPECT_EQ(ended, "wave ");

    figure.loop = true;
    figure.speed = 2;
    figure.setAnimation("idle");
    driver.step(70);
    EXPECT_EQ(ended, "wave idle idle ");
    EXPECT_THROW(figure.setAnimation("dance"), std::exception);
}

TEST_F(Figures, OnlyUnscaledTimeRunsDuringAPause) {
    clocks().setTimeScale(0);
    driver.step(70);
    EXPECT_EQ(ended, "");
    figure.unscaledTime = true;
    driver.step(70);
    EXPECT_EQ(ended, "idle ");
}

TEST_F(Figures, TracksRepeatAndRestOnTheirLastValue) {
    const FigureRig rig(source->children.front());
    // Two repeats in 0.5 s take 0.25 s each: 0.0625 s is halfway to the first peak, 0.375 s is the
    // second peak, and at 0.5 s the track rests at 10 instead of starting over at 0.
    for (const auto& [seconds, degrees] : {std::pair(0.0625f, 20), {0.125f, 40}, {0.375f, 40}, {0.5f, 10}}) {
        EXPECT_NEAR(rig.posesAt(&rig.animations.at("wave"), seconds).back().rotation, degrees, 0.01f) << seconds;
    }
}

}  // namespace
}  // namespace platform
