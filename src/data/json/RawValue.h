#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Game.h"
#include "platform/core/OrderedMap.h"

namespace GameJson {

enum class JsonElementType { Long = 0, Double = 1, Bool = 2, String = 3, List = 4, Dictionary = 5, Null = 6 };

/// "Long", "List" and so on.
std::string kindName(JsonElementType kind);

class RawValue;
using RawList = std::vector<RawValue>;
using RawDictionary = OrderedMap<std::string, RawValue>;

/// One value as the parser made it. Copies share a list or dictionary, so a change to it shows in all of them.
class RawValue {
public:
    /// JSON's null.
    RawValue() = default;
    explicit RawValue(std::int64_t value) : value_(value) {}
    explicit RawValue(double value) : value_(value) {}
    explicit RawValue(bool value) : value_(value) {}
    explicit RawValue(std::string value) : value_(std::move(value)) {}
    explicit RawValue(const char* value) : value_(std::string(value)) {}
    explicit RawValue(RawList value);
    explicit RawValue(RawDictionary value);

    /// Parses a whole text, which may hold comments. Throws `JsonError` for bad syntax, a member given twice, an
    /// integer beyond 64 bits or absurd nesting.
    static RawValue parse(std::string_view text);

    /// Compact JSON.
    std::string toJson() const;

    JsonElementType kind() const { return static_cast<JsonElementType>(value_.index()); }
    bool isNull() const { return kind() == JsonElementType::Null; }

    /// Each of these throws an invalid-cast `JsonError` when the value is of another kind.
    std::int64_t asLong() const;
    bool asBool() const;
    const std::string& asString() const;
    const std::shared_ptr<RawList>& asList() const;
    const std::shared_ptr<RawDictionary>& asDictionary() const;
    /// Takes both kinds of number.
    double asNumber() const;

private:
    void expect(JsonElementType wanted) const;

    // In the order of `JsonElementType`.
    std::variant<std::int64_t, double, bool, std::string, std::shared_ptr<RawList>, std::shared_ptr<RawDictionary>,
                 std::monostate>
        value_ = std::monostate();
};

}  // namespace GameJson
