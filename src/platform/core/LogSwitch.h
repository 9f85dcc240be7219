#pragma once

namespace platform::Log {

/// While the log is off, only failures are written.
void setEnabled(bool enabled);

}  // namespace platform::Log
