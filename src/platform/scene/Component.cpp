/*
 * Keeps the table of component makers and moves components through their life. `wake`,
 * `setEnabled` and `tearDown` change one condition and leave it to refreshRunning to compare what
 * should run with what does, so onEnabled and onDisabled fire only on a real change.
 */
#include "platform/scene/Component.h"

#include <map>
#include <utility>

#include "platform/core/Lasting.h"
#include "platform/scene/ComponentCalls.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

struct Registry {
    std::map<std::string, ComponentMaker, std::less<>> makers;
};

}  // namespace

bool registerComponent(std::string_view name, ComponentMaker make) {
    if (!lasting<Registry>().makers.emplace(name, make).second) fail("Two components are named {}", name);
    return true;
}

ComponentMaker findComponentMaker(std::string_view name) {
    const auto& makers = lasting<Registry>().makers;
    const auto found = makers.find(name);
    return found != makers.end() ? found->second : nullptr;
}

void Component::setEnabled(bool enabled) {
    isEnabled_ = enabled;
    refreshRunning();
}

void Component::destroy() {
    scenes().doomedComponents_.emplace_back(this);
}

void Component::watchNode() {
    node_->isWatched_ = true;
}

// Reaching this base version shows that the hook is not overridden; the bit makes ComponentCalls
// drop the component from that list after the pass.
void Component::onFixedUpdate() {
    idleHooks_ |= ComponentCalls::bitOf(FrameHook::FixedUpdate);
}

void Component::onUpdate() {
    idleHooks_ |= ComponentCalls::bitOf(FrameHook::Update);
}

void Component::onLateUpdate() {
    idleHooks_ |= ComponentCalls::bitOf(FrameHook::LateUpdate);
}

void Component::onOverlay() {
    idleHooks_ |= ComponentCalls::bitOf(FrameHook::Overlay);
}

void Component::wake() {
    if (isAwake_ || !isAlive()) return;
    guarded([&] { onCreated(); });
    // Set only after onCreated, so that enabling or disabling inside that hook cannot bring
    // onEnabled first.
    isAwake_ = true;
    refreshRunning();
}

void Component::refreshRunning() {
    const bool shouldRun = isAwake_ && isAlive() && isEnabled_ && node_->isActiveInHierarchy();
    if (shouldRun == isRunning_) return;
    // Stored before the hook runs, so that a hook which calls setEnabled compares against the new
    // state.
    isRunning_ = shouldRun;
    if (shouldRun) componentCalls().enlist(*this);
    guarded([&] { shouldRun ? onEnabled() : onDisabled(); });
}

void Component::tearDown() {
    // Clearing the flag first makes refreshRunning stop a running component, so onDisabled
    // precedes onDestroyed. One that was not awake gets neither.
    if (std::exchange(isAwake_, false)) {
        refreshRunning();
        guarded([&] { onDestroyed(); });
    }
    retire();
}

}  // namespace platform
