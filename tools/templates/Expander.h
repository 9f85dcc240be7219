#pragma once

#include "Content.h"

namespace pack {

/// The tree at `address` with its parameters, inclusions, overrides and repetitions worked out (docs/assets.md).
/// Throws with the file and line of a mistake.
Element expand(Content& content, const std::string& address);

}  // namespace pack
