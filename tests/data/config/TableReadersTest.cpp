/*
 * Checks two ways of turning JSON text into config records. mapRecord takes the text and fills a
 * record on its own, while parsed builds a JsonObject tree and hands it to the record's own parse
 * method. The two differ in how strictly they match keys, in what they do with null placeholders
 * and in which numbers they accept, so each has its own tests. Failures are compared as message
 * text through failureOf. The last test sends one text through both and pins where the results
 * differ.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/LogCapture.h"
#include "data/config/CfgMapping.h"
#include "data/config/ChapterCfg.h"
#include "data/config/ChapterLibCfg.h"
#include "data/config/FightCfg.h"
#include "data/config/GuideCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/ItemAttrCfg.h"
#include "data/config/PanelCfg.h"
#include "data/json/JsonObject.h"

namespace GameWorld {
namespace {

using namespace testing;

// Starts from a default record and lets parse fill it, so a field whose key is not in the text
// shows its default in the tests.
template <class Record>
Record parsed(std::string_view text) {
    Record record;
    record.parse(JsonObject::Deserialise(text));
    return record;
}

TEST(MappedTables, TellAbsentFromEmpty) {
    // Key 2 holds a two-element list whose first element is null, so the record under test sits at
    // position 1.
    const auto guns = mapRecord<GunCfg>(R"({"num": {}, "unknown": 1, "cfg": {"2": [null,
        {"rsound": "", "ssound": null, "down": [], "repel": null, "ui": {}, "area": null}]}})");
    const auto& gun = guns.cfg[2][1];
    // An empty string, list or object counts as present. A null value and a key that is not in the
    // text both count as absent.
    EXPECT_TRUE(guns.num && gun.rsound && gun.down && gun.ui);
    EXPECT_FALSE(guns.head_rate || gun.ssound || gun.audio_at || gun.repel || gun.area || gun.aiming);
    // Asking an absent list for its rows gives an empty range and does not throw, so a caller can
    // loop without testing first.
    EXPECT_THAT(gun.repel.rows(), IsEmpty());
    EXPECT_EQ(guns.cfg[2].size(), 2);
    // Position 0 is inside the list, but its element is null, so find answers as it does for -1
    // and 2, which are out of range.
    for (const int index : {-1, 0, 2}) EXPECT_EQ(guns.cfg[2].find(index), nullptr);
}

TEST(MappedTables, NameWhatIsMissing) {
    const auto guns = mapRecord<GunCfg>(R"({"cfg": {"2": [null, {"down": [0]}]}})");
    const auto& gun = guns.cfg[2][1];
    EXPECT_EQ(failureOf([&] { guns.cfg[9]; }), "GunCfg.cfg has no key 9");
    // The null at position 0 still counts towards the size, which is why the message denies
    // element 0 and yet reports a size of 2.
    EXPECT_EQ(failureOf([&] { guns.cfg[2][0]; }), "GunCfg.cfg has no element 0 (its size is 2)");
    EXPECT_EQ(failureOf([&] { gun.down[1]; }), "GunCfg::C_g_cfg.down has no element 1 (its size is 1)");
    // An absent list is reported as absent, whatever the index, and not as a list of size 0.
    EXPECT_EQ(failureOf([&] { gun.repel[1]; }), "GunCfg::C_g_cfg.repel is absent");
    EXPECT_EQ(failureOf([&] { return gun.area->dis; }), "GunCfg::C_g_cfg.area is absent");
}

TEST(MappedTables, MatchKeysLooselyAndKeepTheirOrder) {
    // The key CFG fills cfg, auto fills auto_, and the whole number 3.0 is accepted where 3 is
    // expected.
    const auto items =
        mapRecord<ItemAttrCfg>(R"({"CFG": {"7": {"auto": true, "pt": 3.0, "attr": {"3": 0, "1": 0, "2": 0}}}})");
    EXPECT_TRUE(items.cfg[7].auto_);
    EXPECT_EQ(items.cfg[7].pt, 3);
    // Entries come in the order of the text, 3, 1, 2, and not sorted by key.
    EXPECT_THAT(items.cfg[7].attr.entries(), ElementsAre(Key(3), Key(1), Key(2)));
    // The missing x stays 0, and z, which a Vec2 has no place for, is ignored.
    EXPECT_EQ(mapRecord<GuideCfg::C_g_cfg>(R"({"size": {"y": 2, "z": 3}})").size, Vec2(0, 2));
}

TEST(MappedTables, GiveThePathOfAValueThatDoesNotFit) {
    // Each pair is a text and the full message it must give. The path joins keys with dots and
    // puts list positions in brackets, so the second element under key 2 is cfg.2[1]. The last two
    // cases are range checks: 40000 is above 32767, the largest 16-bit key, and 3000000000 is
    // above 2147483647, the largest signed 32-bit integer.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cfg": {"2": [null, {"n": "9"}]}})", "cfg.2[1].n: expected a number, found String"},
        {R"({"cfg": {"2": [0]}})", "cfg.2[0]: expected Dictionary, found Long"},
        {R"({"cfg": {"2": [{"ui": {"pos": {"x": true}}}]}})", "cfg.2[0].ui.pos.x: expected a number, found Bool"},
        {R"({"cfg": []})", "cfg: expected Dictionary, found List"},
        {R"({"num": {"40000": 1}})", "num.40000: \"40000\" is not an integer from -32768 to 32767"},
        {R"({"num": {"1": 3000000000}})", "num.1: 3000000000 is too large for this field"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(failureOf([&] { mapRecord<GunCfg>(text); }), message);
}

TEST(HandParsedTables, DropThePlaceholderOnlyUnderIntegerKeys) {
    const auto table = parsed<ChapterCfg>(R"({
        "cfg": [null, {"list": [null, {"deploy": {"11": [null, [null, {"id": 4}, {"id": 5}]]}}]}],
        "load": {"1001": [null, "tip"]},
        "Roll": {"chapterReward": {"3": [null, {"prob": 1, "awds": [null, {}]}, {"prob": 2}]}}})");
    // In cfg the leading null is kept as a default record, so the real chapter is at position 1.
    EXPECT_EQ(table.cfg[0].power, 0);
    EXPECT_FALSE(table.cfg[0].list);
    // Under deploy the null is dropped at both levels. The outer list shrinks to one option, and
    // ids 4 and 5 move to positions 0 and 1.
    const auto& options = table.cfg[1].list[1].deploy[11];
    ASSERT_EQ(options.size(), 1);
    EXPECT_EQ(std::pair(options[0][0].id, options[0][1].id), std::pair(4, 5));
    // The rewards under key 3 lose their null and start at 0, but the awds list inside keeps its
    // own and has size 2.
    EXPECT_EQ(table.Roll->chapterReward[3][0].awds.size(), 2);
    EXPECT_EQ(table.Roll->chapterReward[3][1].prob, 2);
    // The key of load is a number too, yet here the null stays as an empty first entry and the tip
    // remains at position 1.
    EXPECT_FALSE(table.load[1001][0]);
    EXPECT_EQ(table.load[1001][1], "tip");
}

TEST(HandParsedTables, ReadRenamedKeysAndKeepWhatASecondTextLacks) {
    // awdmul is the key that fills awdMultiply. The keys chapterPic and SID leave the fields
    // chapterPic and sid at 0, so key matching here is stricter than in mapRecord.
    auto stage =
        parsed<ChapterCfg::C_c_cfg_list>(R"({"gold": 12, "awdmul": 3, "chapterPic": 4, "SID": 5, "awd": null})");
    // Parsing again into the same record overwrites nothing that the second text leaves out: gold
    // is still 12 afterwards.
    stage.parse(JsonObject::Deserialise(R"({"talk": 6})"));
    EXPECT_EQ(std::tie(stage.gold, stage.awdMultiply, stage.chapterPic, stage.sid), std::tuple(12.0f, 3, 0, 0));
    // For this field null means present but empty, while fawd, whose key is missing, is absent.
    EXPECT_TRUE(stage.awd && stage.awd.empty() && !stage.fawd);
    // An empty object still creates the mode record, whose res then shows its default of 1.
    EXPECT_EQ(parsed<C_c_pshow>(R"({"mode": {}})").mode->res, 1);
}

TEST(HandParsedTables, FightTable) {
    const auto table = parsed<FightCfg>(R"({"tool_lib": [0, {"1": 5}], "talent_mutex": [],
        "playerclamp": {"m_r": {"x": 1}, "m_a": {"y": 1}}, "item_cfg": {"color": [null, "#FF0000", "#0000ff "]}})");
    // A 0 where a dictionary belongs reads as absent, whereas the empty list given for
    // talent_mutex reads as present and empty.
    EXPECT_FALSE(table.tool_lib[0]);
    EXPECT_EQ(table.tool_lib[1][1], 5);
    EXPECT_TRUE(table.talent_mutex && table.talent_mutex.empty());
    EXPECT_EQ(table.playerclamp->m_a, kRight);
    // The null is dropped, hex digits of either case are accepted, the trailing space does no
    // harm, and alpha becomes 1.
    EXPECT_THAT(table.item_cfg->color2.items(), ElementsAre(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));

    // Only the path at the start of each message is pinned. The keys 1 and 01 are the same
    // integer, so the second is refused as it arrives. 5.0 is refused although it is whole, unlike
    // the 3.0 that mapRecord takes.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"item_cfg": {"color": [null, "#red"]}})", "item_cfg.color: "},
        {R"({"player_att": {"hp": 1}})", "player_att.hp: "},
        {R"({"player_att": {"1": 1, "01": 2}})", "player_att.01: "},
        {R"({"player_att": null})", "player_att: "},
        {R"({"buyPower": [0, [0, 5.0]]})", "buyPower[1][1]: "},
    };
    for (const auto& [text, path] : refused) EXPECT_THAT(failureOf([&] { parsed<FightCfg>(text); }), StartsWith(path));
}

TEST(HandParsedTables, PanelTable) {
    const auto table = parsed<PanelCfg>(R"({"cfg": {"DShop": {"u": "Mall", "show": {"n1": [0, 5]}}},
        "menu": [0, [null, {"panel": "DShop"}]]})");
    EXPECT_EQ(table.cfg["DShop"].u, "Mall");
    EXPECT_EQ(table.cfg["DShop"].show["n1"][1], 5);
    EXPECT_FALSE(table.cfg["DShop"].open);
    // Here a 0 in place of an inner list gives a list that is present and empty, not an absent one
    // as in tool_lib.
    EXPECT_TRUE(table.menu[0] && table.menu[0].empty());
    EXPECT_EQ(table.menu[1][1].panel, "DShop");
    // The menu has to hold something: an empty list is an error.
    EXPECT_THROW(parsed<PanelCfg>(R"({"menu": []})"), JsonError);
}

TEST(MonsterEntry, HasTwoKeysThatOnlyTheMapperReads) {
    using Entry = ChapterLibCfg::C_c_lib_cfg_list_monsters;
    // One text for both readers. The mapper takes simp and the speed of runaway from it; parse
    // leaves simp empty and speed at 0.
    constexpr std::string_view kText = R"({"simp": [0, 7], "runaway": {"max": 2, "speed": 3}, "dmonster2": [{"id": 8}],
        "way": [{"x": 0, "y": 0, "z": 0}, {"x": 1, "y": 0, "z": 2}], "anger2": {"val": 300, "attr": {"400": 50}},
        "elude": {"head": {"spart": {"Head": {"val": 9}}}, "dodge": {"dis": 1.5}}})";
    const Entry mapped = mapRecord<Entry>(kText);
    const Entry byHand = parsed<Entry>(kText);
    EXPECT_EQ(std::pair(mapped.simp.size(), mapped.runaway->speed), std::pair(2, 3.0f));
    EXPECT_EQ(std::pair(byHand.simp.size(), byHand.runaway->speed), std::pair(0, 0.0f));
    // Apart from those two keys both records must agree, down to the nested elude entries, so a
    // change to one reader has to be matched in the other.
    for (const Entry& entry : {mapped, byHand}) {
        EXPECT_EQ(entry.runaway->max, 2);
        EXPECT_EQ(entry.dmonster2[0].id, 8);
        EXPECT_EQ(entry.way[1], Vec3(1, 0, 2));
        EXPECT_EQ(entry.anger2->attr[400], 50);
        EXPECT_EQ(entry.elude->head->spart["Head"].val, 9);
        EXPECT_EQ(entry.elude->dodge->dis, 1.5f);
        EXPECT_FALSE(entry.elude->unreal);
    }
}

}  // namespace
}  // namespace GameWorld
