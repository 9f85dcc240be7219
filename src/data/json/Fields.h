#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "Game.h"

/// Lists a record's fields, once, for every reader and writer of JSON. A field's key is its name, less the trailing
/// underscore that a C++ keyword needs. A list that leaves a field out does not compile.
#define JSON_FIELDS(...)                                         \
    static constexpr std::string_view kFieldList = #__VA_ARGS__; \
    template <class Visitor>                                     \
    void visitFields(Visitor&& visitor) {                        \
        visitor(__VA_ARGS__);                                    \
    }                                                            \
    template <class Visitor>                                     \
    void visitFields(Visitor&& visitor) const {                  \
        visitor(__VA_ARGS__);                                    \
    }                                                            \
    template <class Record>                                      \
    static void checkFieldCount(Record& record) {                \
        [[maybe_unused]] auto& [__VA_ARGS__] = record;           \
    }

namespace GameJson {

template <class T>
concept HasJsonFields = requires {
    T::kFieldList;
};

/// Names a field of a record. `key` points into a string literal.
struct FieldName {
    const std::type_info* record = nullptr;
    std::string_view key;
};

/// The keys in the text of a field list.
std::vector<std::string_view> splitFieldList(std::string_view list);

/// The position of the key that is `name`, else of one that differs only in letter case, else -1.
int findKey(const std::vector<std::string_view>& keys, std::string_view name);

template <HasJsonFields Record>
const std::vector<std::string_view>& keysOf() {
    static const std::vector<std::string_view> keys = splitFieldList(Record::kFieldList);
    return keys;
}

/// Calls `visit(FieldName, field)` for each field, in the order of the list.
template <HasJsonFields Record, class Visit>
void forEachField(Record& record, Visit visit) {
    Record::checkFieldCount(record);
    auto key = keysOf<Record>().begin();
    record.visitFields([&](auto&... fields) { (visit(FieldName{&typeid(Record), *key++}, fields), ...); });
}

/// Tells a container which field it is, so that its errors can say so. Other values have no use for that.
template <class T>
void tellName(T& value, const FieldName& name) {
    if constexpr (requires { value.setName(name); }) value.setName(name);
}

}  // namespace GameJson
