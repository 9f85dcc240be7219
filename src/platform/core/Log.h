#pragma once

#include <functional>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace platform {

enum class LogKind { Error, Assert, Warning, Info, Exception };

struct LogEntry {
    LogKind kind = LogKind::Info;
    std::string message;
    /// Real trouble: an exception or a failed load. The game also uses the error kind for plain diagnostics.
    bool isFailure = false;
};

/// The log. Every call may be made from any thread.
namespace Log {

void write(const LogEntry& entry);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write({LogKind::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write({LogKind::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write({LogKind::Error, fmt::format(format, std::forward<Args>(args)...)});
}

/// An error that tells of real trouble: the terminal always shows it, and it fails a test that does not expect it.
template <class... Args>
void failure(fmt::format_string<Args...> format, Args&&... args) {
    write({LogKind::Error, fmt::format(format, std::forward<Args>(args)...), true});
}

/// What is copied to the terminal.
enum class Echo { Nothing, Failures, Everything };
void setEcho(Echo echo);

/// Hears every entry for as long as it lives, on the thread that logs it. Listeners never run at the same time.
class Listener {
public:
    explicit Listener(std::function<void(const LogEntry&)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void write(const LogEntry& entry);
    std::function<void(const LogEntry&)> hear_;
};

}  // namespace Log
}  // namespace platform
