/*
 * Fills typed fields from raw values, with one overload for each basic type. Records come in
 * through `mapMembers`, which finds the field for each member and calls back through the field's
 * erased `map` function, so nesting is plain recursion. Errors pick up a path step at each member
 * on their way out.
 */
#include "data/json/Mapper.h"

#include <cmath>

namespace GameJson {
namespace {

// Rounds first and checks the range afterwards: for a 16-bit field 32767.4 becomes 32767 and fits,
// while 32768 throws. With the default rounding mode halves go to the even neighbour, so 2.5 gives
// 2 and 3.5 gives 4. The check must come before the cast, which is undefined for a value out of
// range.
template <class Integer>
Integer toInteger(const RawValue& raw) {
    if (raw.isNull()) return 0;
    const double value = std::nearbyint(raw.asNumber());
    if (value < std::numeric_limits<Integer>::min() || value > std::numeric_limits<Integer>::max()) {
        throw JsonError(JsonError::Kind::OutOfRange, raw.toJson() + " is too large for this field");
    }
    return static_cast<Integer>(value);
}

template <class Vector>
void mapVector(const RawValue& raw, Vector& result) {
    static const std::vector<std::string_view> kAxes = {"x", "y", "z"};
    // Clearing first makes an axis that the text leaves out zero, whatever the field held before.
    result = Vector(0.0f);
    if (raw.isNull()) return;
    for (const auto& member : *raw.asDictionary()) {
        const int axis = findKey(kAxes, member.first);
        // A "z" has an index in `kAxes` but lies past the length of a `Vec2`, so it is skipped
        // there like an unknown name.
        if (axis < 0 || axis >= Vector::length()) continue;
        readingAt(member.first, [&] { mapValue(member.second, result[axis], {}); });
    }
}

}  // namespace

void mapValue(const RawValue& raw, bool& result, const FieldName&) {
    result = !raw.isNull() && raw.asBool();
}

void mapValue(const RawValue& raw, std::int16_t& result, const FieldName&) {
    result = toInteger<std::int16_t>(raw);
}

void mapValue(const RawValue& raw, std::int32_t& result, const FieldName&) {
    result = toInteger<std::int32_t>(raw);
}

void mapValue(const RawValue& raw, float& result, const FieldName&) {
    result = raw.isNull() ? 0.0f : static_cast<float>(raw.asNumber());
}

void mapValue(const RawValue& raw, std::string& result, const FieldName&) {
    result = raw.isNull() ? std::string() : raw.asString();
}

void mapValue(const RawValue& raw, Vec2& result, const FieldName&) {
    mapVector(raw, result);
}

void mapValue(const RawValue& raw, Vec3& result, const FieldName&) {
    mapVector(raw, result);
}

// `keys` and `fields` run in parallel: the key at an index names the field at that index, so there
// must be a key for every field. The record template calls `checkFieldCount` before it gets here.
void mapMembers(const RawValue& raw, const std::type_info& record, const std::vector<std::string_view>& keys,
                std::initializer_list<MappedField> fields) {
    // Fields that stay absent need their names most of all.
    auto key = keys.begin();
    for (const MappedField& field : fields) field.setName(field.address, {&record, *key++});
    if (raw.isNull()) return;

    // The loop goes over the members of the text, not over the fields, so a field that no member
    // matches is never mapped.
    for (const auto& member : *raw.asDictionary()) {
        const int position = findKey(keys, member.first);
        if (position < 0) continue;
        const MappedField& field = fields.begin()[position];
        readingAt(member.first, [&] { field.map(member.second, field.address, {&record, keys[position]}); });
    }
}

}  // namespace GameJson
