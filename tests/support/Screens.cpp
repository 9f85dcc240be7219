#include "support/Screens.h"

#include <regex>

#include "platform/core/Text.h"

namespace support {
namespace {

using namespace platform;

constexpr float kSmallestText = 28;
constexpr float kSmallestTarget = 96;
constexpr float kFaintestAlpha = 0.05f;
constexpr float kTolerance = 0.5f;
// In font sizes: the empty margin above and below a line of letters.
constexpr float kLeading = 0.2f;

Rect overlapOf(const Rect& a, const Rect& b) {
    const Vec2 corner = glm::max(a.min(), b.min());
    const Vec2 size = glm::max(glm::min(a.max(), b.max()) - corner, Vec2());
    return {corner.x, corner.y, size.x, size.y};
}

bool hasArea(const Rect& rect) {
    return rect.width > kTolerance && rect.height > kTolerance;
}

/// The part of the root in which `object` can be seen.
Rect viewOf(const ui::Object& object, bool countsScrolling) {
    Rect view = ui::root().rootBounds();
    for (Handle<ui::Component> above = object.parent(); above; above = above->parent()) {
        if (above->scrolls() && !countsScrolling) return {-1e6f, -1e6f, 2e6f, 2e6f};
        if (above->clips()) view = overlapOf(view, above->rootBounds());
    }
    return view;
}

void collectSeen(const ui::Object& object, float alpha, std::vector<const ui::Object*>& seen) {
    alpha *= object.alpha();
    if (!object.isShown() || alpha < kFaintestAlpha) return;
    if (hasArea(overlapOf(object.rootBounds(), viewOf(object, true)))) seen.push_back(&object);
    if (const auto* component = dynamic_cast<const ui::Component*>(&object)) {
        for (const ui::Object* child : component->drawingOrder()) collectSeen(*child, alpha, seen);
    }
}

std::vector<const ui::Object*> seenIn(const ui::Object& top) {
    std::vector<const ui::Object*> seen;
    collectSeen(top, 1, seen);
    return seen;
}

const ui::Text* asWrittenText(const ui::Object* object) {
    const auto* text = dynamic_cast<const ui::Text*>(object);
    return text && !text->text().empty() ? text : nullptr;
}

/// The box around the letters themselves, in root units.
Rect inkOf(const ui::Text& text) {
    const TextLayout& layout = text.layout();
    const Vec2 share = Vec2(static_cast<int>(text.style().align), static_cast<int>(text.style().verticalAlign)) / 2.0f;
    const Vec2 margin{0, layout.fontSize() * kLeading};
    const Vec2 corner = (text.size() - layout.size()) * share;
    const Vec2 a = text.toRoot(corner + margin);
    const Vec2 b = text.toRoot(corner + layout.size() - margin);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::string faultOfText(const ui::Text& text) {
    static const std::regex kRawKey(R"(@\w+|[A-Za-z]+(_[A-Za-z0-9]+)+|.*\{\d\}.*)");
    const float size = text.layout().fontSize() * glm::distance(text.toRoot(), text.toRoot({0, 1}));
    const Rect ink = inkOf(text);
    const Rect seen = overlapOf(ink, viewOf(text, false));

    if (std::regex_match(text.plainText(), kRawKey)) return "is a raw key";
    if (size < kSmallestText - kTolerance) return fmt::format("is only {:.0f} units high", size);
    if (text.layout().overflows()) return "does not fit its box";
    if (seen.width < ink.width - kTolerance || seen.height < ink.height - kTolerance) return "is cut off";
    return {};
}

bool isTouchTarget(const ui::Object& object) {
    const bool isControl = dynamic_cast<const ui::Button*>(&object) || dynamic_cast<const ui::Slider*>(&object);
    if (!object.listensToTouches() && !isControl) return false;
    for (Handle<const ui::Object> above = &object; above; above = above->parent()) {
        if (!above->isTouchable()) return false;
    }
    return true;
}

ui::Window& requireWindow(std::string_view name) {
    if (const Handle<ui::Window> window = findWindow(name)) return *window;
    fail("No window \"{}\" is showing", name);
}

}  // namespace

Handle<ui::Window> findWindow(std::string_view name) {
    Handle<ui::Window> front;
    for (const Handle<ui::Window>& window : ui::root().windows()) {
        if (window->name() == name && window->isShownOnStage()) front = window;
    }
    return front;
}

ui::Object& childOf(std::string_view window, std::string_view path) {
    ui::Object* object = &requireWindow(window);
    for (const std::string& step : split(path, '/')) {
        auto* list = dynamic_cast<ui::List*>(object);
        const std::optional<int> index = parseInt(step);
        object = list && index ? &list->itemAt(*index) : &object->as<ui::Component>().child(step);
    }
    return *object;
}

Vec2 touchPointOf(ui::Object& target) {
    if (!target.isShownOnStage()) fail("\"{}\" is hidden", target.path());
    const Rect seen = overlapOf(target.rootBounds(), viewOf(target, true));
    if (!hasArea(seen)) fail("\"{}\" is out of view", target.path());

    const Handle<ui::Object> hit = ui::root().objectAt(seen.center());
    if (!hit) fail("\"{}\" takes no touches", target.path());
    if (!hit->isUnder(target)) fail("A finger on \"{}\" would press \"{}\" instead", target.path(), hit->path());
    return ui::root().pointToScreen(seen.center());
}

std::vector<std::string> visibleTexts(const ui::Object& top) {
    std::vector<std::string> texts;
    for (const ui::Object* object : seenIn(top)) {
        if (const ui::Text* text = asWrittenText(object)) texts.push_back(text->plainText());
    }
    return texts;
}

std::vector<std::string> visibleTexts(std::string_view window) {
    return visibleTexts(requireWindow(window));
}

std::vector<std::string> layoutFaults(const ui::Object& top) {
    std::vector<std::string> faults;
    std::vector<std::pair<const ui::Text*, Rect>> earlierInk;
    for (const ui::Object* object : seenIn(top)) {
        const Rect box = object->rootBounds();
        if (isTouchTarget(*object) && std::min(box.width, box.height) < kSmallestTarget - kTolerance) {
            faults.push_back(
                fmt::format("{}: a touch target of only {:.0f} x {:.0f}", object->path(), box.width, box.height));
        }
        const ui::Text* text = asWrittenText(object);
        if (!text) continue;

        std::string fault = faultOfText(*text);
        const Rect ink = overlapOf(inkOf(*text), viewOf(*text, true));
        for (const auto& [other, otherInk] : earlierInk) {
            if (fault.empty() && hasArea(overlapOf(ink, otherInk)))
                fault = fmt::format("overlaps \"{}\"", other->plainText());
        }
        earlierInk.emplace_back(text, ink);
        if (!fault.empty()) faults.push_back(fmt::format("{}: \"{}\" {}", text->path(), text->plainText(), fault));
    }
    return faults;
}

std::vector<std::string> layoutFaults(std::string_view window) {
    return layoutFaults(requireWindow(window));
}

}  // namespace support
