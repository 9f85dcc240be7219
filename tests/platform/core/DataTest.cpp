/*
 * Pins down how the basic data helpers behave at their edges: numbers, rotations, random draws,
 * text, binary records, files and preferences. Most checks feed in a limit, a broken input or a
 * failing disk and expect a defined result, an empty optional or a particular exception. The file
 * and preference tests work in a test folder and look at the files left behind, because keeping
 * the old data is part of the promise.
 */
#include <set>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/core/Binary.h"
#include "platform/core/Numbers.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "support/Failures.h"
#include "support/TestFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Numbers, LeaveNothingUndefined) {
    // Halves go to the even neighbour, so 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(-3.5), -4);
    // Casting a float that is out of range or NaN to int is undefined in C++, hence saturation and
    // zero.
    EXPECT_EQ(truncToInt(1e20f), INT32_MAX);
    EXPECT_EQ(truncToInt(std::nanf("")), 0);
    // The true quotient, 2147483648, is one more than an int32 can hold.
    EXPECT_EQ(divide(INT32_MIN, -1), INT32_MAX);
    EXPECT_THROW(modulo(1, 0), std::runtime_error);
    EXPECT_EQ(normalized(kZero), kZero);
}

TEST(Math, EulerAnglesAreLeftHandedAndReadBackInRange) {
    EXPECT_LT(glm::distance(fromEuler({0, 90, 0}) * kForward, kRight), 1e-6f);
    // A positive pitch tips the view downwards.
    EXPECT_LT((fromEuler({30, 0, 0}) * kForward).y, 0);
    // Angles read back lie from 0 up to 360: -20 becomes 340, 400 becomes 40 and -90 becomes 270.
    EXPECT_LT(glm::distance(toEuler(fromEuler({-20, 400, -90})), {340, 40, 270}), 1e-3f);
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so many angle triples mean
    // one rotation. The rotations are therefore compared, not the angles.
    EXPECT_LT(angleBetween(fromEuler(toEuler(fromEuler({90, 30, 10}))), fromEuler({90, 30, 10})), 0.1f);
    EXPECT_LT(glm::distance(lookRotation(kUp) * kForward, kUp), 1e-6f);
}

TEST(Random, KeepsItsBoundsAndRepeatsWithItsSeed) {
    Random random(5);
    std::set<int> below, between;
    for (int i = 0; i < 200; ++i) {
        // below leaves out its upper bound and between includes it. The fixed seed makes the 200
        // draws the same in each run.
        below.insert(random.below(-1, 2));
        between.insert(random.between(-1, 2));
    }
    EXPECT_THAT(below, ElementsAre(-1, 0, 1));
    EXPECT_THAT(between, ElementsAre(-1, 0, 1, 2));
    // An empty or reversed range answers its lower argument rather than failing.
    EXPECT_EQ(random.below(4, 4), 4);
    EXPECT_EQ(random.between(4, 2), 4);
    EXPECT_EQ(Random(9).real(), Random(9).real());
    EXPECT_NE(Random(9).real(), Random(10).real());
}

TEST(Text, FillsPatternsAndRefusesBrokenOnes) {
    // Doubled braces stand for one literal brace, so the middle part is a brace, the value and a
    // brace.
    EXPECT_EQ(formatText("{1}/{0} {{{2}}} {3}", 3, "茶", 1.0f / 3, true), "茶/3 {0.3333333} True");
    // Width counts characters, not bytes: the sign takes three bytes in UTF-8 and still gets two
    // spaces. A negative width aligns to the left.
    EXPECT_EQ(formatText("[{0,3}|{0,-3}]", "茶"), "[  茶|茶  ]");
    EXPECT_EQ(toText(15000000.0f), "1.5E+07");
    // In turn: an index without an argument, an unclosed brace, a stray closing brace and an index
    // that is no number.
    for (const char* broken : {"{1}", "{0", "}", "{x}"}) EXPECT_THROW(formatText(broken, 1), std::runtime_error);
    EXPECT_EQ(encodeUtf8(decodeUtf8("a é 茶 🧟")), "a é 茶 🧟");
    // These are the first two bytes of a three-byte sequence; the cut sequence becomes a single
    // replacement character.
    EXPECT_EQ(decodeUtf8("\xe8\x8c"), U"\ufffd");
    EXPECT_EQ(parseInt("12x"), std::nullopt);
}

TEST(Binary, ReadsWhatWasWrittenAndRefusesEveryCut) {
    BinaryWriter writer;
    writer.write<int16_t>(-2);
    writer.writeText(std::string(300, 'x'));
    writer.write<int32_t>(1);
    writer.write<float>(0.5f);
    const auto readAll = [](ByteSpan bytes) {
        BinaryReader reader(bytes);
        // The && operators evaluate from left to right, which keeps the reads in the order of the
        // writes.
        return reader.read<int16_t>() == -2 && reader.readText().size() == 300 && reader.readCount(4) == 1 &&
               reader.read<float>() == 0.5f;
    };
    const ByteSpan bytes = writer.bytes();
    // -2 is stored low byte first as fe ff. The text length 300 = 2 x 128 + 44 goes out seven bits
    // at a time: 44 with the high bit set is ac, then 02.
    EXPECT_THAT(bytes.first(4), ElementsAre(0xfe, 0xff, 0xac, 0x02));
    EXPECT_TRUE(readAll(bytes));
    // The record is 2 + 2 + 300 + 4 + 4 = 312 bytes long, and each prefix from 0 to 311 bytes must
    // throw rather than yield a wrong value.
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(readAll(bytes.first(size)), DamagedData);
}

TEST(Files, AFailedWriteLeavesTheOldFileWhole) {
    const Path file = support::testDataFolder() / "deep" / "record";
    ASSERT_TRUE(Files::writeText(file, "old"));
    // Writing goes to a neighbour with the ending .tmp first. The link sends that to a device that
    // reports a full disk on each write, so the step that would replace the old file is never
    // reached.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    EXPECT_FALSE(Files::writeText(file, "new"));
    EXPECT_EQ(Files::readText(file, support::kAnySize), "old");
}

TEST(Files, AFileLargerThanItsLimitIsNotRead) {
    const Path file = support::testDataFolder() / "record";
    ASSERT_TRUE(Files::writeText(file, "0123456789"));
    // The limit is inclusive: ten bytes pass a limit of 10 and fail one of 9.
    EXPECT_EQ(Files::readText(file, 10), "0123456789");
    EXPECT_FALSE(Files::isLargerThan(file, 10));
    EXPECT_EQ(Files::readText(file, 9), std::nullopt);
    EXPECT_TRUE(Files::isLargerThan(file, 9));
    EXPECT_FALSE(Files::isLargerThan(file.string() + "-missing", 0));
    // Nor is one that is no plain file and could keep the reader waiting or reading for ever.
    const Path pipe = support::testDataFolder() / "pipe";
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and
    // /dev/zero never comes to an end.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Files::read(pipe, 1 << 20), std::nullopt);
    EXPECT_EQ(Files::read("/dev/zero", 1 << 20), std::nullopt);
}

TEST(Files, AFullFileMakesWayForANewOne) {
    const Path file = support::testDataFolder() / "log";
    // 5 + 3 bytes fill the limit of 8 exactly and stay together. The ninth byte would exceed it,
    // so the full file moves to .old and a new one starts.
    ASSERT_TRUE(Files::appendWithin(file, "12345", 8));
    ASSERT_TRUE(Files::appendWithin(file, "678", 8));
    ASSERT_TRUE(Files::appendWithin(file, "9", 8));
    EXPECT_EQ(Files::readText(file, support::kAnySize), "9");
    EXPECT_EQ(Files::readText(file.string() + ".old", support::kAnySize), "12345678");
}

TEST(Preferences, AreReadBackAndADamagedFileIsSetAside) {
    Files::setDataFolder(support::testDataFolder());
    preferences().setInt("volume", 3);
    preferences().setFloat("time", 2);
    // A second object sees only what is on disk, so the setters must have written their values
    // without a separate save.
    Preferences restarted;
    EXPECT_EQ(restarted.getInt("volume"), 3);
    EXPECT_EQ(restarted.getFloat("time"), 2);
    // The value was stored as a float, and getInt answers the fallback instead of converting it.
    EXPECT_EQ(restarted.getInt("time", -1), -1);

    // Out of range, whole numbers saturate, even past what a signed 64-bit number holds.
    ASSERT_TRUE(Files::writeText(Files::dataFolder() / "preferences.json",
                                 R"({"volume": 18446744073709551615, "time": -9223372036854775808})"));
    Preferences outOfRange;
    EXPECT_EQ(outOfRange.getInt("volume"), std::numeric_limits<int>::max());
    EXPECT_EQ(outOfRange.getInt("time"), std::numeric_limits<int>::min());

    const support::ExpectFailure damaged("damaged");
    ASSERT_TRUE(Files::writeText(Files::dataFolder() / "preferences.json", "{\"vol"));
    EXPECT_EQ(Preferences().getInt("volume", 1), 1);
    EXPECT_EQ(Files::readText(Files::dataFolder() / "preferences.json.damaged", support::kAnySize), "{\"vol");

    // So is one too large to read, unread.
    const Path file = Files::dataFolder() / "preferences.json";
    ASSERT_TRUE(Files::writeText(file, R"({"volume": 5})"));
    constexpr std::uintmax_t kHuge = std::uintmax_t{3} << 30;
    std::filesystem::resize_file(file, kHuge);
    EXPECT_EQ(Preferences().getInt("volume", 1), 1);
    // The name ending in .damaged is already taken by the first file, so the second gets a number
    // and neither is lost.
    EXPECT_EQ(std::filesystem::file_size(Files::dataFolder() / "preferences.json.damaged2"), kHuge);
}

}  // namespace
}  // namespace platform
