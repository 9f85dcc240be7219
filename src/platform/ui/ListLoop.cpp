// The looping list: a window of a few objects that slides along an endless line of items.

#include "platform/core/Numbers.h"
#include "platform/ui/List.h"
#include "platform/ui/Package.h"

namespace platform::ui {
namespace {

// So many objects wait for their own item to come round again, since a page may hold figures that are made only once.
constexpr int kMostSpares = 8;

}  // namespace

void List::makeLooping() {
    if (loop_) return;
    ScrollPane& pane = scrollPane();
    // A length that followed the items would grow without end.
    mainAxis() == 0 ? setWidth(width()) : setHeight(height());
    // loop_ is still empty while these values are read, so count() gives the number of real
    // objects. Slot 0 comes first, which leaves them at their indexes.
    loop_ = Loop{.count = count(), .selected = selectedIndex()};
    pane.isLooping_ = true;
    pane.afterMove_ = {this, &List::fillView};
    fillView();
}

int List::indexAt(int place) const {
    if (!loop_ || loop_->count == 0) return place;
    // firstSlot can be negative and % keeps the sign, hence the second round: with 5 items and
    // slot -2, -2 + 5 gives item 3.
    return ((loop_->firstSlot + place) % loop_->count + loop_->count) % loop_->count;
}

void List::setLoopCount(int count) {
    const LayoutBatch batch(*this);
    while (!items_.empty()) setAside(objectCount() - 1);
    // Changed only after the objects are set aside, because setAside notes their indexes under the
    // old count. fillView can then give an item its former object back.
    loop_->count = count;
    if (loop_->selected >= count) loop_->selected = -1;
    fillView();
}

void List::fillView() {
    if (!loop_ || loop_->count == 0) return;
    const LayoutBatch batch(*this);
    // slotLength measures the first object, so one must exist before the window is worked out.
    if (items_.empty()) bringIntoView(0);

    const int axis = mainAxis();
    const float start = scrollPane().position()[axis] - flow().paddingBefore[axis];
    // The window runs from first up to, but not including, end. With slots of 100, a start of 120
    // and a view of 250, these are 1 and 4, so slots 1 to 3 get objects.
    const int first = floorToInt(start / slotLength());
    const int end = std::max(first + 1, ceilToInt((start + size()[axis]) / slotLength()));

    // firstSlot advances after setAside has run, so the spare is noted under the index that it
    // showed.
    for (; !items_.empty() && loop_->firstSlot < first; ++loop_->firstSlot) setAside(0);
    while (!items_.empty() && loop_->firstSlot + objectCount() > end) setAside(objectCount() - 1);
    // After a jump past the whole window no object is left, and the window starts afresh at the
    // new slot.
    if (items_.empty()) loop_->firstSlot = first;
    // A renderer may itself empty the list.
    while (loop_->count > 0 && loop_->firstSlot > first) {
        --loop_->firstSlot;
        bringIntoView(0);
    }
    while (loop_->count > 0 && loop_->firstSlot + objectCount() < end) bringIntoView(objectCount());
}

void List::bringIntoView(int place) {
    const int index = indexAt(place);
    const std::string url = urlAt(index);
    const auto own = std::ranges::find_if(loop_->spares, [&](const Spare& spare) {
        return spare.index == index && spare.object && spare.object->item() && spare.object->item()->url() == url;
    });
    Component& item = own != loop_->spares.end() ? *own->object : takeFromPool(url);
    // Erased before the renderer runs, since a setCount from there would change the vector under
    // `own`. `item` refers to the component, not to the spare, and stays valid.
    if (own != loop_->spares.end()) loop_->spares.erase(own);
    insertItem(place, item);
    itemRenderer(index, item);
}

void List::setAside(int place) {
    std::vector<Spare>& spares = loop_->spares;
    spares.push_back({indexAt(place), items_[place]});
    removeChild(*items_[place]);
    // A ninth spare sends the oldest one to the pool, where any item of the same address may take
    // it.
    if (countOf(spares) <= kMostSpares) return;
    if (spares.front().object) recycle(*spares.front().object);
    spares.erase(spares.begin());
}

float List::slotLength() const {
    const int axis = mainAxis();
    // The first item stands for all. The minimum of 1 keeps fillView from dividing by zero.
    return items_.empty() ? 1 : std::max(1.0f, items_.front()->size()[axis] + flow().gap[axis]);
}

Vec2 List::shiftOf(const Object& child) const {
    Vec2 shift = Component::shiftOf(child);
    // The layout knows nothing of slots, so the children are moved along to theirs: with firstSlot
    // 3 and slots of 100, by 300.
    if (loop_) shift[mainAxis()] += static_cast<float>(loop_->firstSlot) * slotLength();
    return shift;
}

void List::afterResize() {
    Component::afterResize();
    fillView();
}

}  // namespace platform::ui
