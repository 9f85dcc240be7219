/*
 * Checks the helpers for strings, paths and text files. Most cases compare a returned value with a
 * literal and need no running game, while the file tests first point the data folder at a test
 * folder and then write, read and delete there. The expected values fix details that callers can
 * come to depend on, such as which letters are folded and how indexes are counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/helpers/IOHelper.h"
#include "frame/helpers/StringHelper.h"
#include "support/TestFolder.h"

namespace GameWorld {
namespace {

TEST(StringHelper, FoldsCaseInTwoWays) {
    EXPECT_TRUE(StringHelper::IEquals("Étage_3", "éTAGE_3"));
    // Unlike IEquals, the prefix test does not fold É.
    EXPECT_FALSE(StringHelper::IStartsWith("Étage_3", "étage"));
    EXPECT_TRUE(StringHelper::IEndsWith("My Levels", "LEVELS"));
    // Indexes count UTF-16 units: two for the melon and one for the space.
    EXPECT_EQ(StringHelper::IIndexOf("🍉 Melon", "mel"), 3);
    // The hash of "abc" with factor 31: 97 * 961 + 98 * 31 + 99 = 96354.
    EXPECT_EQ(StringHelper::LowerHashCode("ABC"), 96354);
}

TEST(StringHelper, MakesUniqueNamesAndTrimsMarks) {
    EXPECT_EQ(StringHelper::UniqueName({"Cube", "Cube 1"}, "Cube"), "Cube 2");
    // A name that ends in a number is counted up even when it is free, while a plain free name is
    // kept.
    EXPECT_EQ(StringHelper::UniqueName({}, "Cube 3"), "Cube 4");
    EXPECT_EQ(StringHelper::UniqueName({}, "Cube"), "Cube");
    EXPECT_EQ(StringHelper::TrimBom(Bytes{0xFF, 0xFE, 7}, {Encoding::Utf8, Encoding::Utf16}), Bytes{7});
    // Two of the three bytes of the UTF-8 mark are not a mark, so they stay.
    EXPECT_EQ(StringHelper::TrimBom(Bytes{0xEF, 0xBB}, Encoding::Utf8), (Bytes{0xEF, 0xBB}));
}

TEST(StringHelper, KnowsUrls) {
    for (const char* url : {"http://localhost:80/", "ftp://me:pw@a.example.org/x/y?z=1", "https://10.0.0.255"}) {
        EXPECT_TRUE(StringHelper::CheckIsUrl(url)) << url;
    }
    // Among the refused are an upper-case scheme, a first octet of 0, an octet above 255 and an
    // empty path segment.
    for (const char* url :
         {" ", "HTTP://a.com", "http://0.1.1.1", "http://1.1.1.256", "http://a.shop", "http://a.com//x"}) {
        EXPECT_FALSE(StringHelper::CheckIsUrl(url)) << url;
    }
}

TEST(IOHelper, WorksOnPathText) {
    // GetDirectory takes a last segment without a dot for a folder and returns the whole path, as
    // with "ver.2/readme". AdjustPath removes "x/.." but keeps the slash after it, which gives
    // "/y".
    const std::pair<std::string, std::string> cases[] = {
        {IOHelper::Combine("a", "b"), "a/b"},
        {IOHelper::Combine("C:", "x"), "C:x"},
        {IOHelper::GetDirectory("a/b/c.txt"), "a/b"},
        {IOHelper::GetDirectory("a/b/"), "a/b"},
        {IOHelper::GetDirectory("c.txt"), ""},
        {IOHelper::GetDirectory("ver.2/readme"), "ver.2/readme"},
        {IOHelper::GetFileNameWithoutExt("a.b/c.d.e"), "c.d"},
        {IOHelper::ChangeExtension("a.b/c", "txt"), "a.b/c.txt"},
        {IOHelper::AdjustPath("a\\b/../c"), "a/c"},
        {IOHelper::AdjustPath("x/../y"), "/y"},
        {IOHelper::AdjustUrl("a b@c"), "a%20b%40c"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
    EXPECT_EQ(IOHelper::PathHashCode("UI\\Main"), IOHelper::PathHashCode("ui/main"));
}

TEST(IOHelper, WritesReadsAndDeletesFiles) {
    Files::setDataFolder(support::testDataFolder());
    const std::string file = IOHelper::TempPath("notes/today.txt");
    // Takes the path of the file and creates the folder that holds it.
    IOHelper::CreateDirectory(file);
    IOHelper::AppendAllText(file, "one\r\n\ntwo\n");
    // Both line endings are accepted, the blank line is kept, and the final line break adds no
    // extra line.
    EXPECT_THAT(IOHelper::ReadAllLines(file), testing::ElementsAre("one", "", "two"));
    IOHelper::DeleteDirectory(IOHelper::GetDirectory(file));
    // A missing file has size 0, but reading it throws.
    EXPECT_EQ(IOHelper::GetFileSize(file), 0);
    EXPECT_THROW(IOHelper::ReadAllText(file), std::exception);
}

TEST(IOHelper, KeepsFilesInOtherEncodings) {
    Files::setDataFolder(support::testDataFolder());
    const std::string file = IOHelper::TempPath("wide.txt");
    IOHelper::AppendAllText(file, "é", Encoding::Utf16BigEndian);
    IOHelper::AppendAllText(file, "!", Encoding::Utf16BigEndian);
    // The byte order mark is written once, when the file begins, and not again by the second
    // append.
    EXPECT_EQ(IOHelper::ReadAllBytes(file), (Bytes{0xFE, 0xFF, 0, 0xE9, 0, '!'}));
    // Each byte above 127 turns into one question mark, here the two bytes of the mark.
    EXPECT_EQ(IOHelper::ReadAllText(file, Encoding::Ascii).substr(0, 2), "??");

    for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16, Encoding::Utf32}) {
        // Replaces the content, since otherwise the lines of the previous encoding would still be
        // there. The melon needs two units in UTF-16.
        IOHelper::WriteAllLines(file, {"🍉", "茶"}, encoding);
        EXPECT_THAT(IOHelper::ReadAllLines(file, encoding), testing::ElementsAre("🍉", "茶"));
    }
}

}  // namespace
}  // namespace GameWorld
