#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game.h"
#include "platform/core/Files.h"

namespace LauncherManager::Helpers {

/// The encodings, as far as their byte-order marks go. `Ascii` has none.
enum class Encoding { Utf8, Utf16, Utf16BigEndian, Utf32, Ascii };

/// Texts are UTF-8, but indexes and hashes count 16-bit code units.
class StringHelper {
public:
    /// These ignore the case of every letter.
    static bool IEquals(std::string_view str1, std::string_view str2);
    static bool IContains(std::string_view str1, std::string_view str2) { return IIndexOf(str1, str2) >= 0; }
    /// -1 when `str2` does not occur.
    static int IIndexOf(std::string_view str1, std::string_view str2);

    static bool StartsWith(std::string_view str, std::string_view val) { return str.starts_with(val); }
    static bool EndsWith(std::string_view str, std::string_view val) { return str.ends_with(val); }

    /// These ignore the case of A to Z only.
    static bool IStartsWith(std::string_view str, std::string_view val);
    static bool IEndsWith(std::string_view str, std::string_view val);
    static int LowerHashCode(std::string_view str);

    /// The first of "Cube", "Cube 1", "Cube 2" ... that is not taken. A name that ends in a number always moves on.
    static std::string UniqueName(const std::vector<std::string>& names, const std::string& name);
    /// The same among things whose names `callback` reads; empty without one.
    template <class T>
    static std::string UniqueName(const std::vector<T>& names, const std::string& name,
                                  const std::type_identity_t<std::function<std::string(const T&)>>& callback) {
        if (!callback) return {};
        std::vector<std::string> taken;
        for (const T& entry : names) taken.push_back(callback(entry));
        return UniqueName(taken, name);
    }

    /// Makes every line end in a line feed alone.
    static std::string AdjustWrap(std::string str);

    static std::string TrimBom(std::string_view str, Encoding ec);
    /// Whether the bytes began with the mark; `results` is what follows it, or else the input.
    static bool TrimBom(ByteSpan bytes, Encoding ec, Bytes& results);
    static Bytes TrimBom(ByteSpan bytes, Encoding ec);
    /// Takes off the mark of the first encoding that fits.
    static Bytes TrimBom(ByteSpan bytes, const std::vector<Encoding>& ecs);

    /// Whether the pattern occurs in the input. Never for a blank input.
    static bool RegexMatch(const std::string& input, const std::string& pattern);
    static bool CheckIsUrl(const std::string& url);

    static std::u16string toCodeUnits(std::string_view text);
};

}  // namespace LauncherManager::Helpers
