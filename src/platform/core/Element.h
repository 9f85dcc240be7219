#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

/// A piece of content as it was written: a tag with attributes, text and children.
/// The getters throw with file, line and name for a malformed value, and for a missing one that has no fallback.
/// Numbers in a list are separated by spaces or commas.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string body;
    std::string file;
    int line = 0;

    /// An attribute's value, or null.
    const std::string* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }
    void set(std::string_view name, std::string value);

    const std::string& text(std::string_view name) const;
    std::string text(std::string_view name, std::string_view fallback) const;
    int integer(std::string_view name, std::optional<int> fallback = {}) const;
    float number(std::string_view name, std::optional<float> fallback = {}) const;
    /// "true" or "false".
    bool flag(std::string_view name, bool fallback = false) const;
    /// Empty when the attribute is missing.
    std::vector<float> numbers(std::string_view name) const;
    /// One number stands for all of the vector's.
    Vec2 vec2(std::string_view name, const std::optional<Vec2>& fallback = {}) const;
    Vec3 vec3(std::string_view name, const std::optional<Vec3>& fallback = {}) const;
    /// "#rgb", "#rrggbb" or "#rrggbbaa".
    Color color(std::string_view name, std::optional<Color> fallback = {}) const;

    /// The position of the attribute's value among `options`; handy for enumerations.
    int choice(std::string_view name, std::initializer_list<std::string_view> options, int fallback = 0) const;

    /// The first child with this tag, or null.
    const Element* child(std::string_view childTag) const;

    /// Throws "file:line: <tag> problem".
    [[noreturn]] void reject(std::string_view problem) const;
};

/// Loaded content is shared and never changed.
using SharedElement = std::shared_ptr<const Element>;

std::optional<Color> parseColor(std::string_view text);

}  // namespace platform
