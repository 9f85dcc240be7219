#include "support/Screens.h"

#include <ranges>
#include <regex>

#include "platform/core/Text.h"
#include "platform/render/canvas/Layer.h"
#include "platform/render/canvas/Picture.h"
#include "platform/ui/ScenePanel.h"

namespace support {
namespace {

using namespace platform;

constexpr float kSmallestText = 28;
constexpr float kSmallestTarget = 96;
constexpr float kFaintestAlpha = 0.05f;
constexpr float kTolerance = 0.5f;
// In font sizes: the empty margin above and below a line of letters.
constexpr float kLeading = 0.2f;
// In font sizes: the least room between the letters of two texts one above the other, below which they read as one
// cramped block. Chinese meets it first, since its characters fill the whole height of a line.
constexpr float kLeastLineGap = 0.3f;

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

/// Its letters' height in root units.
float fontSizeOf(const ui::Text& text) {
    return text.layout().fontSize() * glm::distance(text.toRoot(), text.toRoot({0, 1}));
}

bool isDeclaredOverlay(const ui::Object& object);

/// Whether two texts lie one above the other with too little room between their letters. What a declared overlay, a
/// bubble say, lays over a line is on a card of its own.
bool isCramped(const ui::Text& text, const Rect& ink, const ui::Text& other, const Rect& otherInk) {
    if (isDeclaredOverlay(text) != isDeclaredOverlay(other)) return false;
    const float across = std::min(ink.max().x, otherInk.max().x) - std::max(ink.x, otherInk.x);
    const float gap = std::max(ink.y, otherInk.y) - std::min(ink.max().y, otherInk.max().y);
    return across > kTolerance && gap >= 0 && gap < kLeastLineGap * std::min(fontSizeOf(text), fontSizeOf(other));
}

std::string faultOfText(const ui::Text& text) {
    static const std::regex kRawKey(R"(@\w+|[A-Za-z]+(_[A-Za-z0-9]+)+|.*\{\d\}.*)");
    const float size = fontSizeOf(text);
    const Rect ink = inkOf(text);
    const Rect seen = overlapOf(ink, viewOf(text, false));

    if (std::regex_match(text.plainText(), kRawKey)) return "is a raw key";
    if (size < kSmallestText - kTolerance) return fmt::format("is only {:.0f} units high", size);
    if (text.layout().overflows()) return "does not fit its box";
    if (seen.width < ink.width - kTolerance || seen.height < ink.height - kTolerance) return "is cut off";
    return {};
}

bool contains(const Rect& outer, const Rect& inner) {
    return overlapOf(outer, inner).width >= inner.width - kTolerance &&
           overlapOf(outer, inner).height >= inner.height - kTolerance;
}

bool isTouchTarget(const ui::Object& object) {
    const bool isControl = dynamic_cast<const ui::Button*>(&object) || dynamic_cast<const ui::Slider*>(&object);
    if (!object.listensToTouches() && !isControl) return false;
    for (Handle<const ui::Object> above = &object; above; above = above->parent()) {
        if (!above->isTouchable()) return false;
    }
    return true;
}

/// Overlaps thinner than this are edges that touch, not covers.
constexpr float kSmallestCover = 8;
/// Paint at least this opaque hides what lies under it.
constexpr float kSolidAlpha = 0.85f;
/// A picture that fills this share of a component frames it.
constexpr float kFramingShare = 0.8f;
constexpr Vec2 kSmallestFrame{64, 48};
/// What covers more of the screen than this is a screen of its own, not a box on it.
constexpr float kScreenShare = 0.5f;

Rect rootRectOf(const ui::Object& object, const Rect& local) {
    const Vec2 a = object.toRoot(local.min());
    const Vec2 b = object.toRoot(local.max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// What it paints, in root units and within its view; empty when it paints nothing of its own.
std::optional<Rect> paintedBox(const ui::Object& object) {
    std::optional<Rect> box;
    if (const ui::Text* text = asWrittenText(&object)) {
        box = inkOf(*text);
    } else if (const auto* image = dynamic_cast<const ui::Image*>(&object)) {
        if (image->hasPicture()) box = rootRectOf(*image, image->pictureBox());
    } else if (const auto* graph = dynamic_cast<const ui::Graph*>(&object)) {
        if (graph->hasShape() || graph->shownNode()) box = object.rootBounds();
    } else if (const auto* component = dynamic_cast<const ui::Component*>(&object)) {
        if (component->hasBackground()) box = object.rootBounds();
    }
    if (box) box = overlapOf(*box, viewOf(object, true));
    return box && hasArea(*box) ? box : std::nullopt;
}

bool isDeclaredOverlay(const ui::Object& object) {
    for (Handle<const ui::Object> above = &object; above; above = above->parent()) {
        if (above->isOverlay()) return true;
    }
    return false;
}

bool covers(const Rect& over, const Rect& under) {
    const Rect both = overlapOf(over, under);
    return both.width >= kSmallestCover && both.height >= kSmallestCover;
}

/// Whether it is drawn on most of the screen: a backdrop, a shade or a catcher of taps, not a box on it.
bool isScreenSized(const ui::Object& object) {
    const Rect box = object.rootBounds();
    const Rect screen = ui::root().rootBounds();
    return box.width * box.height > kScreenShare * screen.width * screen.height;
}

std::optional<Rect> paintedBox(const ui::Object& object);

bool paintsAnything(const ui::Object& object, const std::vector<const ui::Object*>& seen) {
    return std::ranges::any_of(seen,
                               [&](const ui::Object* inner) { return inner->isUnder(object) && paintedBox(*inner); });
}

/// The part of a text or a button that must stay uncovered; empty for anything else.
std::optional<Rect> keptClearBox(const ui::Object& object, const std::vector<const ui::Object*>& seen) {
    if (const ui::Text* text = asWrittenText(&object)) return overlapOf(inkOf(*text), viewOf(*text, true));
    if (dynamic_cast<const ui::Button*>(&object) && isTouchTarget(object) && !isScreenSized(object) &&
        paintsAnything(object, seen)) {
        return overlapOf(object.rootBounds(), viewOf(object, true));
    }
    return {};
}

/// Its path, and its text if it has one. What the world's panels draw is named by the package's item.
std::string describe(const ui::Object& object) {
    std::string path = object.path();
    if (!object.isUnder(ui::root())) {
        const ui::Object* top = &object;
        while (top->parent() && top->parent()->parent()) top = top->parent().get();
        const std::string item = top->item() ? top->item()->name() : std::string();
        path = fmt::format("world:{}/{}", item, path);
    }
    // An unnamed one by what it is.
    if (object.name().empty()) {
        const auto* image = dynamic_cast<const ui::Image*>(&object);
        const std::string what = image ? image->url() : object.item() ? object.item()->name() : nameOf(typeid(object));
        path = fmt::format("{}/({})", path, what);
    }
    const ui::Text* text = asWrittenText(&object);
    return text ? fmt::format("\"{}\" \"{}\"", path, text->plainText()) : fmt::format("\"{}\"", path);
}

/// Whether it is drawn by a panel of the world, which lies under the whole root.
bool isInTheWorld(const ui::Object& object) {
    return !object.isUnder(ui::root());
}

bool isModalShown() {
    return std::ranges::any_of(ui::root().windows(), [](const Handle<ui::Window>& window) {
        return window->isModal() && window->isShownOnStage();
    });
}

Handle<ui::Component> scrollerAbove(const ui::Object& object) {
    for (Handle<ui::Component> above = object.parent(); above; above = above->parent()) {
        if (above->scrolls()) return above;
    }
    return {};
}

/// Whether it lies in a bar across the pane, as the top bar and the tab bar lie across a page that scrolls under them:
/// scrolling brings what is under it out.
bool isBarAcross(const ui::Object& over, const ui::Component& scroller) {
    // On a wider screen than the design a bar may keep to the design's width.
    const Rect view = overlapOf(scroller.rootBounds(), viewOf(scroller, true));
    const bool isVertical = scroller.scrollPane().scrollsVertically();
    const float across = std::min(isVertical ? view.width : view.height, ui::Root::kDesignSize[isVertical ? 0 : 1]);
    for (Handle<const ui::Object> above = &over; above; above = above->parent()) {
        if (scroller.isUnder(*above)) return false;
        const Rect box = above->rootBounds();
        if ((isVertical ? box.width : box.height) >= across - kTolerance) return true;
    }
    return false;
}

/// The button that it is drawn as part of, or else itself when it is a text; empty for anything else, and for a button
/// that takes no touches, which is a picture.
const ui::Object* textOrButtonOf(const ui::Object& object) {
    for (Handle<const ui::Object> above = &object; above; above = above->parent()) {
        if (dynamic_cast<const ui::Button*>(above.get())) return isTouchTarget(*above) ? above.get() : nullptr;
    }
    return asWrittenText(&object);
}

/// A modal window's card hides what lies behind it, and a button on the card's edge, as a close button on its corner,
/// is seen as the card's. But a text or a button of the window that stands apart from any card of it, straight over a
/// dimmed text or button, is read as one muddle with it: a prize's button over the countdown behind. Checked both
/// ways: the window's own, over the dimmed; and, for a window behind, what lies over its own.
template <class Painted>
void findFloatersOverTheDimmed(const ui::Window& window, const std::vector<const ui::Object*>& stage,
                               const std::vector<Painted>& painted, size_t firstOverTheDimmed,
                               std::vector<std::string>& faults) {
    const auto isCard = [&](const Painted& card, const ui::Object& of) {
        return card.index >= firstOverTheDimmed && !textOrButtonOf(*card.object) && !isInTheWorld(*card.object) &&
               !card.object->isUnder(of);
    };
    for (size_t index = 0; index < firstOverTheDimmed; ++index) {
        const ui::Object& under = *stage[index];
        if (isInTheWorld(under)) continue;
        const std::optional<Rect> kept = keptClearBox(under, stage);
        if (!kept || !hasArea(*kept)) continue;
        // Hidden whole, behind a card or a picture that stands for it, as a piece's new look over its old one.
        if (std::ranges::any_of(painted, [&](const Painted& over) {
                const ui::Object* whole = textOrButtonOf(*over.object);
                const Rect box = whole && whole != over.object ? whole->rootBounds() : over.box;
                return over.index >= firstOverTheDimmed && !isInTheWorld(*over.object) &&
                       !over.object->isUnder(under) && contains(box, *kept);
            }))
            continue;
        for (const Painted& over : painted | std::views::reverse) {
            const ui::Object* floater = over.index >= firstOverTheDimmed ? textOrButtonOf(*over.object) : nullptr;
            if (!floater || isInTheWorld(*floater) || !covers(over.box, *kept)) continue;
            if (!under.isUnder(window) && !floater->isUnder(window)) continue;
            const Rect own = floater == over.object ? over.box : floater->rootBounds();
            if (std::ranges::any_of(
                    painted, [&](const Painted& card) { return isCard(card, *floater) && covers(card.box, own); }))
                continue;
            faults.push_back(fmt::format("{} is covered by {}", describe(under), describe(*floater)));
            break;
        }
    }
}

/// The window's texts and buttons against what is drawn after them; and the texts of the world's panels against what
/// the window draws over them, unless a modal window dims them. What hides a text of the world whole is a screen over
/// the world, not a cover.
void findCovers(const ui::Window& window, const std::vector<const ui::Object*>& stage,
                std::vector<std::string>& faults) {
    struct Painted {
        size_t index;
        const ui::Object* object;
        Rect box;
    };
    std::vector<Painted> painted;
    for (size_t index = 0; index < stage.size(); ++index) {
        const ui::Object& object = *stage[index];
        if (const std::optional<Rect> box = paintedBox(object); box && !isDeclaredOverlay(object))
            painted.push_back({index, &object, *box});
    }
    const bool checksTheWorld = !isModalShown();
    // A modal window in front dims what lies behind it, and may lie over it as a message does.
    const auto modal = std::ranges::find_if(stage | std::views::reverse, [](const ui::Object* object) {
        const auto* front = dynamic_cast<const ui::Window*>(object);
        return front && front->isModal();
    });
    const size_t firstOverTheDimmed = modal == stage.rend() ? stage.size() : stage.rend() - modal - 1;
    for (size_t index = 0; index < stage.size(); ++index) {
        const ui::Object& under = *stage[index];
        const bool isWorld = isInTheWorld(under);
        if (!under.isUnder(window) && !(isWorld && checksTheWorld)) continue;
        const std::optional<Rect> kept = keptClearBox(under, stage);
        if (!kept || !hasArea(*kept)) continue;
        const Handle<ui::Component> scroller = scrollerAbove(under);
        // A picture that lies within a button is its face, as an icon laid on it.
        const bool isButton = !asWrittenText(&under);
        const bool isDimmed = index < firstOverTheDimmed && firstOverTheDimmed < stage.size();
        const auto isOver = [&](const Painted& over) {
            if (isDimmed && over.index >= firstOverTheDimmed) return false;
            if (isWorld && !isInTheWorld(*over.object) && !over.object->isUnder(window)) return false;
            if (isButton && contains(*kept, over.box)) return false;
            if (scroller && isBarAcross(*over.object, *scroller)) return false;
            return over.index > index && !over.object->isUnder(under) && !under.isUnder(*over.object);
        };
        if (isWorld && std::ranges::any_of(painted, [&](const Painted& over) {
                return isOver(over) && !isInTheWorld(*over.object) && contains(over.box, *kept);
            })) {
            continue;
        }
        // The cover on top, which the player sees.
        const auto top = std::ranges::find_if(painted | std::views::reverse, [&](const Painted& over) {
            return isOver(over) && covers(over.box, *kept);
        });
        if (top != painted.rend()) {
            faults.push_back(fmt::format("{} is covered by {}", describe(under), describe(*top->object)));
        }
    }
    if (firstOverTheDimmed < stage.size())
        findFloatersOverTheDimmed(window, stage, painted, firstOverTheDimmed, faults);
}

/// Whether a layer paints anything solid; translucent layers alone let what lies under them read through.
bool paintsSolidly(const Layer& layer, float alpha) {
    alpha *= layer.tint.a;
    if (layer.mode == Layer::Mode::Erase) return false;
    if (layer.kind == Layer::Kind::Emoji) return alpha >= kSolidAlpha;
    if (layer.kind == Layer::Kind::Area && std::min(layer.fill.from.a, layer.fill.to.a) * alpha >= kSolidAlpha)
        return true;
    return std::ranges::any_of(layer.children, [&](const Layer& child) { return paintsSolidly(child, alpha); });
}

/// A pane of glass: a framed box whose paint, with that of the elements it lies in, lets a text under it show.
bool isSeeThrough(const ui::Component& box) {
    float alpha = 1;
    for (Handle<const ui::Object> above = &box; above; above = above->parent()) alpha *= above->alpha();
    const Picture* picture = box.background();
    return picture && *picture && !paintsSolidly(picture->data().content, alpha);
}

/// What a modal window lays over the dimmed screens behind it hides them, but a text behind that reads through a pane
/// of see-through paint looks like a text that the pane covers. The window's dimming shade is no pane.
void findTextsSeenThrough(const ui::Window& window, const std::vector<const ui::Object*>& stage,
                          std::vector<std::string>& faults) {
    if (!window.isModal()) return;
    const auto front = std::ranges::find(stage, &window);
    if (front == stage.end()) return;
    std::vector<std::pair<const ui::Object*, Rect>> panes, solids;
    for (auto over = front; over != stage.end(); ++over) {
        const ui::Object& object = **over;
        if (!object.isUnder(window) || isScreenSized(object) || isDeclaredOverlay(object) || asWrittenText(&object))
            continue;
        const std::optional<Rect> box = paintedBox(object);
        if (!box) continue;
        const auto* component = dynamic_cast<const ui::Component*>(&object);
        (component && isSeeThrough(*component) ? panes : solids).emplace_back(&object, *box);
    }
    for (auto behind = stage.begin(); behind != front; ++behind) {
        const ui::Text* text = asWrittenText(*behind);
        if (!text) continue;
        const Rect ink = overlapOf(inkOf(*text), viewOf(*text, true));
        if (!hasArea(ink) ||
            std::ranges::any_of(solids, [&](const auto& solid) { return contains(solid.second, ink); }))
            continue;
        const auto pane = std::ranges::find_if(panes, [&](const auto& glass) { return covers(glass.second, ink); });
        if (pane != panes.end())
            faults.push_back(fmt::format("{} reads through {}", describe(*text), describe(*pane->first)));
    }
}

bool holdsShownText(const ui::Component& component) {
    for (const Handle<ui::Object>& child : component.children()) {
        if (!child->isShown()) continue;
        if (dynamic_cast<const ui::TextInput*>(child.get())) return false;
        if (dynamic_cast<const ui::Text*>(child.get())) return true;
        if (const auto* inner = dynamic_cast<const ui::Component*>(child.get()); inner && holdsShownText(*inner))
            return true;
    }
    return false;
}

/// The picture that frames it: its background, or a first child that fills it.
const ui::Object* frameOf(const ui::Component& component, const std::vector<const ui::Object*>& seen) {
    if (dynamic_cast<const ui::ProgressBar*>(&component)) return nullptr;
    if (component.hasBackground()) return &component;
    const std::vector<ui::Object*> order = component.drawingOrder();
    const auto first = std::ranges::find_if(order, [&](const ui::Object* child) {
        return std::ranges::find(seen, child) != seen.end() && paintedBox(*child);
    });
    if (first == order.end() || asWrittenText(*first)) return nullptr;
    const Rect own = component.rootBounds();
    const Rect framed = overlapOf(*paintedBox(**first), own);
    return framed.width * framed.height >= kFramingShare * own.width * own.height ? *first : nullptr;
}

void findEmptyFrames(const ui::Window& window, const std::vector<const ui::Object*>& seen,
                     std::vector<std::string>& faults) {
    for (const ui::Object* object : seen) {
        const auto* component = dynamic_cast<const ui::Component*>(object);
        if (!component || !object->isUnder(window) || !holdsShownText(*component)) continue;
        // One that is scrolled partly out of view may show its text in the part that is hidden.
        const Rect box = object->rootBounds();
        if (box.width < kSmallestFrame.x || box.height < kSmallestFrame.y || isScreenSized(*object) ||
            !contains(viewOf(*object, true), box))
            continue;
        const ui::Object* frame = frameOf(*component, seen);
        if (!frame) continue;
        const bool showsSomething = std::ranges::any_of(seen, [&](const ui::Object* inner) {
            return inner != frame && inner != object && inner->isUnder(*object) && paintedBox(*inner);
        });
        if (!showsSomething) faults.push_back(fmt::format("{} is a framed text box shown empty", describe(*object)));
    }
}

/// A tray that a player sees empty, with nothing in it that says why, looks broken: a text laid over the list says what
/// it will hold, or why it holds nothing yet. An empty list with no frame of its own is only blank space.
void findSilentEmptyLists(const ui::Window& window, const std::vector<const ui::Object*>& seen,
                          std::vector<std::string>& faults) {
    for (const ui::Object* object : seen) {
        const auto* list = dynamic_cast<const ui::List*>(object);
        if (!list || !object->isUnder(window) || !object->parent()) continue;
        if (!list->hasBackground() && !frameOf(*object->parent(), seen)) continue;
        // Items may be hidden as well as missing, as a cell for nothing is.
        if (std::ranges::any_of(seen, [&](const ui::Object* inner) {
                return inner != object && inner->isUnder(*object) && paintedBox(*inner);
            }))
            continue;
        const Rect box = overlapOf(object->rootBounds(), viewOf(*object, true));
        if (box.width < kSmallestFrame.x || box.height < kSmallestFrame.y) continue;
        const bool isExplained = std::ranges::any_of(seen, [&](const ui::Object* inner) {
            const ui::Text* text = asWrittenText(inner);
            return text && inner->isUnder(*object->parent()) && hasArea(overlapOf(inkOf(*text), box));
        });
        if (!isExplained)
            faults.push_back(fmt::format("{} is a tray shown empty with nothing saying why", describe(*object)));
    }
}

/// A window is framed by a big picture; a band with nothing in it over much of its height is a frame bigger than what
/// it holds, as a tip with no costs and no buttons once was.
constexpr float kEmptiestWindowBand = 0.4f;
constexpr Vec2 kSmallestWindow{500, 600};
constexpr float kGridCellShare = 0.5f;
constexpr float kBackdropShare = 0.95f;

/// Cells side by side, not rows across it; or nothing yet, which an empty tray's own rule speaks for.
bool isGridOrEmpty(const ui::List& list) {
    const std::vector<Handle<ui::Object>> items = list.children();
    const auto shown = [](const Handle<ui::Object>& item) { return item && item->isShown(); };
    return std::ranges::none_of(items, shown) || std::ranges::any_of(items, [&](const Handle<ui::Object>& item) {
               return shown(item) && item->width() < kGridCellShare * list.width();
           });
}

// A grid of cells is a bag, which holds what the player has, however little; a model does not say how far it
// reaches.
bool holdsBagOrModel(const ui::Component& component) {
    for (const Handle<ui::Object>& child : component.children()) {
        const auto* graph = dynamic_cast<const ui::Graph*>(child.get());
        if (graph && graph->shownNode()) return true;
        if (!child || !child->isVisible()) continue;
        const auto* list = dynamic_cast<const ui::List*>(child.get());
        if (list && isGridOrEmpty(*list)) return true;
        const auto* inner = dynamic_cast<const ui::Component*>(child.get());
        if (inner && holdsBagOrModel(*inner)) return true;
    }
    return false;
}

void findHalfEmptyWindows(const ui::Window& window, const std::vector<const ui::Object*>& seen,
                          std::vector<std::string>& faults) {
    for (const ui::Object* object : seen) {
        const auto* frame = dynamic_cast<const ui::Component*>(object);
        if (!frame || !frame->hasBackground() || !object->isUnder(window)) continue;
        const Rect box = overlapOf(object->rootBounds(), viewOf(*object, true));
        // A backdrop fills the screen; a window is a box on it, though a big one.
        const Rect screen = ui::root().rootBounds();
        const bool isBackdrop =
            box.width >= kBackdropShare * screen.width && box.height >= kBackdropShare * screen.height;
        if (isBackdrop || box.width < kSmallestWindow.x || box.height < kSmallestWindow.y) continue;
        if (holdsBagOrModel(*frame)) continue;
        std::vector<std::pair<float, float>> bands;
        bool holdsOnlyText = true;
        for (const ui::Object* inner : seen) {
            if (inner == object || !inner->isUnder(*object)) continue;
            if (const std::optional<Rect> painted = paintedBox(*inner)) {
                holdsOnlyText = holdsOnlyText && asWrittenText(inner);
                const Rect within = overlapOf(*painted, box);
                if (hasArea(within)) bands.emplace_back(within.y, within.max().y);
            }
        }
        std::ranges::sort(bands);
        float reached = box.y;
        float widest = 0;
        for (const auto& [top, bottom] : bands) {
            widest = std::max(widest, top - reached);
            reached = std::max(reached, bottom);
        }
        widest = std::max(widest, box.max().y - reached);
        // A page of text may end early, as a short translation does.
        if (!holdsOnlyText && widest > kEmptiestWindowBand * box.height) {
            faults.push_back(fmt::format("{} is a window {:.0f}% empty: a band of {:.0f} of its {:.0f} holds nothing",
                                         describe(*object), 100 * widest / box.height, widest, box.height));
        }
    }
}

/// Wherever it shows: a count in the top bar is as wrong over one screen as over another.
void findCountsOverTheirMaximum(const std::vector<const ui::Object*>& seen, std::vector<std::string>& faults) {
    static const std::regex kCount(R"((\d+)\s*/\s*(\d+))");
    for (const ui::Object* object : seen) {
        const ui::Text* text = asWrittenText(object);
        if (!text || text->showsSurplus()) continue;
        const std::string plain = text->plainText();
        for (auto match = std::sregex_iterator(plain.begin(), plain.end(), kCount); match != std::sregex_iterator();
             ++match) {
            if (std::stoll((*match)[1]) > std::stoll((*match)[2])) {
                faults.push_back(fmt::format("{} shows a count over its maximum", describe(*object)));
            }
        }
    }
}

/// A shape that fills most of the screen is a shade or a backdrop: it fills all of it, or the edges it leaves out show
/// the screen under it undimmed.
void findShortShades(const ui::Window& window, const std::vector<const ui::Object*>& seen,
                     std::vector<std::string>& faults) {
    const Rect screen = ui::root().rootBounds();
    for (const ui::Object* object : seen) {
        const auto* graph = dynamic_cast<const ui::Graph*>(object);
        if (!graph || !graph->hasShape() || !object->isUnder(window) || !isScreenSized(*object)) continue;
        if (!contains(object->rootBounds(), screen))
            faults.push_back(fmt::format("{} leaves edges of the screen uncovered", describe(*object)));
    }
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
            if (!fault.empty()) break;
            if (hasArea(overlapOf(ink, otherInk))) fault = fmt::format("overlaps \"{}\"", other->plainText());
            if (isCramped(*text, ink, *other, otherInk)) fault = fmt::format("touches \"{}\"", other->plainText());
        }
        earlierInk.emplace_back(text, ink);
        if (!fault.empty()) faults.push_back(fmt::format("{}: \"{}\" {}", text->path(), text->plainText(), fault));
    }
    return faults;
}

std::vector<std::string> layoutFaults(std::string_view window) {
    return layoutFaults(requireWindow(window));
}

std::vector<std::string> stageFaults(std::string_view name) {
    const ui::Window& window = requireWindow(name);
    std::vector<const ui::Object*> stage;
    for (const Handle<ui::Component>& panel : ui::ScenePanel::stagesDrawn(false)) collectSeen(*panel, 1, stage);
    collectSeen(ui::root(), 1, stage);
    std::erase(stage, &ui::root());
    for (const Handle<ui::Component>& panel : ui::ScenePanel::stagesDrawn(true)) collectSeen(*panel, 1, stage);
    std::vector<std::string> faults;
    findCovers(window, stage, faults);
    findTextsSeenThrough(window, stage, faults);
    findEmptyFrames(window, stage, faults);
    findCountsOverTheirMaximum(stage, faults);
    findSilentEmptyLists(window, stage, faults);
    findShortShades(window, stage, faults);
    findHalfEmptyWindows(window, stage, faults);
    return faults;
}

}  // namespace support
