/*
 * Gives each Tracked object a slot and a generation, so that an id stops matching once retire
 * raises the slot's generation.
 */
#include "platform/core/Handle.h"

#include <vector>

#include "platform/core/Lasting.h"

namespace platform {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> unused;
};

LifeId takeSlot(const uint32_t*& generations) {
    Slots& slots = lasting<Slots>();
    LifeId id;
    if (slots.unused.empty()) {
        id.slot = static_cast<uint32_t>(slots.generations.size());
        slots.generations.push_back(1);
        // Growing the vector may move its array, so the pointer that isAlive reads is renewed.
        generations = slots.generations.data();
    } else {
        id.slot = slots.unused.back();
        slots.unused.pop_back();
    }
    id.generation = slots.generations[id.slot];
    return id;
}

}  // namespace

const uint32_t* LifeId::generations = nullptr;

Tracked::Tracked() : id_(takeSlot(LifeId::generations)) {}

Tracked::~Tracked() {
    retire();
}

void Tracked::retire() {
    // Without this, the destructor after an early retire would free the slot twice, and two
    // objects could share it.
    if (!isAlive()) return;
    Slots& slots = lasting<Slots>();
    // A slot whose generations have run out is never used again.
    if (++slots.generations[id_.slot] != 0) slots.unused.push_back(id_.slot);
}

}  // namespace platform
