/*
 * Renders a studio of props at 200 by 400 pixels and checks cameras, materials, lines, trails,
 * particles and water by the colours that appear. The fixture hides the props, and a test shows
 * the ones it needs. shows projects a world point to a pixel and compares its colour, while
 * pixelsOf counts the pixels of a colour; both ask the driver for a picture on each call, so a
 * change made between two checks can be seen.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/core/Numbers.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawing.h"
#include "platform/render/Gpu.h"
#include "platform/render/Particles.h"
#include "platform/render/Ribbon.h"
#include "platform/render/Water.h"
#include "platform/scene/Node.h"
#include "support/Driver.h"

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Vec3 kAhead{0, 0, 10};
constexpr int kSpareLayer = 30;

bool isAbout(Color color, Color wanted) {
    return glm::distance(Vec3(color.toVec4()), Vec3(wanted.toVec4())) < 0.2f;
}

// A camera at the origin before a blue background, and props that each test brings on.
class WorldDrawing : public testing::Test {
protected:
    WorldDrawing() {
        for (const Handle<Node>& prop : studio.children()) prop->setActive(false);
    }

    static Camera& addCamera() {
        auto& added = Node::create("Eye").addComponent<Camera>();
        added.clear = Camera::Clear::Color;
        added.background = kBlue;
        return added;
    }

    Node& show(std::string_view name) {
        Node& prop = studio.child(name);
        prop.setActive(true);
        return prop;
    }

    bool shows(Color color, Vec3 point) {
        const Vec3 pixel = camera.worldToScreen(point);
        return isAbout(driver.picture().at(roundToInt(pixel.x), roundToInt(pixel.y)), color);
    }

    int pixelsOf(Color wanted) {
        return driver.picture().count([&](Color color) { return isAbout(color, wanted); });
    }

    // Must stay before camera and studio: members are built in this order, and both create nodes
    // in the scene the driver sets up.
    support::Driver driver{{.scene = support::kEmptyScene, .size = {200, 400}}};
    Camera& camera = addCamera();
    Node& studio = assets().get<Template>("Test/Studio.prefab")->instantiate();
};

TEST_F(WorldDrawing, ProjectionCountsFromTheBottomLeftAndTellsWhatIsBehind) {
    camera.fieldOfView = 90;
    // At 90 degrees and depth 10 half the height is 10 units, or 200 pixels; 2.5 and 5 units from
    // the centre (100, 200) make 50 and 100 pixels. The third value is the depth.
    EXPECT_LT(glm::distance(camera.worldToScreen({2.5f, 5, 10}), Vec3(150, 300, 10)), 0.01f);
    EXPECT_LT(camera.worldToScreen(-kAhead).z, 0);
    camera.orthographicSize = 10;
    EXPECT_LT(glm::distance(camera.worldToScreen({2.5f, 5, 40}), Vec3(150, 300, 40)), 0.01f);
}

TEST_F(WorldDrawing, ProjectionRaysAndThePictureAgree) {
    const Vec3 point{3, 4, 12};
    Node& red = show("Red");
    red.setPosition(point);
    red.setLocalScale(Vec3(-0.4f, 0.4f, 0.4f));
    camera.node().setPosition({-1, 1, 0});
    camera.node().setEulerAngles({-5, 12, 20});
    // Size 0 stands for perspective; the last viewport reaches past the bottom and the right of
    // the screen.
    for (const float orthographicSize : {0.0f, 8.0f}) {
        for (const Rect viewport : {Rect{0, 0, 1, 1}, Rect{0.4f, 0.5f, 0.6f, 0.5f}, Rect{0.1f, -0.1f, 1, 1}}) {
            SCOPED_TRACE(fmt::format("size {}, viewport from {}", orthographicSize, viewport.min().x));
            camera.orthographicSize = orthographicSize;
            camera.viewport = viewport;
            EXPECT_TRUE(shows(kRed, point));
            const Ray ray = camera.screenPointToRay(Vec2(camera.worldToScreen(point)));
            // Going the point's distance along the ray must end on the point, which also needs a
            // direction of length 1.
            EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(ray.origin, point), point), 0.01f);
        }
    }
}

TEST_F(WorldDrawing, ACameraDrawsOnlyItsLayersWithinItsFarClipAndViewport) {
    show("Red").setLayer(kSpareLayer);
    show("Green");
    EXPECT_TRUE(shows(kRed, kAhead));
    camera.layers = ~Layers::maskOf(kSpareLayer);
    EXPECT_TRUE(shows(kGreen, kAhead));
    camera.farClip = 15;
    // Green lies beyond 15 and the layer of Red is masked out, so just the background is left.
    EXPECT_EQ(pixelsOf(kBlue), 200 * 400);
    camera.viewport = {0.5f, 0, 0.5f, 0.25f};
    EXPECT_EQ(pixelsOf(kBlue), 100 * 100);
}

TEST_F(WorldDrawing, ALaterCameraDrawsOverAnEarlierOne) {
    show("Red");
    show("Green").setLayer(kSpareLayer);
    Camera& other = addCamera();
    other.layers = Layers::maskOf(kSpareLayer);
    // Clearing depth alone keeps the earlier picture and lets Green draw over Red. With order -1
    // the main camera comes later, and its colour clear wipes Green out.
    other.clear = Camera::Clear::Depth;
    other.order = 1;
    EXPECT_TRUE(shows(kGreen, kAhead));
    EXPECT_TRUE(shows(kRed, {0.9f, 0, 10}));
    other.order = -1;
    EXPECT_EQ(pixelsOf(kGreen), 0);
}

TEST_F(WorldDrawing, ACameraWithATargetLeavesTheScreenAlone) {
    show("Red");
    camera.targetTexture = makeRef<RenderTexture>(64, 32);
    // Black, not blue: even the background goes to the texture.
    EXPECT_EQ(pixelsOf({0, 0, 0, 1}), 200 * 400);
    EXPECT_EQ(Vec2(camera.worldToScreen(kAhead)), Vec2(32, 16));
    EXPECT_EQ(drawTargetOf(camera).width(), 64);
}

TEST_F(WorldDrawing, AWireframeLeavesFacesOpen) {
    show("Red");
    const int filled = pixelsOf(kRed);
    camera.wireframe = true;
    // Counts whatever is not background, so thin edges count even where they are not close to red.
    const int drawn = 200 * 400 - pixelsOf(kBlue);
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, filled / 2);
}

TEST_F(WorldDrawing, AnOwnMaterialChangesOneRendererAndASharedOneAll) {
    const Vec3 aside{0, 3, 10};
    auto& red = show("Red").component<Renderer>();
    auto& green = show("Green").component<Renderer>();
    green.node().setPosition(aside);
    green.setMaterial(red.sharedMaterial());
    // material() gives red a material of its own, so the one it shared with green keeps its
    // colour.
    red.material()->setColor("_Coat", kBlue);
    EXPECT_EQ(pixelsOf(kRed), 0);
    EXPECT_TRUE(shows(kGreen, aside));

    red.setMaterial(green.sharedMaterial());
    red.sharedMaterial()->setColor("_Coat", kRed);
    EXPECT_TRUE(shows(kRed, aside));
}

TEST_F(WorldDrawing, CracksSpreadAsTheThresholdFalls) {
    const Ref<Material> material = show("Shield").component<Renderer>().material();
    const support::Screenshot whole = driver.picture();
    float before = 0;
    for (const float threshold : {0.6f, 0.0f}) {
        material->setFloat("_Threshold", threshold);
        const float cracked = driver.picture().differenceFrom(whole);
        // Since before starts at 0, the first threshold must already change the picture, and the
        // second must change it more.
        EXPECT_GT(cracked, before) << threshold;
        before = cracked;
    }
}

TEST_F(WorldDrawing, ALineHasItsWidthFromEitherSideAndKeepsItsLookInItsOwnMaterial) {
    constexpr Color kRedOnBlue{1, 0, 1, 1};
    auto& line = show("Line").component<Line>();
    EXPECT_TRUE(shows(kRedOnBlue, {1.5f, 0.35f, 10}));
    EXPECT_TRUE(shows(kBlue, {1.5f, 0.7f, 10}));
    // Moves to depth 20 and looks back, so the line is seen from behind.
    camera.node().setPosition(kAhead * 2.0f);
    camera.node().lookAt(kAhead);
    line.material()->setTextureRepeats(3);
    EXPECT_TRUE(shows(kRedOnBlue, {0, 0.35f, 10}));
    line.points.resize(1);
    EXPECT_EQ(pixelsOf(kBlue), 200 * 400);
}

TEST_F(WorldDrawing, ATrailFadesWithTimeAndIsNotCarriedIntoTheNextUse) {
    Node& shot = show("Trail");
    const auto flyTo = [&](float x) {
        // The step before the move lets the trail note where it starts; the one after it takes in
        // the new place.
        driver.step();
        shot.setPosition({x, 0, 10});
        driver.step();
    };
    flyTo(2);
    EXPECT_TRUE(shows(kRed, kAhead));
    driver.stepSeconds(0.6f);
    EXPECT_EQ(pixelsOf(kRed), 0);

    flyTo(-2);
    EXPECT_TRUE(shows(kRed, kAhead));
    shot.setActive(false);
    // Too little time has passed for the red to fade by itself, so switching the node off and on
    // must have cleared it.
    shot.setActive(true);
    driver.step();
    EXPECT_EQ(pixelsOf(kRed), 0);
}

TEST_F(WorldDrawing, ParticlesSteppedByHandIgnoreTheFramesUntilPlayedAgain) {
    auto& burst = show("Burst").component<Particles>();
    auto& stream = burst.node().child("Stream").component<Particles>();
    burst.advance(0.5f);
    stream.advance(0.5f);
    driver.stepSeconds(2);
    EXPECT_EQ(burst.particleCount(), 5);
    EXPECT_EQ(stream.particleCount(), 5);
    EXPECT_TRUE(shows(kRed, kAhead));

    // Advancing burst carries its child along: stream goes from 5 to 12 without a call of its own.
    burst.advance(2);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_EQ(stream.particleCount(), 12);

    burst.play();
    driver.step();
    EXPECT_EQ(burst.particleCount(), 5);
    burst.stop();
    driver.stepSeconds(11);
    EXPECT_FALSE(stream.isPlaying());
}

TEST_F(WorldDrawing, WaterMirrorsOnlyItsReflectionLayers) {
    auto& water = show("Pond").component<Water>();
    show("Red").setLayer(kSpareLayer);
    const Vec3 image = camera.worldToScreen({0, -4, 10});
    const auto redness = [&] { return driver.picture().at(roundToInt(image.x), roundToInt(image.y)).r; };
    // With no layers to reflect, the pixel where the mirror image would appear gives the value
    // that the reflection has to beat.
    water.reflectionLayers = 0;
    const float plain = redness();
    water.reflectionLayers = Layers::maskOf(kSpareLayer);
    EXPECT_GT(redness(), plain + 0.05f);
}

}  // namespace
}  // namespace platform
