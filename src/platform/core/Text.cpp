/*
 * Turns numbers into text and back, fills placeholder patterns, cuts strings into pieces and
 * translates UTF-8 to and from code points. `formatTextWith` copies a pattern letter by letter and
 * hands what stands between braces to `fillItem`, which reads it with the same `parseInt` that
 * callers use. Text that is no number gives an empty optional, a malformed pattern ends in `fail`,
 * and broken UTF-8 turns into replacement characters. The views from `trimmed` and `wordsOf` point
 * into the caller's text and must not outlive it.
 */
#include "platform/core/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "platform/core/Failure.h"

namespace platform {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xfffd;
constexpr char32_t kLastCodePoint = 0x10ffff;
constexpr int kWidestPadding = 1000;

std::string toDigits(double number, int digits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it is written "0" and not "-0".
    return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    // `from_chars` accepts no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // refused, where dropping it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12px" stops at the "p", short of the end, and gives nothing. So do empty text and a number
    // too large for the type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// `item` is what stands between the braces.
std::optional<std::string> fillItem(std::string_view item, std::span<const TextArg> args) {
    const size_t comma = item.find(',');
    const std::optional<int> index = parseInt(item.substr(0, comma));
    // Without a comma the index takes the whole item and the width is 0, which pads nothing.
    const std::optional<int> width = comma == item.npos ? 0 : parseInt(item.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    // Besides capping the padding, the range keeps `std::abs` below away from the lowest int,
    // which has no positive counterpart.
    if (!width || *width < -kWidestPadding || *width > kWidestPadding) return std::nullopt;

    const std::string& text = args[*index].text;
    // Width counts code points, not bytes: "é" at width 3 gets two spaces although it takes two
    // bytes. Longer text is kept whole.
    const std::string padding(std::max<ptrdiff_t>(0, std::abs(*width) - std::ssize(decodeUtf8(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

// Needs a text that is not empty, and takes at least one byte from it, so the loop in `decodeUtf8`
// ends. A byte that breaks a sequence stays in the text and is read again as a start: C3 41 gives
// U+FFFD and then "A".
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits tell the length of the sequence: none for ASCII, two to four for longer
    // ones. Exactly one marks a continuation byte, which cannot start anything.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // The shifted mask keeps the payload of the lead byte. For C3 A9 that is 3, and 3 << 6 | 0x29
    // makes U+00E9.
    char32_t point = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        point = point << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return point <= kLastCodePoint ? point : kReplacementCharacter;
}

}  // namespace

// Significant digits: as many as each type holds, so a written number never shows the noise of its last bits.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string toText(float number) {
    return toDigits(number, kFloatDigits);
}

std::string toText(double number) {
    return toDigits(number, kDoubleDigits);
}

std::string formatTextWith(std::string_view pattern, std::span<const TextArg> args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter != '{' && letter != '}') {
            text += letter;
        } else if (at + 1 < pattern.size() && pattern[at + 1] == letter) {
            text += pattern[++at];
        } else {
            // A lone "}" gets no end, so it fails below just like a "{" that is never closed.
            const size_t end = letter == '{' ? pattern.find('}', at) : pattern.npos;
            const auto item = end != pattern.npos ? fillItem(pattern.substr(at + 1, end - at - 1), args) : std::nullopt;
            if (!item) fail("Cannot format \"{}\" with {} arguments", pattern, args.size());
            text += *item;
            at = end;
        }
    }
    return text;
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is added even when empty, so "a," gives two pieces and an
    // empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> wordsOf(std::string_view text) {
    constexpr std::string_view kSeparators = " \t\r\n,";
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kSeparators); start != text.npos;) {
        const size_t end = text.find_first_of(kSeparators, start);
        // At the last word `end` is `npos`: `substr` then stops at the end of the text, and the
        // next search finds nothing.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSeparators, end);
    }
    return words;
}

std::string replaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty `what` is found at every position, and the loop would never end.
    if (what.empty()) return text;
    // The search goes on behind the inserted text, so replacing "a" with "aa" does not find its
    // own work again.
    for (size_t at = text.find(what); at != text.npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += takeCodePoint(text);
    return points;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints) {
        const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // The cast below keeps only the low byte: 0xff80 >> 1 is 0x7fc0, which leaves C0, the mark
        // of a two-byte sequence. U+00E9 thus becomes C3 A9.
        const unsigned leadMark = following == 0 ? 0 : 0xff80u >> following;
        text += static_cast<char>(leadMark | point >> (6 * following));
        for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> (6 * i) & 0x3f));
    }
    return text;
}

}  // namespace platform
