/*
 * Turns texts into numbers, times, UUIDs and bytes. Whatever does not fit ends in `failAsNo`,
 * which throws a format `JsonError` that quotes the text. The larger readers are built on the
 * smaller ones: times on `parseInteger`, UUIDs on `parseHexadecimal` or `parseBase64`.
 */
#include "data/json/TextValues.h"

#include <algorithm>
#include <charconv>

#include <openssl/evp.h>

#include "platform/core/Text.h"

namespace GameJson {
namespace {

[[noreturn]] void failAsNo(const std::string& wanted, std::string_view text) {
    throw JsonError(JsonError::Kind::Format, "\"" + std::string(text) + "\" is not " + wanted);
}

// Dashes and braces are dropped, then each pair of digits makes a byte: "0a-ff" gives 10 and 255.
// An odd digit would have no partner, so it is refused. The number of bytes is left for
// `parseUuid` to check.
Bytes uuidFromDigits(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return letter == '-' || letter == '{' || letter == '}'; });
    if (digits.size() % 2 != 0) failAsNo("a UUID", text);

    Bytes bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes.push_back(static_cast<std::uint8_t>(parseHexadecimal(digits.substr(at, 2))));
    }
    return bytes;
}

}  // namespace

// Both bounds are allowed values.
int parseInteger(std::string_view text, int min, int max) {
    const std::optional<int> value = parseInt(text);
    if (!value || *value < min || *value > max) failAsNo(fmt::format("an integer from {} to {}", min, max), text);
    return *value;
}

std::uint32_t parseHexadecimal(std::string_view text) {
    const std::string_view digits = trimmed(text);
    const char* last = digits.data() + digits.size();
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value, 16);
    // The whole text must be used up: "1F" gives 31, but "0x1F" stops at the x and fails. An empty
    // text and a value beyond 32 bits set `error`.
    if (error != std::errc() || end != last) failAsNo("hexadecimal", text);
    return value;
}

float parseDecimal(std::string_view text) {
    const std::optional<float> value = parseFloat(text);
    if (!value) failAsNo("a number", text);
    return *value;
}

// Cuts the fields from fixed columns: year at 0, month at 5, day at 8, hour at 11, minute at 14
// and second at 17. They are taken as UTC and moved to local time at the end.
LocalTime parseLocalTime(std::string_view text) {
    constexpr std::size_t kWholeSecondsLength = 19;
    if (text.size() < kWholeSecondsLength) failAsNo("a date and time", text);
    const auto field = [&](std::size_t start, std::size_t length) {
        return parseInteger(text.substr(start, length), 0, 9999);
    };

    const DateTime utc{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
    // A day that does not exist, such as 31 April, does not survive the trip to seconds and back
    // unchanged.
    if (DateTime::fromSeconds(utc.toSeconds()) != utc) failAsNo("on the calendar", text);

    const bool hasFraction = text.size() > kWholeSecondsLength + 2 && text[kWholeSecondsLength] == '.';
    // Only three digits are read, so a fraction of .1234567 gives 123 milliseconds.
    const int millisecond = hasFraction ? field(kWholeSecondsLength + 1, 3) : 0;
    return {DateTime::fromSeconds(utc.toSeconds() + clocks().utcOffset()), millisecond};
}

Uuid parseUuid(std::string_view text) {
    // The 16 bytes of a UUID take 24 characters in Base64 but at least 32 as hexadecimal digits,
    // so the length alone tells the forms apart.
    constexpr std::size_t kLongestBase64Form = 30;
    const Bytes bytes = text.size() > kLongestBase64Form ? uuidFromDigits(text) : parseBase64(text);

    Uuid uuid;
    if (bytes.size() != uuid.bytes.size()) failAsNo("a UUID", text);
    std::ranges::copy(bytes, uuid.bytes.begin());
    return uuid;
}

Bytes parseBase64(std::string_view text) {
    const std::string_view code = trimmed(text);
    // Without a "=" `find` gives `npos`; the `min` turns that into the end of the text, where
    // `substr` gives an empty view instead of throwing. Padding runs from the first "=", so "QQ=="
    // gives "==", while "Q=Q=" gives "=Q=" and is refused.
    const std::string_view padding = code.substr(std::min(code.find('='), code.size()));
    if (!padding.empty() && padding != "=" && padding != "==") failAsNo("Base64", text);
    if (code.empty()) return {};

    // Four characters decode to three bytes, so a buffer as long as the code has room enough.
    Bytes bytes(code.size());
    const auto* input = reinterpret_cast<const unsigned char*>(code.data());
    // Gives a negative length for a foreign character or a length that is no multiple of four. For
    // "QQ==" it gives 3, and taking off the two padding characters leaves the single byte of "A".
    const int length = EVP_DecodeBlock(bytes.data(), input, static_cast<int>(code.size()));
    if (length < 0) failAsNo("Base64", text);
    // The decoder counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(length) - padding.size());
    return bytes;
}

char16_t firstCharacter(std::string_view text) {
    if (text.empty()) failAsNo("a character", text);
    const char32_t code = decodeUtf8(text).front();
    const bool fitsOneUnit = code <= 0xFFFF;
    // A character beyond 0xFFFF needs two UTF-16 units, and the first of them is returned: 0x1F600
    // less 0x10000 is 0xF600, shifted by 10 that is 0x3D, which gives 0xD83D.
    return static_cast<char16_t>(fitsOneUnit ? code : 0xD800 + ((code - 0x10000) >> 10));
}

}  // namespace GameJson
