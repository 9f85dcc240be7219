/*
 * Builds C++ records from parsed JSON, with each field's type choosing its conversion at compile
 * time. `ParseCustomClass` splits lists and arrays into elements; `CreateClassFromDic` makes one
 * record and hands each member of the object to `setMember`, which finds the field and fills it
 * through `convert`. Collections go on to `convertCollection`, which builds their entries and may
 * come back to `CreateClassFromDic`. A type with no conversion of its own relies on
 * `CustomType<T>::deserializer` being set before the read.
 */
#pragma once

#include "data/json/Fields.h"
#include "data/json/JsonTypes.h"
#include "data/json/TextValues.h"
#include "data/json/ValueFactories.h"

namespace GameJson {

/// The record builder behind typed reads. It fills one flat record from an object, by member names in any letter case.
/// For records inside records, use the mapper.
class CustomClassFactory {
public:
    /// `T` is a record that lists its `JSON_FIELDS`, or a `std::vector` or `Array` of them.
    template <class T>
    static T ParseCustomClass(const RawValue& obj) {
        if constexpr (ListType<T>) {
            return CreateList<T>(obj);
        } else if constexpr (ArrayType<T>) {
            return CreateArray<T>(obj);
        } else {
            return CreateClassFromDic<T>(*obj.asDictionary());
        }
    }

    static Hashtable createHashtable(const RawValue& pairs);

private:
    template <class List>
    static List CreateList(const RawValue& obj) {
        List list;
        for (const RawValue& element : *obj.asList()) {
            list.push_back(CreateClassFromDic<typename List::value_type>(*element.asDictionary()));
        }
        return list;
    }

    template <class Result>
    static Result CreateArray(const RawValue& obj) {
        using Element = typename Result::value_type;
        Result array;
        for (const RawValue& element : *obj.asList()) {
            // Refused before the element's type matters, so a null in a text array is an error
            // here, while `convert` turns a null text member into an empty text.
            if (element.isNull()) throw JsonError(JsonError::Kind::NullReference, "an array's element is null");
            if constexpr (TextType<Element>) {
                array.push_back(element.asString());
            } else {
                array.push_back(CreateClassFromDic<Element>(*element.asDictionary()));
            }
        }
        return array;
    }

    template <class Record>
    static Record CreateClassFromDic(const RawDictionary& dic) {
        if constexpr (HasJsonFields<Record>) {
            // Fields that the object does not mention keep the defaults of the record.
            Record record{};
            for (const auto& member : dic) setMember(record, member.first, member.second);
            return record;
        } else {
            // Thrown at run time because `convertCollection` also compiles this for lists whose
            // elements are no records. An empty list never gets here.
            throw JsonError(JsonError::Kind::CannotCreate, "cannot build " + typeName<Record>() + " from members");
        }
    }

    template <class Record>
    static void setMember(Record& record, const std::string& key, const RawValue& value) {
        // An unknown key gives -1, which no position equals, so the member is ignored. With the
        // fields `ty, n, ct` and the key "N", `wanted` is 1: `ty` at position 0 is passed over and
        // `n` is set. The walk is needed because each field has its own type.
        const int wanted = findKey(keysOf<Record>(), key);
        int position = 0;
        forEachField(record, [&]<class Field>(const FieldName&, Field& field) {
            if (position++ == wanted) readingAt(key, [&] { field = convert<Field>(value); });
        });
    }

    template <class T>
    static T convert(const RawValue& value) {
        if constexpr (TextType<T>) {
            return value.isNull() ? T() : T(value.asString());
        } else if constexpr (std::same_as<T, bool>) {
            return value.asBool();
        } else if constexpr (OneOf<T, std::int32_t, std::int64_t, std::int16_t, std::uint8_t>) {
            // The cast does no range check: 300 read into a `std::uint8_t` gives 44.
            return static_cast<T>(value.asLong());
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(value.asNumber());
        } else if constexpr (std::is_enum_v<T>) {
            // An enum may be written as its number or as its name.
            const bool isNumber = value.kind() == JsonElementType::Long;
            return isNumber ? static_cast<T>(value.asLong()) : parseEnum<T>(value.asString());
        } else if constexpr (OneOf<T, char16_t, LocalTime, Uuid, Bytes>) {
            return fromText<T>(value.asString());
        } else if constexpr (ListType<T> || ArrayType<T> || DictionaryType<T> || std::same_as<T, Hashtable>) {
            return convertCollection<T>(value);
        } else if constexpr (HasBuilder<T>) {
            return kBuilderOf<T>(*value.asDictionary());
        } else {
            // A record used as a member ends up here too, unless it has a builder. Without a
            // deserializer the field is set to an empty value and the read goes on, with only the
            // log to tell of it.
            if (CustomType<T>::deserializer) return CustomType<T>::deserializer(value.asString());
            logUnsupported(typeid(T));
            return T{};
        }
    }

    template <class T>
    static T convertCollection(const RawValue& value) {
        T result;
        if constexpr (ListType<T>) {
            // A list takes only records, while an array below takes plain values as well.
            result = CreateList<T>(value);
        } else if constexpr (ArrayType<T>) {
            for (const RawValue& element : *value.asList())
                result.push_back(convertEntry<typename T::value_type>(element));
        } else if constexpr (std::same_as<T, Hashtable>) {
            result = createHashtable(value);
        } else if constexpr (std::same_as<typename T::key_type, std::string>) {
            for (const auto& [key, entry] : *value.asDictionary())
                result[key] = convertEntry<typename T::mapped_type>(entry);
        } else {
            // JSON object keys are texts, so a dictionary with other keys comes as pairs: [{"k":
            // 7, "v": "x"}] gives `result[7]` the value "x".
            for (const auto& [key, entry] : createHashtable(value)) {
                result[convertEntry<typename T::key_type>(key)] = convertEntry<typename T::mapped_type>(entry);
            }
        }
        return result;
    }

    /// Unlike a member, an entry of an array or a dictionary may be a record.
    template <class T>
    static T convertEntry(const RawValue& value) {
        if constexpr (HasJsonFields<T>) {
            return CreateClassFromDic<T>(*value.asDictionary());
        } else {
            return convert<T>(value);
        }
    }

    static void logUnsupported(const std::type_info& type);
};

}  // namespace GameJson
