/*
 * Feeds a toggle its own last answer whenever the overlay is drawn, and checks that a tap
 * elsewhere leaves it alone while a tap on it flips it once.
 */
#include <gtest/gtest.h>

#include "platform/render/canvas/Overlay.h"
#include "platform/scene/Node.h"
#include "support/Driver.h"

namespace platform {
namespace {

struct Tool : Component {
    void onOverlay() override { isOn = overlay::toggle({0, 0, 100, 60}, isOn, "比较"); }

    bool isOn = false;
};

TEST(Overlay, AToggleFlipsOncePerTapOnIt) {
    support::Driver driver({.scene = support::kEmptyScene});
    const Tool& tool = Node::create("Tool").addComponent<Tool>();
    driver.setDrawing(true);
    driver.tap({50, 30});
    EXPECT_FALSE(tool.isOn) << "overlays count from the top, touches from the bottom";
    driver.tap({50, 930});
    driver.step(2);
    EXPECT_TRUE(tool.isOn);
}

}  // namespace
}  // namespace platform
