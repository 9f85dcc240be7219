// The only file of the game that includes the JSON library, which is slow to compile.

#include <limits>

#include <nlohmann/json.hpp>

#include "data/json/JsonError.h"
#include "data/json/RawValue.h"

namespace GameJson {
namespace {

using Json = nlohmann::ordered_json;

// Every reader recurses, and the mail service's answers come from outside.
constexpr std::size_t kDeepestNesting = 128;

// The exception passes straight out through the parser, so a rejected text stops at once and no
// half-built value is returned.
[[noreturn]] void reject(const std::string& reason) {
    throw JsonError(JsonError::Kind::Syntax, reason);
}

/// Receives the parser's events.
class RawBuilder final : public nlohmann::json_sax<Json> {
public:
    const RawValue& root() const { return root_; }

    bool null() override { return add(RawValue()); }
    bool boolean(bool value) override { return add(RawValue(value)); }
    bool number_integer(std::int64_t value) override { return add(RawValue(value)); }
    bool string(std::string& value) override { return add(RawValue(std::move(value))); }
    // JSON text has no binary values; the library sends this event only for its binary formats.
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return open(RawValue(RawList())); }
    bool start_object(std::size_t) override { return open(RawValue(RawDictionary())); }
    bool end_array() override { return close(); }
    bool end_object() override { return close(); }

    // The library reports integers without a minus sign as unsigned, so ordinary positive numbers
    // come here. 9223372036854775807 is the largest that passes; without the check, the next one
    // would turn negative in the cast.
    bool number_unsigned(std::uint64_t value) override {
        if (value > std::numeric_limits<std::int64_t>::max()) reject(std::to_string(value) + " is too large");
        return add(RawValue(static_cast<std::int64_t>(value)));
    }

    // 18446744073709551616 arrives here without a point or exponent and is rejected, where it
    // would otherwise lose digits silently. 1e3 is a true double and is kept as 1000.0.
    bool number_float(double value, const std::string& text) override {
        // The library hands over an integer that fits nothing as a double.
        if (text.find_first_of(".eE") == std::string::npos) reject(text + " is too large");
        return add(RawValue(value));
    }

    // The name waits in `key_` until its value arrives. A repeated name is refused here, before
    // `add` could overwrite the first value.
    bool key(std::string& name) override {
        if (open_.back().asDictionary()->contains(name)) reject("the member \"" + name + "\" is given twice");
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override { reject(error.what()); }

private:
    // A value goes to one of three places: it is the root if nothing is open, the next element of
    // an open list, or the member `key_` of an open object.
    bool add(const RawValue& value) {
        if (open_.empty()) {
            root_ = value;
        } else if (open_.back().kind() == JsonElementType::List) {
            open_.back().asList()->push_back(value);
        } else {
            (*open_.back().asDictionary())[key_] = value;
        }
        return true;
    }

    bool open(const RawValue& container) {
        // 128 containers may be open at once; the one that would be the 129th is rejected.
        if (open_.size() == kDeepestNesting) reject("nested too deeply");
        // The container joins its parent while still empty. `root_`, the parent and `open_` share
        // one container, so what is added later shows in the tree. This must come before the push,
        // or the container would be added to itself, and it uses `key_` before an inner member can
        // replace it.
        add(container);
        open_.push_back(container);
        return true;
    }

    bool close() {
        // Drops only the handle on the container; its parent or `root_` keeps it alive.
        open_.pop_back();
        return true;
    }

    RawValue root_;
    // The containers not yet closed, outermost first. New values go into the last.
    std::vector<RawValue> open_;
    std::string key_;
};

// The ordered library type keeps members in the order of the dictionary, so the text comes out in
// that order too. Null leaves the switch and becomes the library's null.
Json toLibrary(const RawValue& value) {
    switch (value.kind()) {
        case JsonElementType::Long: return value.asLong();
        case JsonElementType::Double: return value.asNumber();
        case JsonElementType::Bool: return value.asBool();
        case JsonElementType::String: return value.asString();
        case JsonElementType::List: {
            Json array = Json::array();
            for (const RawValue& element : *value.asList()) array.push_back(toLibrary(element));
            return array;
        }
        case JsonElementType::Dictionary: {
            Json object = Json::object();
            for (const auto& [name, member] : *value.asDictionary()) object[name] = toLibrary(member);
            return object;
        }
        case JsonElementType::Null: break;
    }
    return nullptr;
}

}  // namespace

RawValue RawValue::parse(std::string_view text) {
    RawBuilder builder;
    // The result needs no check, because every syntax error throws from `parse_error`. Strict mode
    // also refuses anything but space and comments after the first value.
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.root();
}

std::string RawValue::toJson() const {
    return toLibrary(*this).dump();
}

}  // namespace GameJson
