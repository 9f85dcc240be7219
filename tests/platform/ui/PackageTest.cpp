/*
 * Checks the way from package markup to live objects: items that extend others, error messages,
 * lookups by path, translation, late loading and creation, and sounds. Most tests write one or two
 * packages as text, create an item from them and inspect the result. A package that uses another
 * must name it when it is added, which lets its markup refer to the other's items directly. Some
 * tests replace shared hooks, such as the package loader or the text maker, and do so before
 * creating the objects concerned.
 */
#include <gmock/gmock.h>

#include "UiTest.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Builder.h"
#include "support/Failures.h"

namespace platform::ui {
namespace {

using UiPackages = UiTest;
using testing::ElementsAre;
using testing::HasSubstr;

// The size matters: images without a size of their own are expected to take on 40 by 20.
constexpr char kDot[] = R"(<picture name="dot" size="40,20"><rect fill="red"/></picture>)";

TEST_F(UiPackages, ItemsExtendOthersWithParametersEditsAndSlots) {
    addItems(std::string(kDot) + R"(
        <style name="Big" font="70" align="left"/>
        <component name="Frame" size="500,400">
          <param name="mood" value="calm"/>
          <text name="title" text="$mood"/>
          <image name="badge" src="dot"/>
          <button name="close" size="100,100"/>
          <column slot="true" pos="0,100"/>
        </component>)",
             "Base");
    addItems(R"(
        <Frame name="Angry" mood="angry"><text name="echo" text="very $mood" style="Big"/></Frame>
        <Angry name="Main" mood="furious" w="600">
          <remove path="close"/>
          <set path="echo" font="50"/>
          <repeat count="2" from="1"><Base.Frame name="inner$i" text="no. $i"/></repeat>
        </Angry>)",
             "T", "Base");
    Component& main = create("ui://T/Main");

    // "Main" sets the width alone, so the height of 400 still comes from Frame, two levels up.
    EXPECT_EQ(main.size(), Vec2(600, 400));
    // The outermost value of a parameter wins: furious over angry over calm. It reaches both the
    // inherited title and the "echo" that Angry added.
    EXPECT_EQ(main.text(), "furious");
    EXPECT_EQ(main.child("echo").text(), "very furious");
    // The edit replaces the 70 of the style "Big" but leaves the style's alignment.
    EXPECT_EQ(main.child<Text>("echo").style().size, 50);
    EXPECT_EQ(main.child<Text>("echo").style().align, TextAlign::Left);
    EXPECT_FALSE(main.findChild("close"));
    EXPECT_EQ(main.child("badge").size(), Vec2(40, 20));
    EXPECT_EQ(main.child("inner2/title").text(), "no. 2");
    // Children added by an extending item land in the slot column, the repeated ones included.
    // Their owner is still the component as a whole, and they are found by name from it because
    // the column has no name.
    EXPECT_EQ(main.child("inner2").parent(), main.child("echo").parent());
    EXPECT_EQ(main.child("inner2").owner().get(), &main);
    EXPECT_EQ(main.child("inner2").item()->create().text(), "calm") << "a clone has the item's own settings";
}

TEST_F(UiPackages, MistakesNameTheirFileLineAndWord) {
    // Each pair holds a faulty piece of markup and a word that the error must contain.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Missing/>)", "<Missing>"},
        {R"(<image src="nope"/>)", "nope"},
        {R"(<image src="ui://Other/nope"/>)", "Other/nope"},
        {R"(<button sound="hush"/>)", "hush"},
        {R"(<transition name="t0"><sound src="hush"/></transition>)", "hush"},
        {R"(<text colour="red"/>)", "colour"},
        {R"(<text color="reddish"/>)", "reddish"},
        {R"(<text w="wide"/>)", "wide"},
        {R"(<text text="$unknown"/>)", "unknown"},
        {R"(<text show="c9:0"/>)", "c9"},
        {R"(<text show="c1:2"/>)", "c1"},
        {R"(<text alpha.c1="1|most"/>)", "most"},
        {R"(<tween alpha="0"/>)", "tween"},
        {R"(<transition name="t0"><tween target="ghost" alpha="0"/></transition>)", "ghost"},
        {R"(<transition name="t0"><change alpha="none" at="1"/></transition>)", "none"},
        {R"(<Part><set path="ghost" x="1"/></Part>)", "ghost"},
    };
    int number = 0;
    for (const auto& [mistake, word] : cases) {
        // A fresh name for each case proves that the message names the right package and keeps the
        // cases from sharing one.
        const std::string name = fmt::format("P{}", number++);
        const Package& package =
            addItems("<component name='Part'/><component name='Main'><controller name='c1' pages='2'/>\n" + mistake +
                         "</component>",
                     name);
        EXPECT_THAT([&] { Builder::check(*package.findItem("Main")); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(name + ":2:"), HasSubstr(word))))
            << mistake;
    }
    // "A" contains "B", which extends "A", and "C" extends itself. Creation has to notice the
    // circle and throw instead of recursing without end.
    const Package& endless = addItems(R"(<component name="A"><B/></component><A name="B"/><C name="C"/>)");
    EXPECT_THROW(endless.findItem("A")->create(), std::runtime_error);
    EXPECT_THROW(endless.findItem("C")->create(), std::runtime_error);
}

TEST_F(UiPackages, CheckedLookupsNameWhatIsWrong) {
    Component& main = show(R"(<component name="Main"><component name="a"><text name="b"/></component></component>)");
    EXPECT_THAT([&] { main.child("a/c"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("a/c")));
    EXPECT_THAT([&] { main.child<Button>("a/b"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Button")));
    // The unchecked lookup returns an empty result for the wrong type, where child throws.
    EXPECT_FALSE(main.findChild<Button>("a/b"));
    EXPECT_FALSE(main.findChild("b")) << "a named container hides its children";
}

TEST_F(UiPackages, TranslationHoldsOnceAnItemIsMarked) {
    setTextLookup(
        [](const std::string& key) { return key == "hello" ? std::optional<std::string>("Hi") : std::nullopt; });
    const Item& item =
        *addItems(R"(<column name="Main"><text text="Play"/><text text="@hello"/></column>)").findItem("Main");
    EXPECT_THAT(support::visibleTexts(item.create()), ElementsAre("Play", "Hi"));

    loadTranslation(parseXml(R"(<strings><text of="Play">开始</text></strings>)"));
    // Loading a translation does not touch an item that was read before; marking it makes the next
    // creation use the new texts. The text looked up by key stays "Hi" throughout.
    EXPECT_THAT(support::visibleTexts(item.create()), ElementsAre("Play", "Hi"));
    item.markUntranslated();
    EXPECT_THAT(support::visibleTexts(item.create()), ElementsAre("开始", "Hi"));

    // The lookup above knows just "hello". This has to stand before the creation that asks for
    // "bye", so that the expected failure falls within its lifetime.
    const support::ExpectFailure missing("no \"bye\"");
    addItems(R"(<text name="Bye" text="@bye"/>)", "Other").findItem("Bye")->create();
}

TEST_F(UiPackages, AnImageWaitsForItsPackageAndKeepsTheLatestAddress) {
    std::vector<Action> waiting;
    // The callbacks are kept and not called, which holds the package in its loading state until
    // the test releases them.
    setPackageLoader([&](const std::string&, Action done) { waiting.push_back(done); });
    Image& patient = make<Image>();
    Image& fickle = make<Image>();
    patient.setUrl("ui://Icons/dot");
    fickle.setUrl("ui://Icons/dot");
    fickle.setUrl("");
    EXPECT_FALSE(patient.hasPicture());

    addItems(kDot, "Icons");
    // The package is added first, so that it can be found once the callbacks run. The second
    // image's callback comes after its address was cleared and must not bring the picture back.
    for (const Action& done : waiting) done();
    EXPECT_EQ(patient.size(), Vec2(40, 20));
    EXPECT_FALSE(fickle.hasPicture());
}

TEST_F(UiPackages, CreationCanComeLaterAndUseTheGamesTextClass) {
    struct Percent : Text {
        std::string formatValue(int64_t value) const override { return fmt::format("{}%", value); }
    };
    // This has to be set before creation, since it decides which class a text in the markup
    // becomes.
    setTextMaker(&make<Percent>);
    addItems(R"(<component name="Main"><text name="title"/></component>)");
    Handle<Component> made;
    createLater("T", "Main", {forever, [&](Component& component) { made = component; }});
    // The component is handed over in a later frame, so the handle is still empty right after the
    // call.
    EXPECT_FALSE(made);
    driver.step();
    made->child<Percent>("title").setValueNum(12);
    EXPECT_EQ(made->text(), "12%");
}

TEST_F(UiPackages, ButtonsAndTransitionsPlayTheSoundsOfAPackedPackage) {
    loadPackage("UIAudios");
    addItems(R"(<button name="Main" size="200,200" sound="Audio_Button">
                  <transition name="t0"><sound src="Audio_Getcoins" at="0.2"/></transition>
                </button>)",
             "T", "UIAudios");
    Component& button = create("T", "Main");
    root().addChild(button);
    button.transition("t0").play();
    // Stopping skips the sound that was still to come. The second run plays it once at 0.2
    // seconds, after the button's own sound.
    button.transition("t0").stop();
    button.transition("t0").play();
    tap(button);
    EXPECT_THAT(audio().history(), ElementsAre("Audio_Button"));
    wait(0.5f);
    EXPECT_THAT(audio().history(), ElementsAre("Audio_Button", "Audio_Getcoins"));

    audio().isSoundOn = false;
    tap(button);
    EXPECT_EQ(audio().timesPlayed("Audio_Button"), 1);
}

}  // namespace
}  // namespace platform::ui
