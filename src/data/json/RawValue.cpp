/*
 * Checks each typed read against the kind of value held. The kind is the index of the variant's
 * active alternative, so once `expect` has passed, the `std::get` after it cannot fail. Only
 * `asNumber` accepts more than one kind.
 */
#include "data/json/RawValue.h"

#include <array>

#include "data/json/JsonError.h"

namespace GameJson {

// The names must stand in the order of `JsonElementType`. A kind beyond the last makes `at` throw
// `std::out_of_range`.
std::string kindName(JsonElementType kind) {
    static constexpr std::array kNames = {"Long", "Double", "Bool", "String", "List", "Dictionary", "Null"};
    return kNames.at(static_cast<std::size_t>(kind));
}

// The container moves into a shared object of its own, which later copies of this value point to.
// A list value made here therefore never holds a null pointer.
RawValue::RawValue(RawList value) : value_(std::make_shared<RawList>(std::move(value))) {}

RawValue::RawValue(RawDictionary value) : value_(std::make_shared<RawDictionary>(std::move(value))) {}

// Reading a text as an integer, for example, reports "expected Long, found String".
void RawValue::expect(JsonElementType wanted) const {
    if (kind() == wanted) return;
    throw JsonError(JsonError::Kind::InvalidCast, "expected " + kindName(wanted) + ", found " + kindName(kind()));
}

std::int64_t RawValue::asLong() const {
    expect(JsonElementType::Long);
    return std::get<std::int64_t>(value_);
}

bool RawValue::asBool() const {
    expect(JsonElementType::Bool);
    return std::get<bool>(value_);
}

const std::string& RawValue::asString() const {
    expect(JsonElementType::String);
    return std::get<std::string>(value_);
}

const std::shared_ptr<RawList>& RawValue::asList() const {
    expect(JsonElementType::List);
    return std::get<std::shared_ptr<RawList>>(value_);
}

const std::shared_ptr<RawDictionary>& RawValue::asDictionary() const {
    expect(JsonElementType::Dictionary);
    return std::get<std::shared_ptr<RawDictionary>>(value_);
}

// An integer beyond 2^53 may lose its last digits as a double. `asLong` keeps them, but it refuses
// a Double even when that is whole, such as 5.0.
double RawValue::asNumber() const {
    if (kind() == JsonElementType::Long) return static_cast<double>(asLong());
    if (kind() == JsonElementType::Double) return std::get<double>(value_);
    throw JsonError(JsonError::Kind::InvalidCast, "expected a number, found " + kindName(kind()));
}

}  // namespace GameJson
