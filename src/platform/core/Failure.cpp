/*
 * Puts failures in one form: a runtime_error when thrown, a log entry when caught.
 */
#include "platform/core/Failure.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <cxxabi.h>

#include "platform/core/Log.h"

namespace platform {

void throwFailure(const std::string& message) {
    throw std::runtime_error(message);
}

void reportException(const std::exception& exception) {
    Log::write({.kind = LogKind::Exception, .message = exception.what(), .isFailure = true});
}

std::string nameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It gives null when it fails, and the
    // raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace platform
