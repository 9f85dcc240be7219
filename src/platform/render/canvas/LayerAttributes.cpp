/*
 * Turns an element's attributes into numbers, colours, contours and paints. The constructor fills
 * in the parameters once, and the typed readers then work on the finished strings, mostly through
 * text(), which notes each name it finds. takeUnread relies on those notes, so it has to come
 * after the reads whose attributes it should leave out. Parsing errors go through fail, which
 * hands them to the element to reject. The element is held by reference and must outlive this
 * object.
 */
#include "platform/render/canvas/LayerAttributes.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/core/Element.h"

namespace platform {

LayerAttributes::LayerAttributes(const Element& element, const PictureParameters& parameters) : element_(element) {
    // Every value is filled in here, so an unknown parameter fails even in an attribute that
    // nobody reads later.
    for (const auto& [name, value] : element.attributes) values_[name] = substituted(value, parameters);
}

std::string LayerAttributes::text(std::string_view name, std::string_view fallback) {
    const auto found = values_.find(name);
    // The fallback is for an absent attribute only; one that is present but empty gives an empty
    // string.
    if (found == values_.end()) return std::string(fallback);
    read_.emplace(name);
    return found->second;
}

std::string LayerAttributes::requiredText(std::string_view name) {
    if (!has(name)) fail("the attribute \"" + std::string(name) + "\" is missing");
    return text(name);
}

float LayerAttributes::number(std::string_view name, float fallback) {
    return has(name) ? requiredNumber(name) : fallback;
}

float LayerAttributes::requiredNumber(std::string_view name) {
    // The expected count of 1 makes front() valid, since numbersIn fails on any other count.
    return numbersIn(requiredText(name), 1).front();
}

Vec2 LayerAttributes::pair(std::string_view name, Vec2 fallback) {
    if (!has(name)) return fallback;
    const std::vector<float> values = numbers(name);
    if (values.empty() || values.size() > 2) fail("\"" + std::string(name) + "\" needs one number or two");
    // With a single number, front and back are the same element: "3" gives {3, 3}.
    return {values.front(), values.back()};
}

std::vector<float> LayerAttributes::numbers(std::string_view name) {
    return numbersIn(requiredText(name));
}

Contour LayerAttributes::points(std::string_view name) {
    const std::vector<float> values = numbers(name);
    // Two points are 4 numbers, the least allowed; an odd count would leave an x without its y.
    if (values.size() < 4 || values.size() % 2 != 0) fail("\"" + std::string(name) + "\" needs two or more x,y pairs");
    Contour contour;
    for (std::size_t i = 0; i < values.size(); i += 2) contour.push_back({values[i], values[i + 1]});
    return contour;
}

std::vector<Contour> LayerAttributes::path(std::string_view name) {
    const std::string data = requiredText(name);
    try {
        return parsePath(data);
    } catch (const std::invalid_argument& error) {
        // parsePath knows nothing of the element, so its message is thrown again with the
        // element's place.
        fail(error.what());
    }
}

Color LayerAttributes::color(std::string_view name, Color fallback) {
    return has(name) ? colorIn(text(name)) : fallback;
}

Paint LayerAttributes::fill(Paint fallback) {
    const std::vector<std::string> parts = words("fill");
    if (parts.empty()) return fallback;
    // One colour is both front and back, which makes a gradient between equal ends. Two colours
    // leave the direction at its default.
    if (parts.size() <= 2) return {colorIn(parts.front()), colorIn(parts.back())};
    if (parts.size() > 3 || (parts[2] != "right" && parts[2] != "out")) {
        fail("a fill is a colour, or two colours and perhaps \"right\" or \"out\"");
    }
    const auto direction = parts[2] == "right" ? Paint::Direction::Right : Paint::Direction::Outward;
    return {colorIn(parts[0]), colorIn(parts[1]), direction};
}

Outline LayerAttributes::outline() {
    const std::vector<std::string> parts = words("outline");
    if (parts.empty()) return {};
    if (parts.size() != 2) fail("an outline is a width and a colour");
    // A negative width becomes 0; paintVector counts on this to keep the inner edge from passing
    // the outer one.
    return {std::max(numbersIn(parts[0], 1).front(), 0.0f), colorIn(parts[1])};
}

Shadow LayerAttributes::shadow() {
    // Parts are split at white space, so the offset has to be written as one word: "0,4", then the
    // colour, then perhaps the blur.
    const std::vector<std::string> parts = words("shadow");
    if (parts.empty()) return {};
    if (parts.size() != 2 && parts.size() != 3) fail("a shadow is an offset, a colour and perhaps a blur");
    const std::vector<float> offset = numbersIn(parts[0], 2);
    const float blur = parts.size() == 3 ? numbersIn(parts[2], 1).front() : 0;
    return {{offset[0], offset[1]}, colorIn(parts[1]), std::max(blur, 0.0f)};
}

PictureParameters LayerAttributes::takeUnread() {
    PictureParameters unread;
    for (const auto& [name, value] : values_) {
        // insert succeeds only for a name not yet noted, so one step both picks the attribute and
        // marks it as read. A second call in a row returns nothing.
        if (read_.insert(name).second) unread[name] = value;
    }
    return unread;
}

void LayerAttributes::fail(const std::string& problem) const {
    element_.reject(problem);
}

std::vector<std::string> LayerAttributes::words(std::string_view name) {
    std::istringstream stream(text(name));
    // An absent attribute and a blank one both give no words, which the callers take as "use the
    // default".
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<float> LayerAttributes::numbersIn(std::string_view text, std::size_t expected) const {
    std::vector<float> values;
    try {
        values = parseNumberList(text);
    } catch (const std::invalid_argument& error) {
        fail(error.what());
    }
    // An expected count of 0 accepts any number of values; the message below has words for one and
    // two only.
    if (expected > 0 && values.size() != expected) {
        fail("\"" + std::string(text) + "\" should be " + (expected == 1 ? "one number" : "two numbers"));
    }
    return values;
}

Color LayerAttributes::colorIn(std::string_view text) const {
    if (const std::optional<Color> color = findPaintColor(text)) return *color;
    fail("\"" + std::string(text) + "\" is not a colour");
}

std::string LayerAttributes::substituted(std::string_view text, const PictureParameters& parameters) const {
    // Taken as unsigned char because isalnum is undefined for negative values, which the bytes of
    // UTF-8 text can be.
    const auto isNameCharacter = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    std::string result;
    // Without parameters this is no picture, and "@" may mean something else.
    for (std::size_t at = text.find('@'); at != text.npos && !parameters.empty(); at = text.find('@')) {
        // The name runs as far as it can: "@w2" asks for "w2", not for "w" followed by a 2.
        const auto end = std::find_if_not(text.begin() + at + 1, text.end(), isNameCharacter);
        const std::string_view name(text.begin() + at + 1, end);
        const auto found = parameters.find(name);
        if (found == parameters.end()) fail("the picture has no parameter \"" + std::string(name) + "\"");
        result.append(text.substr(0, at)).append(found->second);
        // Continues behind the name, so an "@" within an inserted value is not filled in again.
        // With w = 4 and h = 3, "@w,@h" becomes "4,3".
        text = {end, text.end()};
    }
    return result.append(text);
}

}  // namespace platform
