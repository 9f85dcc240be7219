#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8, and none of this depends on the locale.
namespace platform {

/// A float to seven significant digits and a double to fifteen, without trailing zeros: "0.1", "3", "1.5E+07".
std::string toText(float number);
std::string toText(double number);

/// An argument of `formatText`, already turned into text.
struct TextArg {
    TextArg(std::string value) : text(std::move(value)) {}
    TextArg(std::string_view value) : text(value) {}
    TextArg(const char* value) : text(value) {}
    TextArg(const std::optional<std::string>& value) : text(value.value_or("")) {}
    TextArg(bool value) : text(value ? "True" : "False") {}
    template <std::integral Integer>
    TextArg(Integer value) : text(std::to_string(value)) {}
    TextArg(float value) : text(toText(value)) {}
    TextArg(double value) : text(toText(value)) {}

    std::string text;
};

/// Fills a pattern that comes from a table: "{0}" is the first argument, "{1,8}" and "{1,-8}" pad to the right and
/// left edge, "{{" and "}}" are braces. Throws when the pattern is malformed or names an argument that is not there.
std::string formatTextWith(std::string_view pattern, std::span<const TextArg> args);

template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    const std::initializer_list<TextArg> list = {TextArg(args)...};
    return formatTextWith(pattern, {list.begin(), list.size()});
}

/// The number that the whole text spells, apart from white space around it.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

std::string_view trimmed(std::string_view text);

/// The pieces between separators, the empty ones too.
std::vector<std::string> split(std::string_view text, char separator);

/// The pieces between runs of white space and commas.
std::vector<std::string_view> wordsOf(std::string_view text);

std::string replaceAll(std::string text, std::string_view what, std::string_view with);

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace platform
