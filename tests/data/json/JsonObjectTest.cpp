/*
 * Checks the JSON tree and the conversions built on it. Deserialise turns text into JsonObject
 * nodes, Item and the setters work on those nodes, and TryGetValue converts a node into a C++
 * type. Records take part through JSON_FIELDS, and other types through a registered pair of
 * converters. Failures are told apart by JsonError::Kind, while some misfits are only logged and
 * give a fallback value, so several tests look at the log as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/LogCapture.h"
#include "data/json/Serialise.h"
#include "data/json/TypedRead.h"

namespace GameJson {
namespace {

using namespace testing;
using Kind = JsonError::Kind;
using MaybeText = std::optional<std::string>;

JsonObject json(std::string_view text) {
    return JsonObject::Deserialise(text);
}

template <class T>
T read(std::string_view text) {
    return json(text).TryGetValue<T>();
}

// Matches a callable that throws a JsonError of this kind. The message is not looked at; tests
// that care about it use failureOf.
auto failsWith(Kind kind) {
    return Throws<JsonError>(Property(&JsonError::kind, kind));
}

enum class Ripeness { Green, Ripe };

// Supplies the names by which the enum is read from text. The value passed in is ignored; its type
// picks the overload.
std::vector<std::pair<std::string, Ripeness>> enumMembers(Ripeness) {
    return {{"Green", Ripeness::Green}, {"Ripe", Ripeness::Ripe}};
}

// Has no JSON_FIELDS, so it can be read or written only once registerLabel has run.
struct Label {
    std::string word;
};

struct Pip {
    int id = 0;
    JSON_FIELDS(id)
};

// Has one member for each kind of conversion that record reading must handle, from plain numbers
// to containers and a custom type.
struct Fruit {
    int id = 0;
    uint8_t small = 0;
    double weight = 0;
    char16_t initial = 0;
    MaybeText name;
    Ripeness ripeness = Ripeness::Green;
    std::vector<Pip> pips;
    Array<int> marks;
    OrderedMap<int, std::string> notes;
    OrderedMap<std::string, Pip> named;
    Vec3 at;
    Label label;
    JSON_FIELDS(id, small, weight, initial, name, ripeness, pips, marks, notes, named, at, label)
};

// JSON_FIELDS also sets the order of the written members, which the round trip compares as exact
// text.
struct Basket {
    std::vector<Pip> pips;
    OrderedMap<int, float> prices;
    Vec2 at;
    Label label;
    JSON_FIELDS(pips, prices, at, label)
};

// Writes fig as #fig and drops the first character when reading, so the text must not be empty.
// The registration belongs to no single object, which is why BuildRecordsByMemberKind checks the
// unregistered case before it calls this.
void registerLabel() {
    JsonObject::RegisterCustomType<Label>([](const Label& label) { return "#" + label.word; },
                                          [](const std::string& text) { return Label{text.substr(1)}; });
}

TEST(JsonObject, KeepsKindsAndTheOrderOfMembers) {
    // The spelling of a number decides its kind: 5 is a Long, while 5.0 and 5e0 are Doubles.
    const JsonObject root = json(R"({"z": 5, "1": 5.0, "e": 5e0, "b": [10, 20], "c": null, "t": "a\"b"})");
    std::vector<std::string> seen;
    for (const auto& [name, child] : *root.members()) seen.push_back(name + " " + kindName(child->ElementType()));
    EXPECT_THAT(seen, ElementsAre("z Long", "1 Double", "e Double", "b List", "c Null", "t String"));

    // The count is for lists and is 0 on a dictionary. An integer passed to Item is turned into a
    // key, so 1 finds the member named 1, and 0 finds nothing although there is a first member.
    EXPECT_EQ(root.ListCount(), 0);
    EXPECT_EQ(root.Item(1), root.Item("1"));
    EXPECT_EQ(root.Item(0), nullptr);
    EXPECT_EQ(root.Item("Z"), nullptr);
    EXPECT_EQ(root.Item("t")->ToString(), "a\"b");
    EXPECT_EQ(root.Item("c")->ToString(), "null");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(root.Item("z")->GetEnumerator()));
}

TEST(JsonObject, ArraysReadKeysAsPositions) {
    const JsonObject list = json("[10, 20]");
    // On a list, a text key is parsed as a position, with spaces around it allowed. Past the end
    // gives null, but a negative position or a key that is no number throws.
    EXPECT_EQ(list.Item(" 1 ")->ToString(), "20");
    EXPECT_EQ(list.Item(2), nullptr);
    EXPECT_THAT([&] { list.Item("x"); }, failsWith(Kind::Format));
    EXPECT_THAT([&] { list.Item(-1); }, failsWith(Kind::OutOfRange));
    // An empty list answers null before it looks at the key, so even the keys that throw above are
    // accepted.
    EXPECT_EQ(json("[]").Item("x"), nullptr);
    EXPECT_EQ(json("[]").Item(-1), nullptr);
}

TEST(JsonObject, RejectsBadText) {
    // 9223372036854775808 is one more than the largest signed 64-bit integer. The last text nests
    // 100000 lists and must end in a syntax error, not exhaust the stack. A repeated key is a
    // syntax error too.
    const std::string texts[] = {"",
                                 "{",
                                 "[1,]",
                                 "1 2",
                                 R"({"a": 1, "a": 2})",
                                 "9223372036854775808",
                                 "-99999999999999999999",
                                 std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& text : texts)
        EXPECT_THAT([&] { json(text); }, failsWith(Kind::Syntax)) << text.substr(0, 30);
}

TEST(JsonObject, SettersChangeBothViewsButNoCopy) {
    JsonObject root = json(R"({"a": [1, 2], "b": null})");
    const JsonObject copy(root);
    const auto nine = std::make_shared<JsonObject>(int64_t{9});
    JsonObject& list = *root.Item("a");
    // SetListValue inserts and does not replace: [1,2] becomes [9,1,2], and the old first element
    // moves to position 1.
    list.SetListValue(0, nine);
    root.SetDicValue("c", nine);
    // Setting an existing key replaces its value in place, so b stays ahead of c, which was added
    // before this call.
    root.SetDicValue("b", nine);
    EXPECT_EQ(list.Item(1)->ToString(), "1");
    EXPECT_EQ(root.ToString(), R"({"a":[9,1,2],"b":9,"c":9})");
    // The copy was made before the changes and shares no nodes with the root that they could show
    // through.
    EXPECT_EQ(copy.ToString(), R"({"a":[1,2],"b":null})");
    EXPECT_EQ(copy.Item("a")->ListCount(), 2);

    EXPECT_THAT([&] { list.SetListValue(4, nine); }, failsWith(Kind::OutOfRange));
    EXPECT_EQ(failureOf([&] { root.SetDicValue("k", nullptr); }), "obj");
    EXPECT_EQ(failureOf([&] { list.SetDicValue("k", nine); }), "Pls change parent of this node to dictionary: List");
    // The refused call has already put the key among the members by the time it throws, and it
    // stays there.
    EXPECT_TRUE(list.members()->contains("k"));
    EXPECT_EQ(failureOf([&] { root.SetListValue(0, nine); }), "Pls change parent of this node to list: Dictionary");
}

TEST(JsonTypedRead, IntegersAndBooleansLogAMisfitWhileOtherKindsThrow) {
    LogCapture log;
    // Integers keep their low bits without a log entry: 4294967297 is 2^32 + 1 and gives 1, and
    // 65535 gives -1 in 16 bits. As a float the same number is rounded to 4294967296.
    EXPECT_EQ(read<int>("4294967297"), 1);
    EXPECT_EQ(read<int16_t>("65535"), -1);
    EXPECT_EQ(read<float>("4294967297"), 4294967296.0f);
    EXPECT_EQ(read<float>("2.5"), 2.5f);
    EXPECT_EQ(read<MaybeText>("null"), std::nullopt);
    EXPECT_EQ(read<Color>("null"), (Color{0, 0, 0, 0}));
    EXPECT_THAT(log.lines, IsEmpty());

    // Mixing up booleans and integers gives the zero value and logs the name of the wanted type.
    EXPECT_FALSE(read<bool>("7"));
    EXPECT_EQ(read<int>("true"), 0);
    EXPECT_THAT(log.lines, ElementsAre("bool", "int"));

    for (const char* text : {"2.0", "\"12\"", "[1]"})
        EXPECT_THAT([&] { read<int>(text); }, failsWith(Kind::InvalidCast));
    // A fraction converts to float but not to double, so code that reads decimals has to ask for
    // float.
    EXPECT_THAT([] { read<double>("2.5"); }, failsWith(Kind::InvalidCast));
    EXPECT_THAT([] { read<int>("{}"); }, failsWith(Kind::CannotCreate));
    // Without a type argument the node is read as a float, and text is parsed for it, leading
    // space included.
    EXPECT_EQ(json("\" 1.5\"").TryGetValue(), 1.5f);
}

TEST(JsonTypedRead, ByKeyNeverMixesKeysAndPositions) {
    // Starts at 9 so that the reset to 0 on a failed read is visible.
    int value = 9;
    // Unlike Item, an integer does not match the key "0", and text does not act as a list
    // position. A negative position gives false and does not throw.
    EXPECT_FALSE(json(R"({"0": 4})").TryGetValueByKey(0, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(json("[4]").TryGetValueByKey("0", value));
    EXPECT_FALSE(json("[4]").TryGetValueByKey(-1, value));
    EXPECT_TRUE(json("[4]").TryGetValueByKey(0, value));
    EXPECT_EQ(value, 4);
}

TEST(JsonTypedRead, TextsCarryOtherValues) {
    // Sets the local offset to two hours, so 23:05 UTC on 29 February becomes 01:05 on 1 March.
    // The year 2023 has no 29 February, so that text is refused.
    clocks().setWallClock(0, 2 * 3600);
    EXPECT_EQ(read<LocalTime>(R"("2024-02-29T23:05:09.250Z")"), (LocalTime{{2024, 3, 1, 1, 5, 9}, 250}));
    EXPECT_THAT([] { read<LocalTime>(R"("2023-02-29T00:00:00")"); }, failsWith(Kind::Format));
    EXPECT_THAT(read<Bytes>(R"("AQIDBA==")"), ElementsAre(1, 2, 3, 4));
    for (const char* text : {"A", "A===", "A=AA", "!!!!"})
        EXPECT_THAT([&] { parseBase64(text); }, failsWith(Kind::Format));
    // The same sixteen bytes may come as hyphenated hex or as base64.
    EXPECT_EQ(read<Uuid>(R"("00010203-0405-0607-0809-0a0b0c0d0e0f")"), read<Uuid>(R"("AAECAwQFBgcICQoLDA0ODw==")"));
    EXPECT_EQ(read<Ripeness>(R"("Ripe")"), Ripeness::Ripe);
    // A number in quotes is taken as the value of the enum, while names must match in case.
    EXPECT_EQ(read<Ripeness>(R"("1")"), Ripeness::Ripe);
    EXPECT_THAT([] { read<Ripeness>(R"("ripe")"); }, failsWith(Kind::Argument));
}

TEST(JsonTypedRead, Collections) {
    const JsonObject pairs = json(R"([{"k": 1, "v": "one"}])");
    // Asking for the raw list hands out the very list that the node holds, not a copy.
    EXPECT_EQ(pairs.TryGetValue<std::shared_ptr<RawList>>(), pairs.raw().asList());
    EXPECT_EQ(pairs.TryGetValue<Hashtable>().at(0).second.asString(), "one");
    EXPECT_EQ(pairs.TryGetValue<Array<RawValue>>().size(), 1u);
    EXPECT_EQ(read<TextDictionary>(R"({"a": "b"})").at("a"), "b");
    EXPECT_EQ(read<Array<std::string>>(R"(["a"])").at(0), "a");
    EXPECT_THAT([] { read<Array<Pip>>("[null]"); }, failsWith(Kind::NullReference));
    // A std::vector is refused as the outermost type, although it works as a member of a record;
    // Array is the one to ask for here.
    EXPECT_THAT([] { read<std::vector<int>>("[1]"); }, failsWith(Kind::InvalidCast));
}

TEST(JsonFactories, BuildValuesFromExactMembers) {
    // These types match names exactly, so Z is ignored and z stays 0.
    EXPECT_EQ(read<Vec3>(R"({"x": 1, "y": 2.5, "Z": 3})"), Vec3(1, 2.5f, 0));
    // Colour parts are cut to eight bits: 300 - 256 = 44.
    EXPECT_EQ(read<Color32>(R"({"r": 300})").r, 44);
    // The constructor takes w first, so the 2 comes ahead of the 1.
    EXPECT_EQ(read<Quat>(R"({"x": 1, "w": 2})"), Quat(2, 1, 0, 0));
    EXPECT_EQ(read<RectInt>(R"({"x": 1, "yMin": 2})").xMin, 0);
    // The direction is normalised on reading, so a length of 2 becomes 1.
    EXPECT_EQ(read<Ray>(R"({"direction": {"z": 2}})").direction, kForward);
    EXPECT_EQ(read<BoundsFloat>(R"({"center": {"x": 1}})").center, kRight);
    EXPECT_THAT([] { read<BoundsFloat>(R"({"size": 1})"); }, failsWith(Kind::InvalidCast));
    EXPECT_THAT([] { read<Vec3>(R"({"x": null})"); }, failsWith(Kind::NullReference));

    LogCapture log;
    // A component of the wrong kind becomes -1 and is logged, a missing one stays 0 without a log
    // entry, and a null one throws.
    EXPECT_EQ(read<Vec2>(R"({"x": "1"})"), Vec2(-1, 0));
    EXPECT_EQ(read<Vec2Int>(R"({"x": 1.5})"), Vec2Int(-1, 0));
    EXPECT_THAT(log.lines, ElementsAre("not supported this type: String", "not supported this type: Double"));
}

TEST(JsonFactories, BuildRecordsByMemberKind) {
    // Record members match without regard to case, so ID fills id. 300 is cut to 44 in eight bits,
    // a character field takes the first character of its text, and the unknown key is skipped.
    constexpr std::string_view kText = R"({"ID": 7, "small": 300, "weight": 2, "initial": "桃子", "name": null,
        "ripeness": "Ripe", "pips": [{"id": 3}], "marks": [4, 5], "notes": [{"k": 2, "v": "two"}],
        "named": {"a": {"id": 6}}, "at": {"y": 1}, "label": "#fig", "unknown": 1})";
    LogCapture log;
    const auto fruit = read<Fruit>(kText);
    EXPECT_EQ(std::tie(fruit.id, fruit.small, fruit.weight, fruit.initial), std::tuple(7, 44, 2.0, u'桃'));
    EXPECT_EQ(std::tie(fruit.name, fruit.ripeness, fruit.at), std::tuple(MaybeText(), Ripeness::Ripe, kUp));
    EXPECT_EQ(std::tie(fruit.pips.at(0).id, fruit.marks.at(1), fruit.named.at("a").id), std::tuple(3, 5, 6));
    EXPECT_EQ(fruit.notes.at(2), "two");
    // A member of an unregistered type costs one log line, and the members around it are still
    // read.
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("Your class is unsupported: ")));

    registerLabel();
    EXPECT_EQ(read<Fruit>(kText).label.word, "fig");
    EXPECT_THAT([] { read<Fruit>(R"({"id": null})"); }, failsWith(Kind::InvalidCast));
}

TEST(JsonObject, SerialisesRecordsAndReadsThemBack) {
    registerLabel();
    // The prices are out of numeric order and one is 2.0, so the exact comparison at the end also
    // proves that order and decimal form survive.
    const std::string text = R"({"pips":[{"id":3}],"prices":{"9":1.5,"2":2.0},"at":{"x":1.0,"y":2.0},"label":"#fig"})";
    const std::string typed = JsonObject::Serialise(JsonObject::Deserialise<Basket>(text, false), true);
    // Only the end of the type name is checked, since what stands before it depends on the
    // enclosing namespaces.
    EXPECT_THAT(json(typed).Item("$type")->ToString(), EndsWith("Basket"));
    EXPECT_EQ(JsonObject::Serialise(JsonObject::Deserialise<Basket>(typed, true), false), text);
}

}  // namespace
}  // namespace GameJson
