#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/Screen.h"
#include "platform/render/Gpu.h"
#include "platform/render/canvas/Figure.h"
#include "platform/scene/Node.h"
#include "platform/ui/Ui.h"
#include "support/Driver.h"
#include "support/game/Gallery.h"

namespace platform {
namespace {

constexpr int kMostDrawCalls = 30;

class Theme : public testing::Test {
protected:
    static ui::Component& show(std::string_view name) {
        ui::loadPackage("ThemeGallery");
        ui::Component& shown = ui::create("ThemeGallery", name);
        ui::root().addChild(shown);
        return shown;
    }

    static Figure& showFigure(ui::Graph& holder, const std::string& address, float scale) {
        Node& node = assets().get<Template>(address)->instantiate();
        node.setLocalScale(Vec3(scale));
        holder.showNode(node);
        return *node.findComponent<Figure>();
    }

    void photographAtBothSizes(const ui::Component& shown, const std::string& name) {
        for (const PixelSize size : {PixelSize{540, 960}, PixelSize{1080, 1920}}) {
            screen().setNativeResolution(size);
            camera.photograph(fmt::format("theme-{}-{}", name, size.width), shown);
            EXPECT_LE(gpu::stats().drawCalls, kMostDrawCalls);
        }
    }

    support::Driver driver{{.scene = support::kEmptyScene}};
    support::Photographer camera{driver, {.settle = 20 * HeadlessHost::kFrameSeconds}};
};

TEST_F(Theme, Dialog) {
    photographAtBothSizes(show("Tasks"), "dialog");
}

TEST_F(Theme, Controls) {
    photographAtBothSizes(show("Controls"), "controls");
}

TEST_F(Theme, Lobby) {
    ui::Component& lobby = show("Lobby");
    showFigure(lobby.child<ui::Graph>("figure"), "skeleton/2/A_P_role_2.prefab", 115);
    lobby.child<ui::Graph>("model").showNode(assets().get<Template>("Test/Apple.prefab")->instantiate());
    photographAtBothSizes(lobby, "lobby");
}

TEST_F(Theme, Figures) {
    ui::Component& sheet = show("Sheet");
    int shown = 0;
    for (const std::string& address : assets().addresses("skeleton/")) {
        if (address.find("A_P_role_") == std::string::npos) continue;
        ui::Component& stand = ui::create("ThemeGallery", "Stand");
        sheet.child<ui::Component>("figures").addChild(stand);
        showFigure(stand.child<ui::Graph>("holder"), address, 50).setAnimation(fmt::format("act_{}", shown++ % 4 + 1));
    }
    photographAtBothSizes(sheet, "figures");
}

TEST_F(Theme, Pictures) {
    ui::Component& sheet = show("Sheet");
    for (const auto& [name, item] : ui::loadPackage("Theme").items()) {
        if (item.kind() != ui::Item::Kind::Picture) continue;
        ui::Image& swatch = ui::create<ui::Image>("ThemeGallery", "Swatch");
        swatch.setUrl(item.url());
        sheet.child<ui::Component>("pictures").addChild(swatch);
    }
    photographAtBothSizes(sheet, "pictures");
}

}  // namespace
}  // namespace platform
