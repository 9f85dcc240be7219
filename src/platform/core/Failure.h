#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/core.h>

namespace platform {

/// Throws a `std::runtime_error`. It ends the current callback, not the game.
[[noreturn]] void throwFailure(const std::string& message);

/// Throws with a formatted message, which should name what is missing or wrong.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throwFailure(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs a caught exception.
void reportException(const std::exception& exception);

/// Runs `call`; an exception is logged and goes no further. Answers whether it ran to its end.
/// The platform calls the game only through this.
template <class Call>
bool guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        reportException(exception);
        return false;
    }
}

/// The readable name of a type, with its namespaces.
std::string nameOf(const std::type_info& type);

/// The same for a type that may be only declared.
template <class T>
std::string typeName() {
    std::string pointerName = nameOf(typeid(T*));
    pointerName.pop_back();
    return pointerName;
}

}  // namespace platform
