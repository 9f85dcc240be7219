/*
 * Flattens a JSON document into two maps, one for texts and one for lists, whose keys join the
 * object names with dots. Parsing checks the syntax, then walks the leaves and sorts each by its
 * type. Lookups never throw for an absent key.
 */
#include "platform/services/Settings.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Lasting.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr size_t kLongestKey = 200;

Json parseDocument(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text around the fault, which may be the secret.
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw std::runtime_error("it is not valid JSON at line " + std::to_string(line));
    } catch (const Json::exception&) {
        throw std::runtime_error("it holds a number that is out of range");
    }
}

bool isListOfTexts(const Json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string));
}

template <class Visit>
void forEachLeaf(const Json& object, const std::string& prefix, const Visit& visit) {
    // Each level adds at least its dot to the prefix, so this limit also bounds the recursion.
    if (prefix.size() > kLongestKey) throw std::runtime_error("it is nested too deeply");
    for (const auto& [name, value] : object.items()) {
        if (value.is_object()) {
            forEachLeaf(value, prefix + name + ".", visit);
        } else {
            visit(prefix + name, value);
        }
    }
}

}  // namespace

std::string Settings::text(std::string_view key, std::string_view fallback) const {
    // A key that holds a list is not found here, so it yields the fallback.
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string(fallback) : found->second;
}

std::vector<std::string> Settings::texts(std::string_view key) const {
    const auto found = lists_.find(key);
    return found == lists_.end() ? std::vector<std::string>{} : found->second;
}

void Settings::parse(std::string_view json) {
    const Json document = parseDocument(json);
    if (!document.is_object()) throw std::runtime_error("it must be one JSON object");

    // Filled apart and moved in at the end, so a document that throws leaves the current settings
    // as they were.
    Settings parsed;
    forEachLeaf(document, "", [&parsed](const std::string& key, const Json& value) {
        if (value.is_string()) {
            parsed.texts_[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            parsed.texts_[key] = value.dump();
        } else if (isListOfTexts(value)) {
            parsed.lists_[key] = value.get<std::vector<std::string>>();
        } else {
            throw std::runtime_error(Json(key).dump() + " must be a text or a list of texts");
        }
    });
    *this = std::move(parsed);
}

Settings& settings() {
    return lasting<Settings>();
}

}  // namespace platform
