#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/ui/Component.h"
#include "platform/ui/ScrollPane.h"

namespace platform::ui {

/// A row, column or grid of items, which are components made from a package and pooled by the list.
///
///     list.itemRenderer = {this, &DMailPanel::showMail};
///     list.setCount(countOf(mails));
class List : public Component {
public:
    List();

    /// Fills the item at an index.
    Callback<int, Component&> itemRenderer;
    /// Answers the "ui://" address of the item at an index; without it, or for "", the list's own `item` is used.
    std::function<std::string(int)> itemProvider;
    /// Raised with the item that a click has bubbled through.
    Event<Component&> onItemClick;

    int count() const { return loop_ ? loop_->count : objectCount(); }
    /// Renders every item at once, also when the count is unchanged. Item objects stay at their index where they can.
    void setCount(int count);
    Component& itemAt(int index) const;
    /// The index of the item that is or contains `object`, or -1.
    int indexOfItem(const Object& object) const;

    /// Appends an item from the pool without rendering it.
    Component& addItem(std::string_view url = {});
    /// Returns all items to the pool.
    void clearItems() { setCount(0); }

    /// The first selected button among the items, or -1. With `select="single"` a click selects its item alone.
    int selectedIndex() const;
    /// Selects that item alone; -1 selects none.
    void setSelectedIndex(int index);

    /// Takes the length of its items, within its maximum.
    void resizeToFit();
    /// Does nothing when the list does not scroll or has no such item.
    void scrollToItem(int index, Scroll how);
    /// The item at the start of the view, or -1 without items.
    int firstItemInView() const;
    /// From now on it scrolls without end, the first item following the last. Only the items in view have objects, and
    /// each is rendered as it comes into view; in a short list it gets the object that it had before. The items must
    /// be of one size, in a single row or column, and come from `setCount`.
    void makeLooping();

    void configure(const Element& element) override;

protected:
    void childRemoved(Object& child) override;
    Vec2 shiftOf(const Object& child) const override;
    void handleTouch(TouchEvent& touch) override;
    void afterBuild() override;
    void afterResize() override;
    void beforeDispose() override;

private:
    /// An object that has left the view of a looping list, and the item that it showed.
    struct Spare {
        int index = 0;
        Handle<Component> object;
    };
    /// Slots number the places along the endless line; slot 0 is at scroll position 0.
    struct Loop {
        int count = 0;
        int firstSlot = 0;
        int selected = -1;
        std::vector<Spare> spares;
    };

    // A place is a position in `items_`. It equals the item's index unless the list loops.
    int objectCount() const { return static_cast<int>(items_.size()); }
    int indexAt(int place) const;
    std::string urlAt(int index) const;
    Component& takeFromPool(const std::string& url);
    void insertItem(int place, Component& item);
    void recycle(Component& item);
    void truncate(int count);
    /// 0 when the items follow each other along x, 1 along y.
    int mainAxis() const;

    void setLoopCount(int count);
    void fillView();
    void bringIntoView(int place);
    void setAside(int place);
    float slotLength() const;

    std::vector<Component*> items_;
    std::multimap<std::string, Handle<Component>> pool_;
    std::optional<Loop> loop_;
    std::string defaultUrl_;
    int initialCount_ = 0;
    bool selectsOne_ = false;
};

}  // namespace platform::ui
