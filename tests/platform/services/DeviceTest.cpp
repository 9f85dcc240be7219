/*
 * Tables of inputs check how a locale, a digest and a settings text are read. Each locale and each
 * malformed text gets a fresh object, so no case can lean on the one before it.
 */
#include <gmock/gmock.h>

#include "platform/services/Device.h"
#include "platform/services/Digest.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

using namespace testing;

TEST(Device, ReadsLanguageAndCountryFromALocale) {
    using enum DeviceLanguage;
    // The country decides between the two kinds of Chinese, and it is still read when the language
    // is unknown, as in "de_DE@euro". Encoding and modifier are dropped.
    const std::tuple<const char*, DeviceLanguage, const char*> cases[] = {
        {"en_GB.UTF-8", English, "GB"},
        {"zh_CN.UTF-8", ChineseSimplified, "CN"},
        {"zh_TW", ChineseTraditional, "TW"},
        {"de_DE@euro", Unknown, "DE"},
        {"C.UTF-8", Unknown, ""},
        {"", Unknown, ""},
    };
    for (const auto& [locale, language, country] : cases) {
        Device facts;
        facts.setLocale(locale);
        EXPECT_EQ(facts.language, language) << locale;
        EXPECT_EQ(facts.country, country) << locale;
    }
}

TEST(Digest, MatchesThePublishedVectors) {
    // Comparing the text also fixes its form: lower-case hexadecimal digits, 32 for MD5 and 64 for
    // SHA-256.
    EXPECT_EQ(md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Settings, AreFoundByDottedPath) {
    Settings read;
    read.parse(R"({"telemetry": {"url": "http://a/", "app_id": 1001, "secret": ["x", "y", "z"]}})");
    EXPECT_EQ(read.text("telemetry.url"), "http://a/");
    // A JSON number can be read as text, and a path that is not there gives the fallback.
    EXPECT_EQ(read.text("telemetry.app_id"), "1001");
    EXPECT_THAT(read.texts("telemetry.secret"), ElementsAre("x", "y", "z"));
    EXPECT_EQ(read.text("mail.url", "none"), "none");
}

TEST(Settings, MalformedOnesAreRefusedWithoutQuotingAValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1"},
        {"{\"secret\":\n [\"hush\n]}", "line 2"},
        {R"(["hush"])", "one JSON object"},
        {R"({"a": {"secret": ["hush", 2]}})", "a.secret"},
        {R"({"a": 1e999})", "out of range"},
    };
    for (const auto& [json, reason] : cases) {
        // The reason must help to find the mistake without showing "hush", the value that stands
        // under "secret".
        EXPECT_THAT([text = json] { Settings().parse(text); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(reason), Not(HasSubstr("hush")))));
    }
}

}  // namespace
}  // namespace platform
