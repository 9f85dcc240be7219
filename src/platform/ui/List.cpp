#include "platform/ui/List.h"

#include "platform/ui/Button.h"
#include "platform/ui/Package.h"

namespace platform::ui {

List::List() {
    flow().direction = Flow::Direction::Column;
}

void List::setCount(int count) {
    if (count < 0) fail("\"{}\" cannot have {} items", path(), count);
    const LayoutBatch batch(*this);
    truncate(count);
    // A renderer may itself shorten the list.
    for (int index = 0; index < count && index <= this->count(); ++index) {
        const std::string url = urlAt(index);
        const bool isThere = index < this->count();
        const bool isWrong = isThere && !url.empty() && (!items_[index]->item() || items_[index]->item()->url() != url);
        if (isWrong) recycle(*items_[index]);
        if (isWrong || !isThere) insertItem(index, url);
        itemRenderer(index, *items_[index]);
    }
}

std::string List::urlAt(int index) const {
    const std::string url = itemProvider ? itemProvider(index) : std::string();
    return url.empty() ? defaultUrl_ : url;
}

void List::insertItem(int index, const std::string& url) {
    if (url.empty()) fail("\"{}\" has no item to make", path());
    Handle<Component> item;
    while (!item && pool_.contains(url)) item = pool_.extract(url).mapped();
    if (!item) item = create(url);

    item->setSolid(true);
    item->setVisible(true);
    if (const Handle<Button> button = item.as<Button>()) button->setSelected(false);
    const int childIndex = index < count() ? indexOf(*items_[index]) : childCount();
    items_.insert(items_.begin() + index, item.get());
    addChildAt(*item, childIndex);
}

void List::recycle(Component& item) {
    removeChild(item);
    pool_.emplace(item.item() ? item.item()->url() : std::string(), item);
}

void List::truncate(int count) {
    const LayoutBatch batch(*this);
    while (this->count() > count) recycle(*items_.back());
}

void List::childRemoved(Object& child) {
    std::erase(items_, &child);
}

Component& List::itemAt(int index) const {
    if (index < 0 || index >= count()) fail("\"{}\" has no item at {} of {}", path(), index, count());
    return *items_[index];
}

int List::indexOfItem(const Object& object) const {
    const auto found = std::ranges::find_if(items_, [&](const Component* item) { return object.isUnder(*item); });
    return found != items_.end() ? static_cast<int>(found - items_.begin()) : -1;
}

Component& List::addItem(std::string_view url) {
    insertItem(count(), url.empty() ? defaultUrl_ : std::string(url));
    return *items_.back();
}

int List::selectedIndex() const {
    for (int index = 0; index < count(); ++index) {
        const auto* button = dynamic_cast<const Button*>(items_[index]);
        if (button && button->isSelected()) return index;
    }
    return -1;
}

void List::setSelectedIndex(int index) {
    for (int other = 0; other < count(); ++other) {
        if (auto* button = dynamic_cast<Button*>(items_[other])) button->setSelected(other == index);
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
    if (scrolls() && index >= 0 && index < count()) scrollPane().scrollIntoView(*items_[index], how);
}

int List::firstItemInView() const {
    const int axis = mainAxis();
    int first = -1;
    float nearest = 0;
    for (int index = 0; index < count(); ++index) {
        const float end = (items_[index]->bounds().max() + shiftOf(*items_[index]))[axis];
        // An item of which less than one unit shows has left the view.
        if (end < 1 || (first >= 0 && end >= nearest)) continue;
        first = index;
        nearest = end;
    }
    return first;
}

void List::makeLooping() {
    scrollPane().isLooping_ = true;
}

Vec2 List::shiftOf(const Object& child) const {
    Vec2 shift = Component::shiftOf(child);
    if (!scrolls() || !scrollPane().isLooping_) return shift;

    const int axis = mainAxis();
    const float period = contentSize()[axis] + flow().gap[axis];
    const float end = child.bounds().max()[axis] + shift[axis];
    if (period > 0) shift[axis] -= (std::ceil(end / period) - 1) * period;
    return shift;
}

void List::handleTouch(TouchEvent& touch) {
    Component::handleTouch(touch);
    if (touch.kind != TouchEvent::Kind::Click || touch.isStopped || !touch.target) return;
    const int index = indexOfItem(*touch.target);
    if (index < 0) return;
    Component& item = *items_[index];
    if (selectsOne_) setSelectedIndex(index);
    onItemClick.raise(item);
}

void List::configure(const Element& element) {
    Component::configure(element);
    defaultUrl_ = element.text("item", defaultUrl_);
    initialCount_ = element.integer("count", initialCount_);
    selectsOne_ = element.choice("select", {"none", "single"}, selectsOne_) == 1;
}

void List::afterBuild() {
    for (Object* child : flowingChildren()) {
        if (auto* item = dynamic_cast<Component*>(child)) items_.push_back(item);
    }
    while (count() < initialCount_) addItem();
}

void List::beforeDispose() {
    Component::beforeDispose();
    for (const auto& [url, item] : pool_) {
        if (item && !item->parent()) item->dispose();
    }
}

}  // namespace platform::ui
