#pragma once

// The object mapper: JSON straight into records that list their `JSON_FIELDS`, nested to any depth. A member fills the
// field of its name, or failing that of its name in another letter case; members without a field are ignored, and null
// empties a field. A value that does not fit throws a `JsonError` that gives its path.
//
// To teach it another type, declare a `mapValue` beside that type.

#include "data/json/Fields.h"
#include "data/json/JsonTypes.h"
#include "data/json/TextValues.h"

namespace GameJson {

void mapValue(const RawValue& raw, bool& result, const FieldName& name);
void mapValue(const RawValue& raw, std::int16_t& result, const FieldName& name);
void mapValue(const RawValue& raw, std::int32_t& result, const FieldName& name);
void mapValue(const RawValue& raw, float& result, const FieldName& name);
void mapValue(const RawValue& raw, std::string& result, const FieldName& name);
void mapValue(const RawValue& raw, Vec2& result, const FieldName& name);
void mapValue(const RawValue& raw, Vec3& result, const FieldName& name);

/// A field of a record with its type erased, so that the code that matches members to fields is compiled only once.
struct MappedField {
    template <class T>
    explicit MappedField(T* field)
        : address(field),
          setName([](void* erased, const FieldName& name) { tellName(*static_cast<T*>(erased), name); }),
          map([](const RawValue& raw, void* erased, const FieldName& name) {
              mapValue(raw, *static_cast<T*>(erased), name);
          }) {}

    void* address;
    void (*setName)(void* address, const FieldName& name);
    void (*map)(const RawValue& raw, void* address, const FieldName& name);
};

void mapMembers(const RawValue& raw, const std::type_info& record, const std::vector<std::string_view>& keys,
                std::initializer_list<MappedField> fields);

template <HasJsonFields Record>
void mapValue(const RawValue& raw, Record& record, const FieldName&) {
    Record::checkFieldCount(record);
    record.visitFields(
        [&](auto&... fields) { mapMembers(raw, typeid(Record), keysOf<Record>(), {MappedField(&fields)...}); });
}

template <class T>
void mapValue(const RawValue& raw, std::vector<T>& result, const FieldName& name) {
    result.clear();
    if (raw.isNull()) return;
    int position = 0;
    for (const RawValue& element : *raw.asList()) {
        readingAt(position++, [&] { mapValue(element, result.emplace_back(), name); });
    }
}

/// A member's name as a dictionary's key: a text as it stands, or a decimal integer.
template <class Key>
Key keyFromName(const std::string& name) {
    if constexpr (std::same_as<Key, std::string>) {
        return name;
    } else {
        return parseInteger<Key>(name);
    }
}

template <class Key, class T>
void mapValue(const RawValue& raw, OrderedMap<Key, T>& result, const FieldName& name) {
    result.clear();
    if (raw.isNull()) return;
    for (const auto& member : *raw.asDictionary()) {
        readingAt(member.first, [&] { mapValue(member.second, result[keyFromName<Key>(member.first)], name); });
    }
}

/// Any other type must have been registered as a custom type.
template <class T>
void mapValue(const RawValue& raw, T& result, const FieldName&) {
    if (!CustomType<T>::deserializer) throw JsonError(JsonError::Kind::CannotCreate, "cannot read " + typeName<T>());
    result = raw.isNull() ? T{} : CustomType<T>::deserializer(raw.asString());
}

}  // namespace GameJson
