#include "UiTest.h"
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
        return color.r > 0.5f && color.g < 0.35f && color.b < 0.35f;
    }

    static Node& build(const std::string& xml) { return instantiate(std::make_shared<const Element>(parseXml(xml))); }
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
    EXPECT_FALSE(isRedAt({200, 450}));
    main.child<Component>("pane").scrollPane().setY(300);
    EXPECT_TRUE(isRedAt({200, 100}));
    EXPECT_TRUE(isRedAt({900, 100}));
    EXPECT_FALSE(isRedAt({700, 100}));
}

TEST_F(UiDrawing, AScreenPanelCoversTheRootOnlyWhileThatIsBehind) {
    show<Graph>(R"(<graph name="Main" fill="#00f" size="100%,100%"/>
                   <component name="Splash" size="100%,100%"><graph fill="#f00" inset="0"/></component>)");
    Node& splash = build(R"(<node name="ui"><ScenePanel item="ui://T/Splash" space="screen"/></node>)");
    driver.step();
    EXPECT_FALSE(isRedAt({1000, 1800}));
    root().setDepth(-1);
    EXPECT_TRUE(isRedAt({1000, 1800}));

    const Handle<Component> content = splash.component<ScenePanel>().content();
    splash.destroy();
    driver.step();
    EXPECT_FALSE(isRedAt({1000, 1800}));
    EXPECT_FALSE(content);
}

}  // namespace
}  // namespace platform::ui
