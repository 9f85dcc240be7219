#pragma once

#include <optional>
#include <string>

#include "Game.h"
#include "platform/core/Files.h"

namespace CoreFoundation::Managers {

/// The game's one way to its assets, by address.
class AssetProxy {
public:
    /// A text asset, at once; nothing when there is no such address.
    static std::optional<std::string> LoadConfig(const std::string& path);
    /// The same as bytes.
    static std::optional<Bytes> LoadByte(const std::string& path);
};

}  // namespace CoreFoundation::Managers
