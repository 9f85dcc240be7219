#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/Object.h"

namespace platform {
class Picture;
}

namespace platform::ui {

/// How a component arranges its children.
struct Flow {
    enum class Direction { None, Row, Column };
    enum class Align { Start, Center, End, Spread };

    Direction direction = Direction::None;
    /// Above 0, the children run in rows of this many.
    int columns = 0;
    Vec2 gap;
    /// Across and along the direction.
    Align align = Align::Start, justify = Align::Start;
    /// The padding on the left and top, and on the right and bottom.
    Vec2 paddingBefore, paddingAfter;

    bool operator==(const Flow&) const = default;
};

/// An object with children, controllers and transitions.
/// Lookups that answer a handle may find nothing; those that answer a reference throw with the missing name.
/// They see through a package's unnamed containers, and on a window into its content.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// The descendant at a path of names joined by "/".
    template <class T = Object>
    T& child(std::string_view path) const {
        return requireChild(path).as<T>();
    }
    /// Empty when it is missing or not a `T`.
    template <class T = Object>
    Handle<T> findChild(std::string_view path) const {
        return dynamic_cast<T*>(lookUp(path));
    }

    /// "c1" is one of its own; "row/c1" is one of the child "row".
    Controller& controller(std::string_view path) const;
    Handle<Controller> findController(std::string_view path) const;
    Controller& firstController() const;
    Transition& transition(std::string_view path) const;
    Handle<Transition> findTransition(std::string_view path) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Object& childAt(int index) const;
    /// -1 when it is not a direct child.
    int indexOf(const Object& child) const;
    /// The children as they are now; safe to walk while they change.
    std::vector<Handle<Object>> children() const;
    /// The same from back to front.
    std::vector<Object*> drawingOrder() const;

    /// Takes `child` from its parent and puts it last. Moving between two parents on the stage is no exit from it.
    void addChild(Object& child);
    /// Also moves one of its own children. The index is clamped.
    void addChildAt(Object& child, int index);
    /// Does nothing when it is not a direct child.
    void removeChild(Object& child);

    /// Throws when it does not scroll.
    ScrollPane& scrollPane() const;
    bool scrolls() const { return scrollPane_ != nullptr; }
    /// Whether children are cut off at its box.
    bool clips() const { return clips_ || scrolls(); }
    /// The room that its children take, with the padding.
    Vec2 contentSize() const;
    /// How often any component has arranged its children in this run.
    static int layoutCount();

    std::string text() const override;
    void setText(std::string text) override;
    void setIcon(std::string_view url) override;
    Color color() const override { return tint_; }
    void setColor(Color color) override { tint_ = color; }
    bool hasBackground() const { return background_ != nullptr; }
    /// Null without one.
    const Picture* background() const { return background_; }
    void configure(const Element& element) override;

protected:
    /// Puts off layout until it goes, so that many changes cost one arrangement.
    class LayoutBatch {
    public:
        explicit LayoutBatch(Component& component);
        ~LayoutBatch();
        LayoutBatch(const LayoutBatch&) = delete;
        LayoutBatch& operator=(const LayoutBatch&) = delete;

    private:
        Component& component_;
    };

    Controller& addController(std::string name, int pageCount);
    Flow& flow() { return flow_; }
    const Flow& flow() const { return flow_; }
    /// The children that a row or column arranges.
    std::vector<Object*> flowingChildren() const;
    /// A child has come, gone, changed its size or been hidden.
    virtual void childrenChanged();
    virtual void childRemoved(Object&) {}
    /// Whether lookups treat the children of this child as their own.
    virtual bool isContent(const Component&) const { return false; }
    /// Where a child is seen compared to where it is: scrolling.
    virtual Vec2 shiftOf(const Object& child) const;

    void paint(Canvas& canvas) override;
    Object* hitTest(Vec2 localPoint) override;
    void handleTouch(TouchEvent& touch) override;
    void afterBuild() override;
    void afterResize() override;
    void enteredStage() override;
    void leftStage() override;
    void beforeDispose() override;

private:
    friend class Builder;
    friend class Object;
    friend class ScrollPane;
    friend class Window;

    Object& requireChild(std::string_view path) const;
    Object* lookUp(std::string_view path) const;
    Object* childNamed(std::string_view name) const;
    /// Itself, then the unnamed containers that it sees through, the nearest first.
    std::vector<const Component*> lookupScope() const;
    template <class Part>
    Part* findPart(std::string_view path, std::vector<std::unique_ptr<Part>> Component::*parts) const;
    void detach(Object& child);
    void configureFlow(const Element& element);
    void arrange();
    void arrangeLine(std::span<Object* const> line, int axis, float across, float thickness);
    Vec2 flowSize() const;
    void syncStage() override;

    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
    const Picture* background_ = nullptr;
    Color tint_;
    Flow flow_;
    int layoutHolds_ = 0;
    bool needsLayout_ = false;
    bool clips_ = false;
    bool isSeeThrough_ = false;
};

}  // namespace platform::ui
