#pragma once

#include <functional>

namespace platform {

/// Runs one frame that lasted `realDelta` seconds. The host has delivered its events before; `draw`, when given, is
/// called at the point where the frame is complete.
void runFrame(float realDelta, const std::function<void()>& draw = nullptr);

}  // namespace platform
