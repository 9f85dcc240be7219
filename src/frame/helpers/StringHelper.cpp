/*
 * Compares, hashes, cleans and checks text that is held as UTF-8. IEquals and IIndexOf raise case
 * over Unicode in UTF-16 units, whereas IStartsWith, IEndsWith and LowerHashCode fold only A to Z,
 * so the two groups can disagree on accented letters. The TrimBom overloads for bytes end in one
 * that tests a single encoding's mark. CheckIsUrl goes through RegexMatch.
 */
#include "frame/helpers/StringHelper.h"

#include <algorithm>
#include <locale>
#include <regex>

#include "platform/core/Text.h"

namespace LauncherManager::Helpers {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kShortestMark = 2;

int folded(int unit) {
    return unit >= 'A' && unit <= 'Z' ? unit - 'A' + 'a' : unit;
}

std::u16string upperCased(std::string_view text) {
    static const std::locale unicode("C.UTF-8");
    std::u16string units = StringHelper::toCodeUnits(text);
    // Each unit maps to one unit, so positions are the same as in the text's UTF-16 form.
    for (char16_t& unit : units) unit = static_cast<char16_t>(std::toupper(static_cast<wchar_t>(unit), unicode));
    return units;
}

Bytes preambleOf(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8: return {0xEF, 0xBB, 0xBF};
        case Encoding::Utf16: return {0xFF, 0xFE};
        case Encoding::Utf16BigEndian: return {0xFE, 0xFF};
        case Encoding::Utf32: return {0xFF, 0xFE, 0, 0};
        case Encoding::Ascii: break;
    }
    return {};
}

std::string urlPattern() {
    const std::string users = "([a-zA-Z0-9.-]+(:[a-zA-Z0-9.&;%$-]+)*@)*";
    const std::string severalDigits = "25[0-5]|2[0-4][0-9]|[01][0-9]{2}|[1-9][0-9]";
    const std::string ipAddress = "(" + severalDigits + "|[1-9])(\\.(" + severalDigits + "|[0-9])){3}";
    const std::string domain =
        "([a-zA-Z0-9-]+\\.)*[a-zA-Z0-9-]+\\."
        "(com|edu|gov|int|mil|net|org|biz|arpa|info|name|pro|aero|coop|museum|[a-zA-Z]{2})";
    const std::string ports = "(:[0-9]+)*";
    const std::string path = R"((/($|[a-zA-Z0-9.,?'\\+&;%$#=~_-]+))*)";
    return "^(http|https|ftp)://" + users + "(" + ipAddress + "|localhost|" + domain + ")" + ports + path + "$";
}

}  // namespace

bool StringHelper::IEquals(std::string_view str1, std::string_view str2) {
    return upperCased(str1) == upperCased(str2);
}

int StringHelper::IIndexOf(std::string_view str1, std::string_view str2) {
    // The index counts UTF-16 units, not bytes: in "éa" the "A" is at 1.
    const size_t index = upperCased(str1).find(upperCased(str2));
    return index == std::u16string::npos ? -1 : static_cast<int>(index);
}

bool StringHelper::IStartsWith(std::string_view str, std::string_view val) {
    // A text shorter than val leaves a shorter piece, and the unequal lengths make this false.
    return std::ranges::equal(str.substr(0, val.size()), val, {}, folded, folded);
}

bool StringHelper::IEndsWith(std::string_view str, std::string_view val) {
    // The length is tested first, as the unsigned subtraction would otherwise wrap.
    return str.size() >= val.size() && IStartsWith(str.substr(str.size() - val.size()), val);
}

int StringHelper::LowerHashCode(std::string_view str) {
    constexpr int kFactor = 31;
    int hash = 0;
    // "Ab" gives 97 * 31 + 98 = 3105. The sums wrap, since overflow of a signed int is undefined.
    for (const char16_t unit : toCodeUnits(str)) hash = wrappingAdd(wrappingMultiply(hash, kFactor), folded(unit));
    return hash;
}

std::string StringHelper::UniqueName(const std::vector<std::string>& names, const std::string& name) {
    const size_t blank = name.rfind(' ');
    const std::optional<int> suffix = blank == std::string::npos ? std::nullopt : parseInt(name.substr(blank + 1));
    const std::string base = suffix ? name.substr(0, blank) : name;
    // Wider than the parsed int, so counting on from its maximum does not overflow.
    int64_t number = suffix.value_or(0);
    const auto next = [&] { return fmt::format("{} {}", base, ++number); };

    // A name that ends in a number moves on at once: "Box 1" becomes "Box 2" even if "Box 1" is
    // free. Plain "Box" stays if it is free.
    std::string candidate = suffix ? next() : name;
    while (std::ranges::find(names, candidate) != names.end()) candidate = next();
    return candidate;
}

std::string StringHelper::AdjustWrap(std::string str) {
    // Pairs go first; otherwise "\r\n" would turn into two line breaks.
    return replaceAll(replaceAll(std::move(str), "\r\n", "\n"), "\r", "\n");
}

std::string StringHelper::TrimBom(std::string_view str, Encoding ec) {
    // Every encoding that has a mark writes the same character as it.
    if (!preambleOf(ec).empty() && str.starts_with(kByteOrderMark)) str.remove_prefix(kByteOrderMark.size());
    return std::string(str);
}

bool StringHelper::TrimBom(ByteSpan bytes, Encoding ec, Bytes& results) {
    const Bytes preamble = preambleOf(ec);
    const bool isMarked = textOf(bytes).starts_with(textOf(preamble));
    const ByteSpan rest = bytes.subspan(isMarked ? preamble.size() : 0);
    results = Bytes(rest.begin(), rest.end());
    return isMarked;
}

Bytes StringHelper::TrimBom(ByteSpan bytes, Encoding ec) {
    return TrimBom(bytes, std::vector{ec});
}

Bytes StringHelper::TrimBom(ByteSpan bytes, const std::vector<Encoding>& ecs) {
    Bytes results(bytes.begin(), bytes.end());
    if (bytes.size() < kShortestMark) return results;
    // The order matters: the Utf16 mark also begins the Utf32 one, so Utf32 must stand before
    // Utf16. After a miss, results holds the input whole.
    for (const Encoding encoding : ecs) {
        if (TrimBom(bytes, encoding, results)) break;
    }
    return results;
}

bool StringHelper::RegexMatch(const std::string& input, const std::string& pattern) {
    // Blank input fails before the pattern is tried. The search accepts a match anywhere, so a
    // pattern for the whole text needs ^ and $.
    return !trimmed(input).empty() && std::regex_search(input, std::regex(pattern));
}

bool StringHelper::CheckIsUrl(const std::string& url) {
    return RegexMatch(url, urlPattern());
}

std::u16string StringHelper::toCodeUnits(std::string_view text) {
    constexpr char32_t kFirstPaired = 0x10000;
    constexpr char32_t kHighSurrogates = 0xD800;
    constexpr char32_t kLowSurrogates = 0xDC00;
    constexpr char32_t kSurrogateCount = 0x400;
    std::u16string units;
    for (const char32_t point : decodeUtf8(text)) {
        if (point < kFirstPaired) {
            units += static_cast<char16_t>(point);
            continue;
        }
        // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and gives 0xD83D and 0xDE00.
        units += static_cast<char16_t>(kHighSurrogates + (point - kFirstPaired) / kSurrogateCount);
        units += static_cast<char16_t>(kLowSurrogates + (point - kFirstPaired) % kSurrogateCount);
    }
    return units;
}

}  // namespace LauncherManager::Helpers
