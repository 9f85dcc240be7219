/*
 * Keeps a bounded record of requested pulses and logs each by name.
 */
#include "platform/services/Haptics.h"

#include <array>

#include "platform/core/Lasting.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr size_t kRecordedPulses = 256;
// Indexed by the number of the kind, so the order must match HapticKind.
constexpr std::array kKindNames{"selection",    "success",       "warning",     "failure",
                                "light impact", "medium impact", "heavy impact"};

}  // namespace

void Haptics::play(HapticKind kind) {
    const auto index = static_cast<size_t>(kind);
    // The cast makes a negative number huge, so this one comparison rejects it too.
    if (index >= kKindNames.size()) return;
    if (played_.size() == kRecordedPulses) played_.pop_front();
    played_.push_back(kind);
    Log::info("Vibration: {}", kKindNames[index]);
}

Haptics& haptics() {
    return lasting<Haptics>();
}

}  // namespace platform
