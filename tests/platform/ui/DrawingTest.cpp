/*
 * User interface and 3D content are drawn together, and single pixels of the picture are tested
 * for red. Positions are in units of the root, whose centre is at (540, 960) with y pointing down,
 * and isRedAt converts them to pixels. The helpers build a camera, a red cube or other nodes, and
 * the tests then move, scroll, hide or destroy these and look again. Points are chosen just inside
 * and outside an expected edge, so a changed size or position means working them out anew.
 */
#include "UiTest.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScenePanel.h"

namespace platform::ui {
namespace {

class UiDrawing : public UiTest {
protected:
    /// Whether the screen is mostly red at a point of the root.
    bool isRedAt(Vec2 point) {
        const Vec2 pixel = root().pointToScreen(point);
        const Color color = driver.picture().at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        // The limits leave room for shading on the cube's faces, and still reject the blue
        // background and the green cover.
        return color.r > 0.5f && color.g < 0.35f && color.b < 0.35f;
    }

    static Node& build(const std::string& xml) { return instantiate(std::make_shared<const Element>(parseXml(xml))); }

    /// Looks at the origin from 10 metres away, where a metre is 96 units of the root.
    static Camera& buildCamera() {
        Camera& camera = build(R"(<node pos="0 0 -10"><Camera/></node>)").component<Camera>();
        // With 90 degrees, half the view's height at 10 metres is 10 metres, which is 960 units of
        // the root: 96 for each metre.
        camera.fieldOfView = 90;
        camera.clear = Camera::Clear::Color;
        camera.background = {0, 0, 1, 1};
        return camera;
    }

    /// A red cube of one unit, which stands on its node.
    static Node& buildCube() { return assets().get<Template>("Test/RedCube.prefab")->instantiate(); }
};

TEST_F(UiDrawing, PanesClipAndScrollAndRingsUncoverClockwise) {
    Component& main = show(R"(
        <picture name="block" size="100,100"><rect fill="#f00"/></picture>
        <component name="Main">
          <component name="pane" size="400,400" scroll="vertical"><graph fill="#f00" pos="0,300" size="400,700"/></component>
          <image src="block" pos="600,0" size="400,400" reveal="ring" amount="0.25"/>
        </component>)");
    EXPECT_FALSE(isRedAt({200, 100}));
    EXPECT_TRUE(isRedAt({200, 350}));
    // The graph reaches down to 1000, but the pane ends at 400.
    EXPECT_FALSE(isRedAt({200, 450}));
    // Brings the graph's top edge from 300 to 0, so it now fills the pane.
    main.child<Component>("pane").scrollPane().setY(300);
    EXPECT_TRUE(isRedAt({200, 100}));
    // The image's centre is (800, 200). A quarter of the ring uncovers the upper right, and the
    // upper left stays hidden.
    EXPECT_TRUE(isRedAt({900, 100}));
    EXPECT_FALSE(isRedAt({700, 100}));
}

TEST_F(UiDrawing, AScreenPanelCoversTheRootOnlyWhileThatIsBehind) {
    show<Graph>(R"(<graph name="Main" fill="#00f" size="100%,100%"/>
                   <component name="Splash" size="100%,100%"><graph fill="#f00" inset="0"/></component>)");
    Node& splash = build(R"(<node name="ui"><ScenePanel item="ui://T/Splash" space="screen"/></node>)");
    driver.step();
    EXPECT_FALSE(isRedAt({1000, 1800}));
    // The root's own graph is blue and covers everything, so red can appear only once the root
    // lies behind the panel.
    root().setDepth(-1);
    EXPECT_TRUE(isRedAt({1000, 1800}));

    const Handle<Component> content = splash.component<ScenePanel>().content();
    splash.destroy();
    driver.step();
    EXPECT_FALSE(isRedAt({1000, 1800}));
    EXPECT_FALSE(content);
}

TEST_F(UiDrawing, AModelStandsOnItsGraphsPivotAndIsClippedAndScrolledWithIt) {
    Component& pane = show(R"(
        <component name="Main" size="400,400" scroll="vertical">
          <graph name="holder" pos="0,200" size="400,400" pivot="0.5,0.75"/>
          <graph fill="#0f0" pos="200,200" size="200,800"/>
        </component>)");
    // Level with its top and close by, so that in the world it fills the lower half of the screen.
    buildCamera().node().setPosition({0, 200, -105});
    Node& cube = buildCube();
    cube.setLocalScale(Vec3(200));
    EXPECT_TRUE(isRedAt({540, 1500}));
    pane.child<Graph>("holder").showNode(cube);
    EXPECT_FALSE(isRedAt({540, 1500})) << "it has left the world";

    // The pivot lies at (200, 200 + 0.75 * 400) = (200, 500). The cube of 200 stands on it,
    // covering x from 100 to 300 and y from 300 to 500, before the sibling and the pane cut parts
    // away.
    EXPECT_FALSE(isRedAt({150, 280}));
    EXPECT_TRUE(isRedAt({150, 320}));
    EXPECT_FALSE(isRedAt({80, 320}));
    EXPECT_FALSE(isRedAt({250, 320})) << "a later sibling covers it";
    EXPECT_FALSE(isRedAt({150, 420})) << "the pane clips it";
    // The cube moves up with the content and now covers y from 100 to 300.
    pane.scrollPane().setY(200);
    EXPECT_TRUE(isRedAt({150, 120}));
    EXPECT_FALSE(isRedAt({150, 320}));

    // Showing nothing hands the cube back to the world, where the camera sees it again.
    pane.child<Graph>("holder").showNode(nullptr);
    EXPECT_FALSE(isRedAt({150, 120}));
    EXPECT_TRUE(isRedAt({540, 1500}));
}

TEST_F(UiDrawing, AGraphWithoutASizeShowsAllOfItsModel) {
    Graph& holder = show<Graph>(R"(<graph name="Main" pos="500,1000"/>)");
    Node& cube = buildCube();
    cube.setLocalScale(Vec3(600));
    holder.showNode(cube);
    // The cube stands on (500, 1000) and covers x from 200 to 800 and y from 400 to 1000. With no
    // size on the graph, none of it is cut off.
    EXPECT_TRUE(isRedAt({220, 420}));
    EXPECT_FALSE(isRedAt({220, 1020}));
    cube.destroy();
    driver.step();
    EXPECT_FALSE(isRedAt({220, 420}));
}

TEST_F(UiDrawing, AnImageShowsWhatACameraSeesTheRightWayUp) {
    Image& image = show<Image>(R"(<image name="Main" pos="100,100" size="400,400"/>)");
    Camera& camera = buildCamera();
    camera.targetTexture = makeRef<RenderTexture>(128, 128);
    Node& cube = buildCube();
    cube.setLocalScale(Vec3(4));
    // The front face spans 1 to 5 metres right and up. At 20 units a metre around the image's
    // centre (300, 300), that is x from 320 to 400 and y from 200 to 280.
    cube.setPosition({3, 1, 2});
    image.showCamera(camera);
    EXPECT_TRUE(isRedAt({360, 240}));
    // Red here would mean a picture upside down, and red at the next point one mirrored sideways.
    EXPECT_FALSE(isRedAt({360, 360}));
    EXPECT_FALSE(isRedAt({240, 240}));
    // This is where the cube's front would appear if the camera also drew to the screen: about 3 *
    // 96 units right of and above the centre.
    EXPECT_FALSE(isRedAt({830, 670})) << "the camera leaves the screen alone";
    cube.setPosition({-3, 1, 2});
    EXPECT_TRUE(isRedAt({240, 240}));
}

TEST_F(UiDrawing, APanelInTheWorldFollowsItsNodeAndShrinksWithDistance) {
    addItems(R"(<component name="Sign" size="200,100"><graph fill="#f00" inset="0"/></component>)");
    const Camera& camera = buildCamera();
    Node& node = build(R"(<node pos="2 3 0" rot="0 70 0"><ScenePanel item="ui://T/Sign" unit="0.01"/></node>)");
    driver.step();
    const Component& sign = node.component<ScenePanel>().content();
    EXPECT_LT(glm::distance(centreOf(sign), Vec2(540 + 2 * 96, 960 - 3 * 96)), 1);
    // At 0.01 metres a unit the sign is 2 metres wide. It shows its full width although the node
    // is turned by 70 degrees, so it faces the camera.
    EXPECT_NEAR(sign.rootBounds().width, 2 * 96, 1);
    EXPECT_TRUE(isRedAt(centreOf(sign)));
    // One metre right of and half a metre above the sign's centre is its upper right corner.
    EXPECT_LT(glm::distance(sign.fromWorld({3, 3.5f, 0}, camera), Vec2(200, 0)), 1);

    node.setPosition({0, 0, 10});
    // Now 20 metres from the camera, twice as far, so half as wide.
    EXPECT_NEAR(sign.rootBounds().width, 96, 1);
    EXPECT_TRUE(isRedAt({540, 960}));
    node.setActive(false);
    EXPECT_FALSE(isRedAt({540, 960}));
    node.setActive(true);
    EXPECT_TRUE(isRedAt({540, 960}));

    node.setPosition({0, 0, -20});
    EXPECT_FALSE(isRedAt({540, 960})) << "behind the camera";
    const Vec2 unseen = sign.fromWorld({0, 0, -20}, camera);
    EXPECT_TRUE(std::isfinite(unseen.x) && std::isfinite(unseen.y));
    // Back in view first, so that the missing red can only come from showNode.
    node.setPosition({0, 0, 0});
    make<Graph>().showNode(node);
    EXPECT_FALSE(isRedAt({540, 960})) << "its model has left the world";
}

}  // namespace
}  // namespace platform::ui
