#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

enum class FrameHook { FixedUpdate, Update, LateUpdate, Overlay };

/// How the frame, the host and the renderer call components. They are called in the order in which they started.
class ComponentCalls {
public:
    /// Calls `onStarted` of the components that have begun to run, and of those that these calls add.
    void startNew();

    /// Starts new components, then calls one hook of every running one.
    void run(FrameHook hook);

    /// These reach every component, running or not.
    void appPause(bool paused);
    void appQuit();

    void beforeCameraDraws(Node& cameraNode);
    void afterCameraDraws(Node& cameraNode);

private:
    friend class Component;
    static constexpr int kHookCount = 4;

    static uint8_t bitOf(FrameHook hook) { return 1 << static_cast<int>(hook); }
    static void call(Component& component, FrameHook hook);
    void enlist(Component& component);

    std::vector<Handle<Component>> starting_;
    std::array<std::vector<Handle<Component>>, kHookCount> listed_;
};

ComponentCalls& componentCalls();

}  // namespace platform
