/*
 * Writes in two steps, first a `RawValue` tree and then its text, and reads by parsing to such a
 * tree and mapping it. `toRawValue` picks a branch by type at compile time; for anything written
 * as an object it calls `toRawMembers`, which calls it back for each member. Types outside the
 * known families need a registered custom type before they can be written.
 */
#pragma once

// Records to JSON text and back, in the forms that the mapper reads.

#include "data/json/JsonObject.h"
#include "data/json/Mapper.h"

namespace GameJson {

// Declared ahead because it and `toRawMembers` call each other.
template <class T>
RawValue toRawValue(const T& value, bool nameTypes);

template <class T>
RawDictionary toRawMembers(const T& value, bool nameTypes) {
    RawDictionary members;
    if constexpr (HasJsonFields<T>) {
        // Added before the fields, so that it leads the object's text. Since `nameTypes` is passed
        // down, nested records carry one as well.
        if (nameTypes) members["$type"] = RawValue(typeName<T>());
        forEachField(value, [&](const FieldName& name, const auto& field) {
            members[std::string(name.key)] = toRawValue(field, nameTypes);
        });
    } else if constexpr (DictionaryType<T>) {
        for (const auto& [key, entry] : value) {
            // A member name has to be text. Going through a node turns the key 7 into "7" and
            // leaves a text key without quotes.
            members[JsonObject(toRawValue(key, false)).ToString()] = toRawValue(entry, nameTypes);
        }
    } else {
        // Only `Vec2` and `Vec3` get this far, as `toRawValue` sends nothing else without fields
        // or keys.
        members["x"] = RawValue(value.x);
        members["y"] = RawValue(value.y);
        if constexpr (std::same_as<T, Vec3>) members["z"] = RawValue(value.z);
    }
    return members;
}

template <class T>
RawValue toRawValue(const T& value, bool nameTypes) {
    if constexpr (OneOf<T, bool, float, std::string>) {
        // A float is stored as a double, so 0.1f is written with the digits of the widened value,
        // 0.10000000149011612.
        return RawValue(value);
    } else if constexpr (OneOf<T, std::int16_t, std::int32_t>) {
        // The widening must be spelled out: a 16-bit or 32-bit integer converts equally well to
        // the 64-bit, double and bool constructors, and the call would be ambiguous.
        return RawValue(std::int64_t{value});
    } else if constexpr (ListType<T>) {
        RawList elements;
        for (const auto& element : value) elements.push_back(toRawValue(element, nameTypes));
        return RawValue(std::move(elements));
    } else if constexpr (HasJsonFields<T> || DictionaryType<T> || OneOf<T, Vec2, Vec3>) {
        return RawValue(toRawMembers(value, nameTypes));
    } else {
        // A type that nobody registered still compiles; the lack shows only here, when a value of
        // it is written.
        if (!CustomType<T>::serializer) throw JsonError(JsonError::Kind::Argument, "cannot write " + typeName<T>());
        return RawValue(CustomType<T>::serializer(value));
    }
}

template <class T>
std::string JsonObject::Serialise(const T& object, bool addAssemblyTypes) {
    return toRawValue(object, addAssemblyTypes).toJson();
}

// The type to build is always `T`: a text never gets to choose one, so its "$type" members are ignored either way.
template <class T>
T JsonObject::Deserialise(std::string_view text, bool /*addAssemblyTypes*/) {
    T result{};
    // The outermost value is not a field of any record, so it gets an empty name.
    mapValue(RawValue::parse(text), result, FieldName());
    return result;
}

// There is one pair of functions for each `T`, shared by the whole program. Register before the
// first read or write of such a value; registering again replaces the pair.
template <class T>
void JsonObject::RegisterCustomType(std::function<std::string(const T&)> serializer,
                                    std::function<T(const std::string&)> deserializer) {
    CustomType<T>::serializer = std::move(serializer);
    CustomType<T>::deserializer = std::move(deserializer);
}

}  // namespace GameJson
