/*
 * Checks JsonCompress against the gzip and xz commands, which must therefore be available to the
 * shell. Data goes both ways: the tools unpack what CompressJson wrote, and DecompressJson unpacks
 * what the tools wrote. The flag best selects the format, LZMA when true and gzip when false.
 * Further tests pin the LZMA header and the result for damaged input.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "data/LogCapture.h"
#include "data/json/JsonCompress.h"
#include "support/TestFolder.h"

namespace GameJson {
namespace {

using namespace testing;

// The unsigned product wraps modulo 2^32, so the numbers jump about: row 1 gives 2654435761 and
// row 2 gives 1013904226. The key is not ASCII, which brings multi-byte characters into the test.
std::string longText() {
    std::string text;
    for (unsigned row = 0; row < 20000; ++row) text += fmt::format("{{\"桃\":{}}},", row * 2654435761u);
    return text;
}

// The command goes to the shell unquoted, so it may carry options. The process id in the file
// names keeps test runs that share a folder apart.
Bytes pipedThrough(const std::string& command, ByteSpan input) {
    const Path in = Path(TempDir()) / fmt::format("compress-{}.in", getpid());
    const Path out = Path(in).replace_extension("out");
    EXPECT_TRUE(Files::write(in, input));
    EXPECT_EQ(std::system(fmt::format("{} < '{}' > '{}'", command, in.string(), out.string()).c_str()), 0) << command;
    const Bytes output = Files::read(out, support::kAnySize).value();
    Files::remove(in);
    Files::remove(out);
    return output;
}

TEST(JsonCompress, AgreesWithTheSystemsTools) {
    for (const bool best : {false, true}) {
        const std::string tool = best ? "xz --format=lzma" : "gzip";
        for (const std::string& text : {std::string(), longText()}) {
            SCOPED_TRACE(fmt::format("{}, {} bytes", tool, text.size()));
            LogCapture log;
            const Bytes ours = JsonCompress::CompressJson(text, best);
            // Comparing inside EXPECT_TRUE keeps the long texts out of the failure output.
            EXPECT_TRUE(textOf(pipedThrough(tool + " -d", ours)) == text);
            EXPECT_TRUE(JsonCompress::DecompressJson(ours, best) == text);
            EXPECT_TRUE(JsonCompress::DecompressJson(pipedThrough(tool, bytesOf(text)), best) == text);
            EXPECT_THAT(log.lines, IsEmpty());
        }
    }
}

// A .lzma header is one property byte, four bytes of dictionary size and eight of uncompressed
// length, lowest byte first. 0x0102 is 258, so bytes 5 to 12 start with 2, 1.
TEST(JsonCompress, TheLzmaHeaderStatesTheLength) {
    const Bytes packed = JsonCompress::CompressJson(std::string(0x0102, 'a'), true);
    EXPECT_EQ(packed.at(0), 93);
    EXPECT_THAT(Bytes(packed.begin() + 5, packed.begin() + 13), ElementsAre(2, 1, 0, 0, 0, 0, 0, 0));
}

TEST(JsonCompress, DamagedDataIsLoggedAndGivesNoText) {
    const Bytes gzip = JsonCompress::CompressJson(longText(), false);
    const Bytes lzma = JsonCompress::CompressJson(longText(), true);
    // The spans point into gzip and lzma, which must outlive this table. Three bytes do not hold
    // the properties, twelve are one short of the 13-byte header, and half the data has a whole
    // header but no end. For gzip, losing the last byte of the trailer is enough.
    const struct {
        ByteSpan data;
        bool best;
        std::string reason;
    } cases[] = {
        {ByteSpan(lzma).first(3), true, "input .lzma is too short"},
        {ByteSpan(lzma).first(12), true, "Can't Read 1"},
        {ByteSpan(lzma).first(lzma.size() / 2), true, "the LZMA data ends early"},
        {ByteSpan(gzip).first(gzip.size() - 1), false, "the gzip data ends early"},
        {lzma, false, "incorrect header check"},
    };
    for (const auto& [data, best, reason] : cases) {
        // A fresh capture for each case means that exactly one line must come from this call. The
        // line matters because an empty result alone could also be an empty text.
        LogCapture log;
        EXPECT_EQ(JsonCompress::DecompressJson(data, best), "");
        EXPECT_THAT(log.lines, ElementsAre("Use another compresion: \"Error with decompressed:" + reason + "\""));
    }
}

}  // namespace
}  // namespace GameJson
