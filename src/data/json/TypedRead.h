/*
 * Turns a parsed JSON node into a value of the type that the caller names. `TryGetValue` picks a
 * reader by the node's kind at run time, and the reader picks a conversion by `T` at compile time.
 * A mismatch ends differently by kind: whole numbers and bools log and give the default, while a
 * `Double` or a text throws `JsonError`. Lists and objects without a conversion of their own go to
 * `CustomClassFactory`. The lookups by key and by position share `readChild`.
 */
#pragma once

// The typed reads of `JsonObject`: one function for each kind of node.

#include "data/json/CustomClassFactory.h"
#include "data/json/JsonObject.h"

namespace GameJson {
namespace typedRead {

template <class T>
T loggedDefault() {
    Log::info("{}", typeName<T>());
    return defaultOf<T>();
}

// No number counts as a truth value: 1 read as `bool` logs and gives false.
template <class T>
T fromLong(const RawValue& value) {
    if constexpr (OneOf<T, std::int32_t, std::int16_t, std::int64_t, float>) {
        return static_cast<T>(value.asLong());
    } else {
        return loggedDefault<T>();
    }
}

template <class T>
T fromBool(const RawValue& value) {
    if constexpr (std::same_as<T, bool>) {
        return value.asBool();
    } else {
        return loggedDefault<T>();
    }
}

// Stricter than `fromLong`: 2.5 read as `int` throws instead of giving a default.
template <class T>
T fromDouble(const RawValue& value) {
    if constexpr (OneOf<T, float, RawValue>) {
        return T(static_cast<float>(value.asNumber()));
    } else {
        throw JsonError(JsonError::Kind::InvalidCast, value.toJson() + " cannot be read as " + typeName<T>());
    }
}

template <class T>
T fromString(const RawValue& value) {
    if constexpr (TextType<T>) {
        return value.asString();
    } else if constexpr (OneOf<T, LocalTime, Uuid, Bytes>) {
        return fromText<T>(value.asString());
    } else if constexpr (std::same_as<T, AbstractEnum>) {
        // `AbstractEnum` is a struct, so without this branch it would miss the enumeration case
        // below and throw.
        Log::error("Pls get concrete enum type, not abstract enum");
        return T{};
    } else if constexpr (std::is_enum_v<T>) {
        return parseEnum<T>(value.asString());
    } else {
        throw JsonError(JsonError::Kind::InvalidCast, "a text cannot be read as " + typeName<T>());
    }
}

template <class T>
T fromList(const RawValue& value) {
    if constexpr (std::same_as<T, std::shared_ptr<RawList>>) {
        return value.asList();
    } else if constexpr (std::same_as<T, Hashtable>) {
        return CustomClassFactory::createHashtable(value);
    } else if constexpr (std::same_as<T, Array<RawValue>>) {
        return T{*value.asList()};
    } else {
        return CustomClassFactory::ParseCustomClass<T>(value);
    }
}

template <class T>
T fromDictionary(const RawValue& value) {
    if constexpr (std::same_as<T, std::shared_ptr<RawDictionary>>) {
        return value.asDictionary();
    } else if constexpr (std::same_as<T, TextDictionary>) {
        TextDictionary texts;
        for (const auto& [name, member] : *value.asDictionary()) texts[name] = member.asString();
        return texts;
    } else if constexpr (HasBuilder<T>) {
        // `kBuilderOf<T>` is a null pointer where no builder exists, so this call compiles only
        // behind `HasBuilder`.
        return kBuilderOf<T>(*value.asDictionary());
    } else {
        return CustomClassFactory::ParseCustomClass<T>(value);
    }
}

// Overwrites `value` in both cases, so a caller's preset does not survive a missing child. The
// answer tells presence only: a child that holds null gives the default and true.
template <class T>
bool readChild(const JsonObject* child, T& value) {
    value = child ? child->TryGetValue<T>() : defaultOf<T>();
    return child != nullptr;
}

}  // namespace typedRead

// Every reader is instantiated for each `T` used, so each must compile for all of them; that is
// why they branch with `if constexpr`.
template <class T>
T JsonObject::TryGetValue() const {
    switch (ElementType()) {
        case JsonElementType::Long: return typedRead::fromLong<T>(raw());
        case JsonElementType::Double: return typedRead::fromDouble<T>(raw());
        case JsonElementType::Bool: return typedRead::fromBool<T>(raw());
        case JsonElementType::String: return typedRead::fromString<T>(raw());
        case JsonElementType::List: return typedRead::fromList<T>(raw());
        case JsonElementType::Dictionary: return typedRead::fromDictionary<T>(raw());
        case JsonElementType::Null: break;
    }
    return defaultOf<T>();
}

template <class T>
bool JsonObject::TryGetValueByKey(const std::string& key, T& value) const {
    return typedRead::readChild(member(key), value);
}

template <class T>
bool JsonObject::TryGetValueByKey(int position, T& value) const {
    // The range is checked first, so `Item` sees only positions from 0 to `ListCount()` - 1.
    const bool exists = position >= 0 && position < ListCount();
    return typedRead::readChild(exists ? Item(position) : nullptr, value);
}

}  // namespace GameJson
