/*
 * Keeps one list of components per frame hook and a queue of those not yet started. A component
 * that begins to run enters the queue; startNew moves it to the hook lists and calls onStarted,
 * and `run` then walks one list and prunes it. Lists hold handles, tested just before use, because
 * a call may destroy other components.
 */
#include "platform/scene/ComponentCalls.h"

#include <utility>

#include "platform/core/Lasting.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

template <class Call>
void callEach(const std::vector<Handle<Component>>& components, Call call) {
    for (const Handle<Component>& component : components) {
        if (component) guarded([&] { call(*component); });
    }
}

}  // namespace

ComponentCalls& componentCalls() {
    return lasting<ComponentCalls>();
}

void ComponentCalls::enlist(Component& component) {
    if (!component.hasStarted_) {
        starting_.emplace_back(component);
        return;
    }
    for (int hook = 0; hook < kHookCount; ++hook) {
        const uint8_t bit = bitOf(static_cast<FrameHook>(hook));
        // Skips hooks known to be idle and lists that still hold the component, so a quick stop
        // and restart causes no double call. Update, for instance, has bit 1 << 1 = 2.
        if ((component.idleHooks_ | component.listedHooks_) & bit) continue;
        component.listedHooks_ |= bit;
        listed_[hook].emplace_back(component);
    }
}

void ComponentCalls::startNew() {
    while (!starting_.empty()) {
        // The queue is swapped out first because onStarted may add to it; the loop then takes
        // those too.
        callEach(std::exchange(starting_, {}), [this](Component& component) {
            // A component that has stopped meanwhile keeps hasStarted_ false and queues again when
            // it next runs. One queued twice is caught by the exchange.
            if (!component.isRunning_ || std::exchange(component.hasStarted_, true)) return;
            enlist(component);
            component.onStarted();
        });
    }
}

void ComponentCalls::run(FrameHook hook) {
    startNew();
    std::vector<Handle<Component>>& listed = listed_[static_cast<int>(hook)];
    // A hook may enlist components and so reallocate the vector, hence the index. The count is
    // taken beforehand, so additions wait for the next pass.
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].get();
        if (component && component->isRunning_) guarded([&] { call(*component, hook); });
    }

    const uint8_t bit = bitOf(hook);
    std::erase_if(listed, [bit](const Handle<Component>& component) {
        if (!component) return true;
        if (component->isRunning_ && !(component->idleHooks_ & bit)) return false;
        // Without clearing the bit, `enlist` would take the component as still listed and not add
        // it again on restart.
        component->listedHooks_ &= ~bit;
        return true;
    });
}

void ComponentCalls::call(Component& component, FrameHook hook) {
    switch (hook) {
        case FrameHook::FixedUpdate: return component.onFixedUpdate();
        case FrameHook::Update: return component.onUpdate();
        case FrameHook::LateUpdate: return component.onLateUpdate();
        case FrameHook::Overlay: return component.onOverlay();
    }
}

void ComponentCalls::appPause(bool paused) {
    callEach(scenes().findComponents<Component>(Search::All), [=](Component& each) { each.onAppPause(paused); });
}

void ComponentCalls::appQuit() {
    callEach(scenes().findComponents<Component>(Search::All), [](Component& each) { each.onAppQuit(); });
}

void ComponentCalls::beforeCameraDraws(Node& cameraNode) {
    callEach(cameraNode.components<Component>(), [](Component& each) {
        if (each.isRunning_) each.onBeforeCameraDraws();
    });
}

void ComponentCalls::afterCameraDraws(Node& cameraNode) {
    callEach(cameraNode.components<Component>(), [](Component& each) {
        if (each.isRunning_) each.onAfterCameraDraws();
    });
}

}  // namespace platform
