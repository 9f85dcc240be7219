/*
 * Turns the text of a record's field list into JSON keys and finds a key by name.
 */
#include "data/json/Fields.h"

#include <algorithm>
#include <cctype>

namespace GameJson {
namespace {

bool sameLetter(unsigned char left, unsigned char right) {
    return std::tolower(left) == std::tolower(right);
}

}  // namespace

std::vector<std::string_view> splitFieldList(std::string_view list) {
    constexpr std::string_view kSeparators = ", ";
    std::vector<std::string_view> keys;
    std::size_t start = 0;
    while (start != std::string_view::npos) {
        const std::size_t end = list.find_first_of(kSeparators, start);
        // For the last key `end` is npos: `substr` takes the rest, and the next search gives npos
        // too, which ends the loop.
        std::string_view key = list.substr(start, end - start);
        if (key.ends_with('_')) key.remove_suffix(1);
        keys.push_back(key);
        start = list.find_first_not_of(kSeparators, end);
    }
    return keys;
}

int findKey(const std::vector<std::string_view>& keys, std::string_view name) {
    auto found = std::ranges::find(keys, name);
    if (found == keys.end()) {
        // Tried second, so that keys differing only in case each get their own exact match.
        found = std::ranges::find_if(keys, [&](auto key) { return std::ranges::equal(key, name, sameLetter); });
    }
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

}  // namespace GameJson
