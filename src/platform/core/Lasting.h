#pragma once

namespace platform {

/// The one `T` of the run, made on first use and never destroyed, so the order of static destructors cannot matter.
template <class T>
T& lasting() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace platform
