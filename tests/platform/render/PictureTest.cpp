/*
 * Paints small pictures written in XML and compares their middle row of pixels, spelled as
 * letters, with the expected one; it also checks parameters and error messages. lastPictureOf
 * wraps the XML in a package and parses the last picture in it, and middleRowOf paints the result
 * into a bitmap.
 */
#include <gmock/gmock.h>

#include "platform/assets/Xml.h"
#include "platform/render/canvas/Layer.h"
#include "platform/render/canvas/Picture.h"

namespace platform {
namespace {

/// The last of some `<picture>` elements, which may use the others.
Picture lastPictureOf(const std::string& xml) {
    const Element package = parseXml("<package>\n" + xml + "</package>", "art.xml");
    // Finds a picture by name alone; null stands for an unknown one, as with 'gone' among the
    // mistakes below.
    const auto lookup = [&package](const std::string&, const std::string& name) -> const Element* {
        for (const Element& picture : package.children) {
            if (picture.text("name", "") == name) return &picture;
        }
        return nullptr;
    };
    return Picture::parse(package.children.back(), "Art", lookup);
}

/// One letter for each pixel of the middle row: r, g or b for the strongest channel, "." for none.
std::string middleRowOf(const Picture& picture) {
    Bitmap bitmap(Extent{{0, 0}, picture.size()});
    paintLayer(bitmap, picture.data().content, {});
    std::string row;
    for (int x = 0; x < bitmap.width; ++x) {
        const Pixel pixel = bitmap.at(x, bitmap.height / 2);
        row += pixel.r > 128 ? 'r' : pixel.g > 128 ? 'g' : pixel.b > 128 ? 'b' : '.';
    }
    return row;
}

TEST(Picture, PaintsItsLayers) {
    // In the first case the inset leaves pixels 0 and 9 empty, the outline takes 1, 2, 7 and 8,
    // and the fill keeps 3 to 6. In the repeat case the copies at 0 and 2 are mirrored about 5 to
    // 9 and 7.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<rect inset="1" fill="#f00" outline="2 #00f"/>)", ".bbrrrrbb."},
        {R"(<group outline="2 #00f"><rect size="4" fill="#f00"/></group>)", ".bbrrrrbb."},
        {R"(<line points="5,0 5,10" width="2" fill="#f00" outline="1 #00f"/>)", "...brrb..."},
        {R"(<rect size="4" fill="#f00" shadow="2,0 #00f"/>)", "...rrrrbb."},
        {R"(<rect size="4" fill="#f00"/><rect box="0,0,5,10" fill="#0f0" mode="inside"/>)", "...ggrr..."},
        {R"(<rect fill="#f00"/><ellipse r="3" mode="erase"/>)", "rr......rr"},
        {R"(<rect box="0,0,1,10" fill="#f00" repeat="2" step="2,0" mirror="5"/>)", "r.r....r.r"},
        {R"(<path d="M0,0 H10 V10 H0 Z M3,3 v4 h4 v-4 z" fill="#0f0"/>)", "ggg....ggg"},
        {R"(<rect fill="#f00" hue="120"/><rect if="false"/>)", "gggggggggg"},
    };
    for (const auto& [layers, row] : cases) {
        EXPECT_EQ(middleRowOf(lastPictureOf("<picture size='10'>" + layers + "</picture>")), row) << layers;
    }
}

TEST(Picture, ParametersPassThroughExtendsAndUse) {
    const std::string base = R"(
        <picture name="chip" size="4" slice="1" color="#f00"><rect fill="@color"/></picture>
        <picture name="same" extends="chip"/>)";
    // The new color must reach the fill through two levels of extends, and the slice of chip is
    // inherited too.
    const Picture extended = lastPictureOf(base + R"(<picture extends="same" color="#0f0"/>)");
    EXPECT_EQ(middleRowOf(extended), "gggg");
    EXPECT_TRUE(extended.stretches());
    // The box starts at 2 and is 6 wide, so pixels 2 to 7 turn blue although the picture used is 4
    // wide.
    const std::string user = R"(<picture size="8"><use picture="same" box="2,0,6,8" color="#00f"/></picture>)";
    EXPECT_EQ(middleRowOf(lastPictureOf(base + user)), "..bbbbbb");
}

TEST(Picture, MistakesNameTheirPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<rect fill="mauve"/>)", "mauve"},    {R"(<rect fil="red"/>)", "fil"},
        {R"(<rect fill="@tone"/>)", "tone"},     {R"(<blob/>)", "blob"},
        {R"(<use picture="gone"/>)", "gone"},    {R"(<use picture="self"/>)", "contains itself"},
        {R"(<emoji char="ab"/>)", "emoji"},      {R"(<path d="M0,0 Q1,2"/>)", "'Q'"},
        {R"(<polygon points="1,2 3"/>)", "x,y"},
    };
    for (const auto& [layer, problem] : cases) {
        const std::string xml = "<picture name='self' size='10'>\n" + layer + "</picture>";
        EXPECT_THAT([&xml] { lastPictureOf(xml); }, testing::ThrowsMessage<std::exception>(testing::AllOf(
                                                        testing::HasSubstr("art.xml:3"), testing::HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace platform
