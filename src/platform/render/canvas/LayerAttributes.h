#pragma once

#include <set>

#include "platform/render/canvas/LayerReader.h"

namespace platform {

/// The attributes of a picture's element with "@parameters" filled in, read in the forms that docs/pictures.md gives.
/// Every mistake is thrown with the element's file and line.
class LayerAttributes {
public:
    LayerAttributes(const Element& element, const PictureParameters& parameters);

    bool has(std::string_view name) const { return values_.contains(name); }
    std::string text(std::string_view name, std::string_view fallback = "");
    std::string requiredText(std::string_view name);
    float number(std::string_view name, float fallback);
    float requiredNumber(std::string_view name);
    /// One number stands for both.
    Vec2 pair(std::string_view name, Vec2 fallback);
    std::vector<float> numbers(std::string_view name);
    Contour points(std::string_view name);
    std::vector<Contour> path(std::string_view name);
    Color color(std::string_view name, Color fallback);
    Paint fill(Paint fallback);
    Outline outline();
    Shadow shadow();

    /// The attributes that nothing has asked for yet; they then count as read.
    PictureParameters takeUnread();
    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::vector<std::string> words(std::string_view name);
    std::vector<float> numbersIn(std::string_view text, std::size_t expected = 0) const;
    Color colorIn(std::string_view text) const;
    std::string substituted(std::string_view text, const PictureParameters& parameters) const;

    const Element& element_;
    PictureParameters values_;
    std::set<std::string, std::less<>> read_;
};

}  // namespace platform
