// Assembles each table from its fragments, so that a feature's rows can live in a file of their own.

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Content.h"
#include "platform/core/Text.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kTableFolder = "GameCfg/";
constexpr std::string_view kListSuffix = "[]";
// Gaps in a list are filled with nulls, so a single key can make a list as long as its index plus
// one. This bounds that at 10000 elements.
constexpr int kLargestListIndex = 9999;
constexpr std::string_view kAliasExtension = ".alias";

int lineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

// The parser keeps no positions, so a key's line is found by following its path through the text.
int lineOfKey(std::string_view text, const std::vector<std::string>& path) {
    // Each search starts one past the last match, so a key listed twice leads to its second
    // appearance. In {"a":1,"a":2} the path a, a stops first at offset 1 and then at 7. A key that
    // is not found leaves the offset at the one before it.
    size_t offset = 0;
    for (const std::string& key : path) {
        const size_t found = text.find(Json(key).dump(), offset + 1);
        if (found != text.npos) offset = found;
    }
    return lineAt(text, offset);
}

[[noreturn]] void refuseRepeatedKey(const Item& item, const std::vector<std::string>& path) {
    throw ContentError(item.file, lineOfKey(item.bytes, path), fmt::format("key \"{}\" is given twice", path.back()));
}

// Keeps one set of keys for each object still open, innermost last, so the same key may appear in
// different objects but not twice in one. The check has to run during parsing, because the
// finished value holds a key only once.
Json parseJson(const Item& item) {
    std::vector<std::set<std::string>> keysOfOpenObjects;
    const auto watchKeys = [&](int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start) keysOfOpenObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) keysOfOpenObjects.pop_back();
        if (event != Json::parse_event_t::key) return true;
        const auto& key = parsed.get_ref<const std::string&>();
        if (!keysOfOpenObjects.back().insert(key).second) refuseRepeatedKey(item, {key, key});
        return true;
    };
    try {
        return Json::parse(item.bytes, watchKeys, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& error) {
        throw ContentError(item.file, lineAt(item.bytes, error.byte), error.what());
    }
}

// Objects are merged key by key, and any other clash is refused, even between equal values.
// {"a":{"x":1}} and {"a":{"y":2}} give {"a":{"x":1,"y":2}}, but a further {"a":{"x":1}} fails.
// `path` holds the keys down to the current one, for finding the line of the clash.
void merge(Json& table, const Json& addition, const Item& fragment, std::vector<std::string>& path) {
    for (const auto& [key, value] : addition.items()) {
        const auto existing = table.find(key);
        if (existing == table.end()) {
            table[key] = value;
            continue;
        }
        path.push_back(key);
        if (!existing->is_object() || !value.is_object()) refuseRepeatedKey(fragment, path);
        merge(*existing, value, fragment, path);
        path.pop_back();
    }
}

Json listFromIndexes(const Json& elements, const std::string& name, const std::string& file) {
    if (!elements.is_object()) throw ContentError(file, 1, fmt::format("\"{}\" must be an object", name));
    // Starts with a null at 0, so an empty object gives [null] rather than an empty list.
    // Assigning past the end fills the gap with nulls.
    Json list = Json::array({nullptr});
    for (const auto& [key, element] : elements.items()) {
        const int index = platform::parseInt(key).value_or(-1);
        // Turning the number back into text refuses spellings such as "02", which would otherwise
        // land on the same element as "2".
        if (index < 0 || index > kLargestListIndex || key != std::to_string(index)) {
            throw ContentError(file, 1, fmt::format("\"{}\" in \"{}\" is no index", key, name));
        }
        list[index] = element;
    }
    return list;
}

// Lists cannot be merged, so `"name[]": {"2": x}` stands for `"name": [null, null, x]` until the fragments have been.
Json withLists(const Json& value, const std::string& file) {
    if (!value.is_structured()) return value;
    Json result(value.type());
    for (const auto& [key, member] : value.items()) {
        if (value.is_array()) {
            result.push_back(withLists(member, file));
            continue;
        }
        const bool isList = key.ends_with(kListSuffix);
        const std::string name = isList ? key.substr(0, key.size() - kListSuffix.size()) : key;
        // "name" and "name[]" are different keys to the parser and to merge, but end up as the
        // same one here.
        if (result.contains(name)) throw ContentError(file, 1, fmt::format("key \"{}\" is given twice", name));
        result[name] = isList ? listFromIndexes(withLists(member, file), key, file) : withLists(member, file);
    }
    return result;
}

// A lone fragment skips the merge, so its top level may be an array. With several, lists are made
// last: {"rows[]":{"1":a}} and {"rows[]":{"2":b}} merge as objects and then become [null, a, b].
std::string joinJson(const std::vector<Item>& fragments) {
    const std::string& file = fragments.front().file;
    if (fragments.size() == 1) return withLists(parseJson(fragments.front()), file).dump();
    Json table = Json::object();
    for (const Item& fragment : fragments) {
        const Json addition = parseJson(fragment);
        if (!addition.is_object()) throw ContentError(fragment.file, 1, "a table's fragment must be an object");
        std::vector<std::string> path;
        merge(table, addition, fragment, path);
    }
    return withLists(table, file).dump();
}

// Rows are lines of tab-separated cells, keyed by the first.
std::string joinRows(const std::vector<Item>& fragments) {
    std::string table;
    std::set<std::string> keys;
    for (const Item& fragment : fragments) {
        int line = 0;
        for (const std::string& row : platform::split(fragment.bytes, '\n')) {
            ++line;
            if (row.empty() || row.starts_with("//")) continue;
            const std::string key = row.substr(0, row.find('\t'));
            // Rows that begin with a tab have an empty key and may repeat. A row without a tab is
            // its own key.
            if (!key.empty() && !keys.insert(key).second) {
                throw ContentError(fragment.file, line, fmt::format("row \"{}\" is given twice", key));
            }
            table.append(row).push_back('\n');
        }
    }
    return table;
}

// "GameCfg/ShopCfg/gifts.json" belongs to "GameCfg/ShopCfg.json".
std::string tableOf(const std::string& address) {
    // The search starts after the table folder's own slash. An address with no further slash is
    // already a table's, and deeper folders count towards the first one below "GameCfg/".
    const size_t folderEnd = address.find('/', kTableFolder.size());
    if (folderEnd == address.npos) return address;
    return address.substr(0, folderEnd) + address.substr(address.rfind('.'));
}

// The alias file's text is the address to copy, and its own address without ".alias" is where the
// copy goes: "GameCfg/B.json.alias" yields "GameCfg/B.json".
void copyAliases(Content& content) {
    for (const std::string& address : content.addresses("", kAliasExtension)) {
        const Item alias = content.take(address);
        const std::string_view target = platform::trimmed(alias.bytes);
        const Item* original = content.find(target);
        if (!original) {
            content.report(ContentError(alias.file, 1, fmt::format("there is no asset \"{}\"", target)));
            continue;
        }
        content.add(address.substr(0, address.size() - kAliasExtension.size()), *original);
    }
}

void assembleTables(Content& content) {
    std::map<std::string, std::vector<Item>> tables;
    for (const std::string_view extension : {".json", ".txt"}) {
        for (const std::string& address : content.addresses(kTableFolder, extension)) {
            // tableOf keeps the extension, so JSON and text fragments in one folder form two
            // separate tables.
            tables[tableOf(address)].push_back(content.take(address));
        }
    }
    for (const auto& [address, fragments] : tables) {
        Item table{.file = fragments.front().file};
        content.attempt([&] { table.bytes = address.ends_with(".json") ? joinJson(fragments) : joinRows(fragments); });
        content.add(address, std::move(table));
    }
    // Comes after the tables are added, so that an alias can name one that was put together from
    // fragments.
    copyAliases(content);
}

}  // namespace

REGISTER_PACK_STEP(Stage::Assemble, assembleTables);

}  // namespace pack
