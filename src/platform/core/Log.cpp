/*
 * Passes entries to the terminal and to the live listeners. Writers, the two switches and the
 * making and destroying of listeners share one state and take its lock, so one thread's entry is
 * fully heard before another's begins.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/core/Lasting.h"
#include "platform/core/LogSwitch.h"

namespace platform::Log {
namespace {

struct State {
    std::recursive_mutex lock;  // A listener may log.
    std::vector<Listener*> listeners;
    Echo echo = Echo::Failures;
    bool isEnabled = true;
};

const char* labelOf(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return "error";
        case LogKind::Assert: return "assert";
        case LogKind::Warning: return "warning";
        case LogKind::Exception: return "exception";
        case LogKind::Info: break;
    }
    return "info";
}

}  // namespace

void write(const LogEntry& entry) {
    State& state = lasting<State>();
    const std::scoped_lock held(state.lock);
    // Tested before the echo, so while the log is off an ordinary entry reaches neither the
    // terminal nor a listener, even under Echo::Everything.
    if (!state.isEnabled && !entry.isFailure) return;
    if (state.echo == Echo::Everything || (state.echo == Echo::Failures && entry.isFailure)) {
        std::fprintf(stderr, "%s: %s\n", labelOf(entry.kind), entry.message.c_str());
    }
    // Walked by index with the size read anew each round: a listener may make another from inside
    // its call, and push_back would invalidate iterators.
    for (size_t i = 0; i < state.listeners.size(); ++i) state.listeners[i]->hear_(entry);
}

void setEcho(Echo echo) {
    State& state = lasting<State>();
    const std::scoped_lock held(state.lock);
    state.echo = echo;
}

void setEnabled(bool enabled) {
    State& state = lasting<State>();
    const std::scoped_lock held(state.lock);
    state.isEnabled = enabled;
}

Listener::Listener(std::function<void(const LogEntry&)> hear) : hear_(std::move(hear)) {
    State& state = lasting<State>();
    const std::scoped_lock held(state.lock);
    state.listeners.push_back(this);
}

Listener::~Listener() {
    State& state = lasting<State>();
    const std::scoped_lock held(state.lock);
    std::erase(state.listeners, this);
}

}  // namespace platform::Log
