/*
 * Packs small sources held in strings and compares what comes out, as text or as a list of errors.
 * packed() adds the sources and runs the packer's steps; resultOf() takes one asset from that.
 * Errors are gathered and not thrown, so the tests for mistakes can require exact sets of them,
 * each with its file and line. The last test measures synthesised sound by its samples.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Content.h"
#include "platform/assets/Xml.h"
#include "platform/core/Text.h"
#include "sound/Synthesiser.h"
#include "support/Failures.h"

namespace {

using Sources = std::map<std::string, std::string>;
using testing::ElementsAre;
using testing::HasSubstr;

pack::Content packed(const Sources& sources) {
    pack::Content content;
    for (const auto& [path, text] : sources) content.addSource(path, text, path);
    content.runSteps();
    return content;
}

/// The packed asset as text, with single quotes so that expectations stay readable; or else the first error.
std::string resultOf(const std::string& address, const Sources& sources) {
    pack::Content content = packed(sources);
    if (!content.errors().empty()) return *content.errors().begin();
    const pack::Item item = content.take(address);
    return platform::replaceAll(item.tree ? platform::writeXml(*item.tree) : item.bytes, "\"", "'");
}

const std::string kBase = R"(<thing size='1'><param name='skin' value='green'/>
    <part name='Body'><part name='Head' color='$skin'><eye/><eye/></part></part><tail/></thing>)";

TEST(Templates, Expand) {
    // In the first case skin is declared as a param and fills $skin, while size replaces the
    // attribute; what is added comes after what is inherited. In the second, 'eye[2]' counts from
    // 1 and finds the eye below Body and Head. In the fourth, i runs over 0, 1 and 2 and the test
    // drops 1: -1 + 2 * 2.25 gives 3.5, and $$ yields one dollar sign. In the fifth, sin takes
    // degrees. In the last, pick has one choice, so the result is certain.
    const std::pair<std::string, std::string> cases[] = {
        {"<thing extends='./base.t' skin='red' size='2'><remove path='Body/Head'/><hat color='$skin'/></thing>",
         "<thing size='2'><part name='Body'/><tail/><hat color='red'/></thing>"},
        {"<thing extends='a/middle.t' skin='blue'><edit path='eye[2]' shut='1'><lash/></edit></thing>",
         "<thing size='3'><part name='Body'><part name='Head' color='blue'><eye/><eye shut='1'><lash/></eye></part>"
         "</part></thing>"},
        {"<pair><thing extends='a/middle.t'><replace path='Body'><x/><y/></replace></thing></pair>",
         "<pair><thing size='3'><x/><y/></thing></pair>"},
        {"<row><repeat count='3'><if test='${i != 1}'><p at='${-1 + i * (2 + 0.25)} $i$$'/></if></repeat></row>",
         "<row><p at='-1 0$'/><p at='3.5 2$'/></row>"},
        {"<face><repeat in='L:-1 R:1' as='side:sign'><eye name='${side}1' x='${sign * sin(30)}'/></repeat></face>",
         "<face><eye name='L1' x='-0.5'/><eye name='R1' x='0.5'/></face>"},
        {"<yard uses='./props.library'><tree extends='oak' fruit='${pick(fig)}'/></yard>",
         "<yard><tree bears='fig'/></yard>"},
    };
    for (const auto& [source, expected] : cases) {
        // The case lies in the same folder as its parents, so './base.t' and 'a/base.t' name one
        // file.
        const Sources sources = {{"a/base.t", kBase},
                                 {"a/middle.t", "<thing extends='a/base.t' size='3'><remove path='tail'/></thing>"},
                                 {"a/props.library",
                                  "<library><define name='oak'><tree bears='$fruit'><param name='fruit' "
                                  "value=''/></tree></define></library>"},
                                 {"a/case.t", source}};
        EXPECT_EQ(resultOf("a/case.t", sources), expected);
    }
}

TEST(Templates, ChanceVariesWithinAnAssetButNotBetweenBuilds) {
    const Sources sources = {{"a.t", "<row><repeat count='20'><p x='${rand(2, 3)}'/></repeat></row>"}};
    std::set<float> values;
    const pack::Item row = packed(sources).take("a.t");
    for (const platform::Element& point : row.tree->children) values.insert(point.number("x"));
    // The set drops equal values, so the limit of 15 leaves room for a few of the 20 draws to
    // coincide.
    EXPECT_GT(values.size(), 15u);
    EXPECT_GE(*values.begin(), 2);
    EXPECT_LE(*values.rbegin(), 3);
    // Two separate packings must draw the same numbers.
    EXPECT_EQ(resultOf("a.t", sources), resultOf("a.t", sources));
}

TEST(Packer, RefusesMistakesWithFileLineAndName) {
    struct Case {
        std::string file, source, name;
    };
    // Each mistake stands on the second line, so that a line number left at 1 fails. The paths
    // into a/base.t rely on kBase: it has no Wing, and its two eyes make 'eye' ambiguous.
    const Case cases[] = {
        {"a/x.t", "<a>\n<thing extends='a/gone.t'/></a>", "a/gone.t"},
        {"a/x.t", "<a>\n<a extends='a/x.t'/></a>", "circle"},
        {"a/x.t", "<thing extends='a/base.t'>\n<edit path='Wing'/></thing>", "Wing"},
        {"a/x.t", "<thing extends='a/base.t'>\n<remove path='eye'/></thing>", "2 times"},
        {"a/x.t", "<a>\n<b c='$colour'/></a>", "colour"},
        {"a/x.t", "<a>\n<b c='${1 / 0}'/></a>", "1 / 0"},
        {"a/x.t", "<a>\n<b material='a/Ice.mat'/></a>", "a/Ice.mat"},
        {"a/x.t", "<a>\n<b></a>", "mismatch"},
        {"a/x.prefab", "<node>\n<node skim='red'/></node>", "skim"},
        {"a/x.sounds", "<sounds><sound name='s'>\n<layer notes='C4 H4'/></sound></sounds>", "H4"},
        {"UI/X/a.xml", "<package>\n<sound name='A' src='Audio/hush.wav'/></package>", "hush"},
        {"GameCfg/T/b.json", "{\"cfg\": {\"2\": 0,\n\"1\": 0}}", "\"1\""},
        {"GameCfg/U.json", "{\"k\": 1,\n\"k\": 2}", "\"k\""},
        {"GameCfg/U.json", "{\n\"k\" 1}", "syntax error"},
        {"GameCfg/R/b.txt", "8\tfig\n7\tplum", "\"7\""},
    };
    for (const auto& [file, source, name] : cases) {
        // The fragments in T and R are valid alone and hold the ids 1 and 7, which the cases for
        // b.json and b.txt repeat.
        const pack::Content content = packed({{"a/base.t", kBase},
                                              {"GameCfg/T/a.json", R"({"cfg": {"1": 0}})"},
                                              {"GameCfg/R/a.txt", "7\tpear"},
                                              {file, source}});
        // Exactly one error may come of each mistake, with no others following from it.
        EXPECT_THAT(content.errors(), ElementsAre(testing::AllOf(testing::StartsWith(file + ":2:"), HasSubstr(name))))
            << source;
    }
}

TEST(Packer, RefusesBrokenUiPackagesWithFileLineAndName) {
    const support::ExpectFailure missingTexts("the language table has no");
    // UI/Good must raise no error, not even for '@@home'; it has no items named gone or Sign,
    // which two of the others ask for. In UI/Page the text before the bar is known and the one
    // after it is not.
    const pack::Content content = packed({
        {"GameCfg/language0.json", R"({"known": "Fine"})"},
        {"UI/Good/a.xml", "<package><text name='A' text='@known'/><text name='B' text='@@home'/></package>"},
        {"UI/Key/a.xml", "<package>\n<text name='A' text='@unknown'/></package>"},
        {"UI/Page/a.xml",
         "<package><component name='A'><controller name='c1' pages='2'/>\n"
         "<text text.c1='@known|@later'/></component></package>"},
        {"UI/Picture/a.xml", "<package>\n<image name='A' src='ui://Good/gone'/></package>"},
        {"Head.prefab", "<node>\n<ScenePanel item='ui://Good/Sign'/></node>"},
        {"UI/Uses/a.xml", "\n<package uses='Nowhere'/>"},
    });
    const auto error = [](const std::string& file, const std::string& name) {
        return testing::AllOf(testing::StartsWith(file + ":2:"), HasSubstr(name));
    };
    EXPECT_THAT(content.errors(),
                testing::UnorderedElementsAre(error("UI/Key/a.xml", "unknown"), error("UI/Page/a.xml", "later"),
                                              error("UI/Picture/a.xml", "gone"), error("Head.prefab", "Sign"),
                                              error("UI/Uses/a.xml", "Nowhere")));
}

TEST(Tables, ListsWrittenByIndexMergeAcrossFragments) {
    // A key that ends in [] holds a list as index and value, and gaps become null. Here index 3
    // comes from a.json, 1 and 2 from b.json, and 0 from neither; the empty rows[] still yields
    // [null].
    const Sources sources = {{"GameCfg/T/a.json", R"({"cfg[]": {"3": {"rows[]": {}}}})"},
                             {"GameCfg/T/b.json", R"({"cfg[]": {"1": 5, "2[]": {"1": 6}}})"}};
    EXPECT_EQ(resultOf("GameCfg/T.json", sources), "{'cfg':[null,5,[null,6],{'rows':[null]}]}");
}

TEST(Tables, AreAssembledFromFragmentsAndCopiedByAliases) {
    // Keys keep the order in which they came, T.json before its fragments, so 9 stays ahead of 2.
    // Lines that begin with // are dropped, rows are joined with a line break even though a.txt
    // does not end in one, and the empty column in b.txt is kept.
    const Sources sources = {{"GameCfg/T.json", R"({"z": 1.0, "cfg": {"9": [1]}})"},
                             {"GameCfg/T/more.json", "// Why.\n{\"cfg\": {\"2\": [2]}}"},
                             {"GameCfg/Copy.json.alias", "GameCfg/T.json\n"},
                             {"GameCfg/R/a.txt", "// id, name\n1\tfig"},
                             {"GameCfg/R/b.txt", "2\t\tplum\n"}};
    EXPECT_EQ(resultOf("GameCfg/Copy.json", sources), "{'z':1.0,'cfg':{'9':[1],'2':[2]}}");
    EXPECT_EQ(resultOf("GameCfg/R.txt", sources), "1\tfig\n2\t\tplum\n");
    EXPECT_THAT(packed(sources).addresses("GameCfg/"),
                ElementsAre("GameCfg/Copy.json", "GameCfg/R.txt", "GameCfg/T.json"));
}

TEST(Synthesiser, PlaysNotesInTuneAndInTime) {
    using namespace pack::sound;
    // At 60 beats a minute a step of one beat lasts a second: A4, silence, C#5, and C#5 held on.
    const auto sound = platform::parseXml("<sound tempo='60' beats='4'><layer notes='A4 . C#5 -' step='1b'/></sound>");
    const std::vector<float> samples = synthesise(readRecipe(sound));
    ASSERT_EQ(samples.size(), 4u * kSampleRate);

    // Counts upward crossings, one for each cycle of a plain tone; the threshold lies above zero
    // so that near silence counts as none. Starting one sample late keeps samples[i - 1] in the
    // same second, and second 3 ends at the size asserted above.
    const auto cyclesInSecond = [&](int second) {
        constexpr float kThreshold = 0.01f;
        int cycles = 0;
        for (int i = second * kSampleRate + 1; i < (second + 1) * kSampleRate; ++i) {
            cycles += samples[i - 1] < kThreshold && samples[i] >= kThreshold;
        }
        return cycles;
    };
    EXPECT_NEAR(cyclesInSecond(0), 440, 3);
    EXPECT_EQ(cyclesInSecond(1), 0);
    EXPECT_NEAR(cyclesInSecond(3), 554, 3);
}

}  // namespace
