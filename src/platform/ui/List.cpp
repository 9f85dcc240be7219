/*
 * Keeps a list's item objects in step with a count of indexes. setCount drops surplus objects,
 * asks urlAt which address an index wants, swaps an object of another address through pool_, and
 * then calls the renderer. insertItem adds to items_, and childRemoved takes out what removeChild
 * removes, so recycle shortens it indirectly. Once loop_ is set, a place in items_ need not equal
 * an index, and indexAt translates.
 */
#include "platform/ui/List.h"

#include "platform/ui/Button.h"
#include "platform/ui/Package.h"

namespace platform::ui {

List::List() {
    flow().direction = Flow::Direction::Column;
}

void List::setCount(int count) {
    if (count < 0) fail("\"{}\" cannot have {} items", path(), count);
    if (loop_) return setLoopCount(count);

    const LayoutBatch batch(*this);
    truncate(count);
    // A renderer may itself shorten the list.
    for (int index = 0; index < count && index <= this->count(); ++index) {
        // The loop condition lets index equal count(), where a new item is appended. With 3 items
        // and a count of 5, indexes 0 to 2 are already there, and 3 and 4 are inserted.
        const std::string url = urlAt(index);
        const bool isThere = index < this->count();
        // An empty address replaces nothing, so items already there stay when neither the provider
        // nor the default names one.
        const bool isWrong = isThere && !url.empty() && (!items_[index]->item() || items_[index]->item()->url() != url);
        if (isWrong) recycle(*items_[index]);
        if (isWrong || !isThere) insertItem(index, takeFromPool(url));
        itemRenderer(index, *items_[index]);
    }
}

std::string List::urlAt(int index) const {
    const std::string url = itemProvider ? itemProvider(index) : std::string();
    return url.empty() ? defaultUrl_ : url;
}

Component& List::takeFromPool(const std::string& url) {
    if (url.empty()) fail("\"{}\" has no item to make", path());
    // A pooled object may have been disposed, which leaves its handle false. One entry is taken
    // out per pass until a live one turns up or none is left.
    Handle<Component> item;
    while (!item && pool_.contains(url)) item = pool_.extract(url).mapped();
    return item ? *item : create(url);
}

void List::insertItem(int place, Component& item) {
    item.setSolid(true);
    item.setVisible(true);
    if (auto* button = dynamic_cast<Button*>(&item)) button->setSelected(loop_ && loop_->selected == indexAt(place));
    // The list may have children that are not items, so a place is not a child index. It is looked
    // up before the insert below, after which items_[place] is the new item.
    const int childIndex = place < objectCount() ? indexOf(*items_[place]) : childCount();
    items_.insert(items_.begin() + place, &item);
    addChildAt(item, childIndex);
}

void List::recycle(Component& item) {
    removeChild(item);
    pool_.emplace(item.item() ? item.item()->url() : std::string(), item);
}

// Meant for a list that does not loop: with loop_ set, count() would not fall as objects leave.
void List::truncate(int count) {
    const LayoutBatch batch(*this);
    while (this->count() > count) recycle(*items_.back());
}

void List::childRemoved(Object& child) {
    std::erase(items_, &child);
}

Component& List::itemAt(int index) const {
    for (int place = 0; place < objectCount(); ++place) {
        if (indexAt(place) == index) return *items_[place];
    }
    fail("\"{}\" has no item at {} of {}{}", path(), index, count(), loop_ ? " in view" : "");
}

int List::indexOfItem(const Object& object) const {
    const auto found = std::ranges::find_if(items_, [&](const Component* item) { return object.isUnder(*item); });
    return found != items_.end() ? indexAt(static_cast<int>(found - items_.begin())) : -1;
}

Component& List::addItem(std::string_view url) {
    if (loop_) fail("\"{}\" loops, so its items come from its count", path());
    insertItem(count(), takeFromPool(url.empty() ? defaultUrl_ : std::string(url)));
    return *items_.back();
}

int List::selectedIndex() const {
    if (loop_) return loop_->selected;
    for (int index = 0; index < count(); ++index) {
        const auto* button = dynamic_cast<const Button*>(items_[index]);
        if (button && button->isSelected()) return index;
    }
    return -1;
}

void List::setSelectedIndex(int index) {
    if (loop_) loop_->selected = index;
    for (int place = 0; place < objectCount(); ++place) {
        if (auto* button = dynamic_cast<Button*>(items_[place])) button->setSelected(indexAt(place) == index);
    }
}

int List::mainAxis() const {
    return flow().direction == Flow::Direction::Row && flow().columns == 0 ? 0 : 1;
}

void List::resizeToFit() {
    if (mainAxis() == 0) {
        setWidth(contentSize().x);
    } else {
        setHeight(contentSize().y);
    }
}

void List::scrollToItem(int index, Scroll how) {
    if (!scrolls() || index < 0 || index >= count()) return;
    if (!loop_) return scrollPane().scrollIntoView(*items_[index], how);

    // Counts forward from the first object, wrapping past the end. With 10 items, firstSlot 8 and
    // index 1 this is (1 - 8 + 10) % 10 = 3, so slot 11, which shows item 1.
    const int slotsAhead = (index - indexAt(0) + count()) % count();
    scrollPane().setPosition(Vec2(static_cast<float>(loop_->firstSlot + slotsAhead) * slotLength()), how);
}

int List::firstItemInView() const {
    const int axis = mainAxis();
    for (int place = 0; place < objectCount(); ++place) {
        const float end = (items_[place]->bounds().max() + shiftOf(*items_[place]))[axis];
        // An item of which less than one unit shows has left the view.
        if (end >= 1 && items_[place]->isShown()) return indexAt(place);
    }
    return -1;
}

void List::handleTouch(TouchEvent& touch) {
    Component::handleTouch(touch);
    if (touch.kind != TouchEvent::Kind::Click || touch.isStopped || !touch.target) return;
    const auto found =
        std::ranges::find_if(items_, [&](const Component* item) { return touch.target->isUnder(*item); });
    if (found == items_.end()) return;
    Component& item = **found;
    // The selection changes before the event, so listeners see the new one.
    if (selectsOne_) setSelectedIndex(indexOfItem(item));
    onItemClick.raise(item);
}

void List::configure(const Element& element) {
    Component::configure(element);
    defaultUrl_ = element.text("item", defaultUrl_);
    initialCount_ = element.integer("count", initialCount_);
    selectsOne_ = element.choice("select", {"none", "single"}, selectsOne_) == 1;
}

void List::afterBuild() {
    // Children from the package become the first items and addItem makes up the rest: with 2 of
    // them and a count of 5 it adds 3.
    for (Object* child : flowingChildren()) {
        if (auto* item = dynamic_cast<Component*>(child)) items_.push_back(item);
    }
    while (count() < initialCount_) addItem();
}

void List::beforeDispose() {
    if (loop_) {
        // Spares have no parent, so they join the pool to be disposed with it below. With loop_
        // gone, fillView also returns at once while the children are taken down.
        for (const Spare& spare : loop_->spares) pool_.emplace("", spare.object);
        loop_.reset();
    }
    Component::beforeDispose();
    for (const auto& [url, item] : pool_) {
        if (item && !item->parent()) item->dispose();
    }
}

}  // namespace platform::ui
