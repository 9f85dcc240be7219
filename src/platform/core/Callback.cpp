#include "platform/core/Callback.h"

#include <atomic>

namespace platform {

CallbackId CallbackId::unique(Owner owner) {
    // No function or method pointer has a first word of zero with a second word that is not.
    static std::atomic<uintptr_t> serial = 0;
    CallbackId id;
    id.owner_ = owner;
    id.function_ = {0, ++serial};
    return id;
}

}  // namespace platform
