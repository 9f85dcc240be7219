// Rows, columns and grids. Layout runs at once when something changes, so positions can be read at any time.

#include "platform/render/canvas/Picture.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Component.h"
#include "platform/ui/ScrollPane.h"

namespace platform::ui {
namespace {

int layoutsDone = 0;

using Line = std::span<Object* const>;

// A grid runs its lines along x even when its direction is Column, so any column count above 0
// also gives axis 0.
int axisOf(const Flow& flow) {
    return flow.direction == Flow::Direction::Row || flow.columns > 0 ? 0 : 1;
}

// Seven children in 3 columns give lines of 3, 3 and 1; without columns all children share one
// line. No children give no lines, so a perLine of 0 never has to advance the loop and no line is
// ever empty. The spans point into `children`, which must outlive them.
std::vector<Line> linesOf(const std::vector<Object*>& children, const Flow& flow) {
    const size_t perLine = flow.columns > 0 ? flow.columns : children.size();
    std::vector<Line> lines;
    for (size_t first = 0; first < children.size(); first += perLine) {
        lines.push_back(Line(children).subspan(first, std::min(perLine, children.size() - first)));
    }
    return lines;
}

float lengthOf(Line line, int axis, float gap) {
    // Starts one gap short, as n children have n - 1 gaps between them: three of length 10 with
    // gap 2 give -2 + 3 * 12 = 34.
    float length = -gap;
    for (const Object* child : line) length += child->size()[axis] + gap;
    return length;
}

float shareBefore(Flow::Align align) {
    if (align == Flow::Align::Center) return 0.5f;
    return align == Flow::Align::End ? 1 : 0;
}

}  // namespace

Component::LayoutBatch::LayoutBatch(Component& component) : component_(component) {
    ++component_.layoutHolds_;
}

// Batches can nest. Only the last one to end arranges, and only if a layout is still wanted.
Component::LayoutBatch::~LayoutBatch() {
    if (--component_.layoutHolds_ == 0 && component_.needsLayout_) component_.arrange();
}

int Component::layoutCount() {
    return layoutsDone;
}

void Component::configureFlow(const Element& element) {
    const Flow before = flow_;
    if (element.tag == "row") flow_.direction = Flow::Direction::Row;
    if (element.tag == "column") flow_.direction = Flow::Direction::Column;
    flow_.direction = readChoice(element, "flow", {"none", "row", "column"}, flow_.direction);
    flow_.columns = element.integer("columns", flow_.columns);
    flow_.gap = element.vec2("gap", flow_.gap);
    flow_.align = readChoice(element, "align", {"start", "center", "end"}, flow_.align);
    flow_.justify = readChoice(element, "justify", {"start", "center", "end", "spread"}, flow_.justify);
    if (element.has("padding")) {
        const Margins padding = readMargins(element, "padding");
        flow_.paddingBefore = padding.before;
        flow_.paddingAfter = padding.after;
    }
    // Compared as a whole, so that configuring the same values again causes no layout.
    if (flow_ != before) afterResize();
}

void Component::childrenChanged() {
    if (scrollPane_) scrollPane_->wake();
    if (flow_.direction == Flow::Direction::None) return;
    needsLayout_ = true;
    if (layoutHolds_ == 0) arrange();
}

void Component::afterResize() {
    // Holds the layout while the children adapt, so that whatever they report back leads to one
    // arrangement at the end of this method.
    const LayoutBatch batch(*this);
    for (Object* child : children_) child->followRoom();
    Component::childrenChanged();
}

// A plain box fits its children only once, so that moving them later does not change its size.
void Component::afterBuild() {
    if (flow_.direction != Flow::Direction::None) return;
    Vec2 size = contentSize();
    // A background that does not stretch sets a least size: content of 80x20 on a picture of
    // 100x15 gives 100x20.
    if (background_ && !background_->stretches()) size = glm::max(size, background_->size());
    fitTo(size);
}

std::vector<Object*> Component::flowingChildren() const {
    std::vector<Object*> flowing;
    for (Object* child : children_) {
        if (child->placement_.isInFlow && child->isShown()) flowing.push_back(child);
    }
    return flowing;
}

Vec2 Component::flowSize() const {
    const int along = axisOf(flow_);
    const int across = 1 - along;
    const std::vector<Object*> flowing = flowingChildren();
    Vec2 size;
    for (const Line line : linesOf(flowing, flow_)) {
        float thickness = 0;
        for (const Object* child : line) {
            // Such a child gets its thickness from this box, so counting it would keep the box
            // from shrinking when its other children do.
            const bool takesOurSize = fits()[across] && child->placement_.stretch[across] != 0;
            if (!takesOurSize) thickness = std::max(thickness, child->size()[across]);
        }
        size[along] = std::max(size[along], lengthOf(line, along, flow_.gap[along]));
        size[across] += thickness + flow_.gap[across];
    }
    // Every line added a gap after itself, and the last one has none. Without children no gap was
    // added.
    if (!flowing.empty()) size[across] -= flow_.gap[across];
    return size + flow_.paddingBefore + flow_.paddingAfter;
}

Vec2 Component::contentSize() const {
    if (flow_.direction != Flow::Direction::None) return flowSize();
    Vec2 size;
    for (const Object* child : children_) {
        const Placement& placement = child->placement_;
        for (int axis = 0; axis < 2 && child->isShown(); ++axis) {
            if (placement.stretch[axis] != 0) continue;
            // A child that follows the box has no position of its own to measure, so it only asks
            // for room for its size between the paddings.
            const bool isAtFixedPlace = placement.follow[axis] == 0;
            const float end =
                isAtFixedPlace ? child->bounds().max()[axis] : flow_.paddingBefore[axis] + child->size()[axis];
            size[axis] = std::max(size[axis], end + flow_.paddingAfter[axis]);
        }
    }
    return size;
}

void Component::arrange() {
    ++layoutsDone;
    // While this is above 0, childrenChanged only notes the request, so resizing and moving the
    // children below cannot start a layout within this one.
    ++layoutHolds_;
    // Twice, because a new width can make stretched texts wrap differently and so change the height.
    fitTo(flowSize());
    fitTo(flowSize());

    const int along = axisOf(flow_);
    const int across = 1 - along;
    const std::vector<Object*> flowing = flowingChildren();
    float start = flow_.paddingBefore[across];
    for (const Line line : linesOf(flowing, flow_)) {
        float thickness = size()[across] - start - flow_.paddingAfter[across];
        // A grid line is as thick as its tallest child. A single row or column instead takes all
        // the room between the paddings, so that `align` works against the whole box.
        if (flow_.columns > 0) thickness = (*std::ranges::max_element(line, {}, &Object::height))->height();
        arrangeLine(line, along, start, thickness);
        start += thickness + flow_.gap[across];
    }
    --layoutHolds_;
    // Drops the requests raised during this run as well. Left set, the flag would make the next
    // LayoutBatch to end arrange again.
    needsLayout_ = false;
}

void Component::arrangeLine(std::span<Object* const> line, int axis, float across, float thickness) {
    const float inside = size()[axis] - flow_.paddingBefore[axis] - flow_.paddingAfter[axis];
    // With 100 inside, three children of 20 and a gap of 5, the line is 70 long and 30 is spare:
    // Center starts 15 in, End 30 in, and Spread widens both gaps to 20. A line that is too long
    // has no spare room and runs over the far side.
    const float spare = std::max(0.0f, inside - lengthOf(line, axis, flow_.gap[axis]));
    // A single child has no gap to widen, and the division below would be by 0; it stays at the
    // start.
    const bool spreads = flow_.justify == Flow::Align::Spread && line.size() > 1;
    const float gap = flow_.gap[axis] + (spreads ? spare / static_cast<float>(line.size() - 1) : 0);

    Vec2 corner;
    corner[axis] = flow_.paddingBefore[axis] + spare * shareBefore(flow_.justify);
    for (Object* child : line) {
        corner[1 - axis] = across + (thickness - child->size()[1 - axis]) * shareBefore(flow_.align);
        child->moveCornerTo(corner);
        corner[axis] += child->size()[axis] + gap;
    }
}

}  // namespace platform::ui
