/*
 * Photographs the theme's sample components at two window sizes and holds each picture to a draw
 * call limit. A test gets its component from `show`, which puts it on the UI root, may fill it
 * with figures, models or swatches, and hands it to `photographAtBothSizes`. The fixture's driver
 * and camera are made anew for each test. The locale in the environment decides whether the
 * samples appear in Chinese.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/assets/Xml.h"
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

// The samples' words in Chinese, for the gallery's Chinese pictures.
constexpr const char* kChineseSamples = R"(<strings>
  <text of="Apple Acres">苹果园</text>
  <text of="Chests">宝箱</text>
  <text of="Claim">领取</text>
  <text of="Daily Tasks">每日任务</text>
  <text of="Daily">每日</text>
  <text of="Double">双倍</text>
  <text of="Drag to choose how fast the gun turns.">拖动来选择枪转动的快慢。</text>
  <text of="Effects">音效</text>
  <text of="Evolve">进化</text>
  <text of="FIGHT!">战斗！</text>
  <text of="Farm">农场</text>
  <text of="Feats">成就</text>
  <text of="Finish them all to win [color=red-10]rare gear[/color] 🎁">全部完成，赢取[color=red-10]稀有装备[/color] 🎁</text>
  <text of="Gear">装备</text>
  <text of="Gifts">礼物</text>
  <text of="Give up">放弃</text>
  <text of="Go">前往</text>
  <text of="Growth">成长</text>
  <text of="Level 7">等级 7</text>
  <text of="Low quality">低画质</text>
  <text of="Mail">邮件</text>
  <text of="Melon Masher">西瓜锤</text>
  <text of="Music">音乐</text>
  <text of="Not enough gems!">钻石不足！</text>
  <text of="OK">确定</text>
  <text of="One melon tea, please. Hold the zombies!">来一杯西瓜茶，别让僵尸过来！</text>
  <text of="Open chests">打开宝箱</text>
  <text of="Pick 30 melons">收获三十个西瓜</text>
  <text of="Pop 30 zombies">消灭三十个僵尸</text>
  <text of="Serve milk tea">端上奶茶</text>
  <text of="Settings">设置</text>
  <text of="Shop">商店</text>
  <text of="Sound and touch">声音与触控</text>
  <text of="Talents">天赋</text>
  <text of="Tasks">任务</text>
  <text of="Vibration">振动</text>
  <text of="Victory!">胜利！</text>
</strings>)";

// Matches by prefix, so both "zh" and "zh_CN" count. An unset variable gives null, which must be
// caught before a string_view is built from it.
bool isChinese() {
    const char* locale = std::getenv("OVERRIPE_LOCALE");
    return locale && std::string_view(locale).starts_with("zh");
}

class Theme : public testing::Test {
protected:
    // Loads the gallery package too, so tests that create further parts from "ThemeGallery" must
    // call this first.
    static ui::Component& show(std::string_view name) {
        // The samples speak the picture's language.
        if (isChinese()) ui::loadTranslation(parseXml(kChineseSamples));
        ui::loadPackage("ThemeGallery");
        ui::Component& shown = ui::create("ThemeGallery", name);
        ui::root().addChild(shown);
        return shown;
    }

    // The prefab must carry a `Figure` that `findComponent` can reach, since the result is
    // dereferenced unchecked. The scale applies equally to all three axes.
    static Figure& showFigure(ui::Graph& holder, const std::string& address, float scale) {
        Node& node = assets().get<Template>(address)->instantiate();
        node.setLocalScale(Vec3(scale));
        holder.showNode(node);
        return *node.findComponent<Figure>();
    }

    // The same component is shown at both sizes, the second exactly double the first each way.
    // Only the width goes into the name: "dialog" gives "theme-dialog-540" and
    // "theme-dialog-1080".
    void photographAtBothSizes(const ui::Component& shown, const std::string& name) {
        for (const PixelSize size : {PixelSize{540, 960}, PixelSize{1080, 1920}}) {
            screen().setNativeResolution(size);
            camera.photograph(fmt::format("theme-{}-{}", name, size.width), shown);
            // Read right after the photograph, so the count belongs to the picture just drawn. As
            // an EXPECT, a failure at the first size still lets the second be photographed.
            EXPECT_LE(gpu::stats().drawCalls, kMostDrawCalls);
        }
    }

    // Must stay above `camera`, which is constructed from it: members are built in the order they
    // are declared and destroyed in reverse.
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
        // Other addresses under "skeleton/" are passed over before a stand is made, so they leave
        // no gap in the sheet.
        if (address.find("A_P_role_") == std::string::npos) continue;
        ui::Component& stand = ui::create("ThemeGallery", "Stand");
        sheet.child<ui::Component>("figures").addChild(stand);
        // Cycles through four animations: figures 0 to 3 play act_1 to act_4, and figure 4 starts
        // again at act_1.
        showFigure(stand.child<ui::Graph>("holder"), address, 50).setAnimation(fmt::format("act_{}", shown++ % 4 + 1));
    }
    photographAtBothSizes(sheet, "figures");
}

TEST_F(Theme, Pictures) {
    ui::Component& sheet = show("Sheet");
    // The swatches come from the "Theme" package itself, while the sheet and the swatch component
    // belong to "ThemeGallery".
    for (const auto& [name, item] : ui::loadPackage("Theme").items()) {
        // Items of other kinds are skipped, since a swatch is an image and takes its picture by
        // URL.
        if (item.kind() != ui::Item::Kind::Picture) continue;
        ui::Image& swatch = ui::create<ui::Image>("ThemeGallery", "Swatch");
        swatch.setUrl(item.url());
        sheet.child<ui::Component>("pictures").addChild(swatch);
    }
    photographAtBothSizes(sheet, "pictures");
}

}  // namespace
}  // namespace platform
