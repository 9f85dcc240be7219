#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Element.h"
#include "platform/core/Handle.h"

namespace platform {

class Node;

/// Behaviour carried by a node. Override the hooks that you need; each runs guarded.
///
/// A component is running while it is enabled and its node is active in the hierarchy. Its life is `configure` (when
/// it comes from content), `onCreated`, `onEnabled`, `onStarted`, the frame hooks, `onDisabled`, `onDestroyed`.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet there in the constructor.
    Node& node() const { return *node_; }

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);
    bool isRunning() const { return isRunning_; }

    /// Takes it off its node at the end of the frame.
    void destroy();

protected:
    /// What content gave it; empty for a component that code has added.
    const SharedElement& description() const { return description_; }

    /// Reads the attributes that content gives. The nodes and components of the whole template exist by now.
    virtual void configure(const Element&) {}
    /// On a clone, after `configure`: takes over what has changed in the original since.
    virtual void copyFrom(const Component&) {}

    /// Runs once, as soon as it is added, whether or not it is running.
    virtual void onCreated() {}
    /// Runs once, before the first frame in which it is running.
    virtual void onStarted() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    virtual void onDestroyed() {}

    /// The frame hooks. The base versions take the component off the list, so do not call them from an override.
    virtual void onFixedUpdate();
    virtual void onUpdate();
    virtual void onLateUpdate();
    /// Draws on top of everything, in frames that are drawn.
    virtual void onOverlay();

    /// Around the drawing of a camera on the same node.
    virtual void onBeforeCameraDraws() {}
    virtual void onAfterCameraDraws() {}

    /// The program goes to the background (true) or comes back.
    virtual void onAppPause(bool) {}
    virtual void onAppQuit() {}

    /// The node's layer has changed.
    virtual void onLayerChanged() {}

    /// Asks for `onNodeMoved`.
    void watchNode();
    /// The node's world transform may have changed since it was last read. Only take a note here: the change is still
    /// under way.
    virtual void onNodeMoved() {}

private:
    friend class Node;
    friend class ComponentCalls;
    friend class Instantiation;

    void wake();
    void refreshRunning();
    void tearDown();

    Node* node_ = nullptr;
    std::unique_ptr<Component> (*make_)() = nullptr;
    SharedElement description_;
    bool isEnabled_ = true;
    bool isAwake_ = false;
    bool isRunning_ = false;
    bool hasStarted_ = false;
    uint8_t idleHooks_ = 0;
    uint8_t listedHooks_ = 0;
};

using ComponentMaker = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> makeComponent() {
    return std::make_unique<T>();
}

/// Lets content make a component by the tag `name`. Answers true, so that it can initialise a static.
bool registerComponent(std::string_view name, ComponentMaker make);

/// Null when no component has that name.
ComponentMaker findComponentMaker(std::string_view name);

}  // namespace platform

/// Stands in a component's source file, inside its namespace.
#define REGISTER_COMPONENT(Class)                          \
    [[maybe_unused]] static const bool registered##Class = \
        ::platform::registerComponent(#Class, &::platform::makeComponent<Class>)
