#pragma once

// Values that JSON carries as texts. Each reader throws `JsonError` for a text that is no such value.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "data/json/JsonError.h"
#include "platform/core/Clocks.h"
#include "platform/core/Files.h"

namespace GameJson {

/// A moment on the local calendar.
struct LocalTime {
    DateTime time;
    int millisecond = 0;

    bool operator==(const LocalTime&) const = default;
};

/// The bytes stand in the order in which the text form writes them.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    bool operator==(const Uuid&) const = default;
};

/// Stands for "some enumeration", which no text can be read as.
struct AbstractEnum {};

/// Decimal digits, with a sign and surrounding blanks allowed, whose value lies from `min` to `max`.
int parseInteger(std::string_view text, int min, int max);

template <class Integer>
Integer parseInteger(std::string_view text) {
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(parseInteger(text, Limits::min(), Limits::max()));
}

/// Hexadecimal digits, with surrounding blanks allowed.
std::uint32_t parseHexadecimal(std::string_view text);

float parseDecimal(std::string_view text);

/// Reads "2024-02-29T13:05:09" or "2024-02-29T13:05:09.250" as universal time.
LocalTime parseLocalTime(std::string_view text);

/// Reads 32 hexadecimal digits, with or without dashes and braces, or the Base64 form of the 16 bytes.
Uuid parseUuid(std::string_view text);

Bytes parseBase64(std::string_view text);

/// The first character of a UTF-8 text, as one UTF-16 unit.
char16_t firstCharacter(std::string_view text);

/// The reader above for `T`, which is `LocalTime`, `Uuid`, `Bytes` or `char16_t`.
template <class T>
T fromText(std::string_view text) {
    if constexpr (std::is_same_v<T, LocalTime>) return parseLocalTime(text);
    if constexpr (std::is_same_v<T, Uuid>) return parseUuid(text);
    if constexpr (std::is_same_v<T, Bytes>) return parseBase64(text);
    if constexpr (std::is_same_v<T, char16_t>) return firstCharacter(text);
}

/// Reads a member's name or its number. The enumeration gives its names through a function beside it,
/// `enumMembers(Enum)`, which returns pairs of name and value.
template <class Enum>
Enum parseEnum(std::string_view text) {
    for (const auto& [name, value] : enumMembers(Enum())) {
        if (text == name) return value;
    }
    if (text.empty() || text.find_first_not_of("+-0123456789") != std::string_view::npos) {
        throw JsonError(JsonError::Kind::Argument, typeName<Enum>() + " has no member " + std::string(text));
    }
    return static_cast<Enum>(parseInteger<int>(text));
}

/// What `JsonObject::RegisterCustomType` was given for `T`; empty until then.
template <class T>
struct CustomType {
    static inline std::function<std::string(const T&)> serializer;
    static inline std::function<T(const std::string&)> deserializer;
};

}  // namespace GameJson
