#pragma once

// The readers behind `BaseCfg::parseList`, one for each shape of field. Unlike the mapper, they make a blank record or
// an empty list of a null.

#include <algorithm>

#include "data/config/BaseCfg.h"
#include "data/json/Mapper.h"
#include "data/json/TypedRead.h"

namespace GameWorld::GameScripts::CfgByClass {

/// Reads the member named `name.key` into `field`, if `json` has one.
template <class T>
void parseKey(const JsonObject& json, const FieldName& name, T& field) {
    tellName(field, name);
    const JsonObject* member = json.Item(std::string(name.key));
    if (member) readingAt(name.key, [&] { BaseCfg::parseList(*member, field, name); });
}

/// Reads every listed field of the record from the member of its name, but for those in `except`.
template <HasJsonFields Record>
void parseFields(const JsonObject& json, Record& record, std::initializer_list<std::string_view> except = {}) {
    forEachField(record, [&](const FieldName& name, auto& field) {
        tellName(field, name);
        if (std::ranges::find(except, name.key) == except.end()) parseKey(json, name, field);
    });
}

namespace handParsing {

template <class T>
inline constexpr bool kIsMap = false;
template <class Key, class T>
inline constexpr bool kIsMap<CfgMap<Key, T>> = true;

/// A list of records, or of such lists.
template <class T>
inline constexpr bool kIsRecordList = false;
template <class T>
inline constexpr bool kIsRecordList<CfgList<T>> = HasJsonFields<T> || kIsRecordList<T>;

template <class T>
void read(const JsonObject& node, T& result, const FieldName&) {
    if constexpr (requires { result.parse(node); }) {
        result.parse(node);
    } else if constexpr (HasJsonFields<T>) {
        parseFields(node, result);
    } else {
        result = node.TryGetValue<T>();
    }
}

inline void read(const JsonObject& node, CfgText& result, const FieldName&) {
    const auto text = node.TryGetValue<std::optional<std::string>>();
    result = text ? CfgText(*text) : CfgText();
}

template <class T>
void read(const JsonObject& node, CfgRef<T>& result, const FieldName& name) {
    BaseCfg::parseList(node, result.create(), name);
}

template <class T>
void read(const JsonObject& node, CfgList<T>& result, const FieldName& name) {
    result = std::vector<T>(node.ListCount());
    result.setName(name);
    // The placeholder of a list of dictionaries is no dictionary, so it stays absent.
    const int first = kIsMap<T> ? 1 : 0;
    for (int index = first; index < result.size(); ++index) {
        readingAt(index, [&] { BaseCfg::parseList(*node.Item(index), result[index], name); });
    }
}

/// Lists of records under an integer key lose their placeholder, at every level.
template <class T>
void readWithoutPlaceholder(const JsonObject& node, CfgList<T>& result, const FieldName& name) {
    result = std::vector<T>(std::max(node.ListCount() - 1, 0));
    result.setName(name);
    for (int index = 1; index < node.ListCount(); ++index) {
        readingAt(index, [&] {
            if constexpr (kIsRecordList<T>) {
                readWithoutPlaceholder(*node.Item(index), result[index - 1], name);
            } else {
                BaseCfg::parseList(*node.Item(index), result[index - 1], name);
            }
        });
    }
}

template <class Key, class T>
void readEntry(const std::string& member, const JsonObject& node, CfgMap<Key, T>& result, const FieldName& name) {
    const Key key = keyFromName<Key>(member);
    if (result.contains(key)) throw JsonError(JsonError::Kind::Argument, "this key is given twice");
    if constexpr (std::integral<Key> && kIsRecordList<T>) {
        readWithoutPlaceholder(node, result.edit()[key], name);
    } else {
        BaseCfg::parseList(node, result.edit()[key], name);
    }
}

template <class Key, class T>
void read(const JsonObject& node, CfgMap<Key, T>& result, const FieldName& name) {
    result.edit().clear();
    result.setName(name);
    const bool isEmptyArray = node.elements() && node.ListCount() == 0;
    if (isEmptyArray) return;
    if (!node.members()) {
        throw JsonError(JsonError::Kind::InvalidCast, "expected Dictionary, found " + kindName(node.ElementType()));
    }
    for (const auto& member : *node.members()) {
        readingAt(member.first, [&] { readEntry(member.first, *member.second, result, name); });
    }
}

}  // namespace handParsing

template <class T>
void BaseCfg::parseList(const JsonObject& node, T& result, const FieldName& name) {
    handParsing::read(node, result, name);
}

}  // namespace GameWorld::GameScripts::CfgByClass
