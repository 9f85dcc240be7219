/*
 * Puts off deletion: an object without owners is retired and queued, and the next
 * freeRetiredObjects deletes it unless it has gained an owner since.
 */
#include "platform/core/Ref.h"

#include <vector>

#include "platform/core/Lasting.h"

namespace platform {
namespace {

struct Retired {
    std::vector<Shared*> objects;
};

}  // namespace

void Shared::scheduleFree() {
    retire();
    // The flag keeps an object from being queued, and so deleted, twice.
    if (!std::exchange(isFreeScheduled_, true)) lasting<Retired>().objects.push_back(this);
}

void freeRetiredObjects() {
    // Freeing one object may retire others.
    std::vector<Shared*>& objects = lasting<Retired>().objects;
    while (!objects.empty()) {
        Shared* object = objects.back();
        objects.pop_back();
        if (object->owners_ == 0) {
            delete object;
        } else {
            object->isFreeScheduled_ = false;
        }
    }
}

}  // namespace platform
