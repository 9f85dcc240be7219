#pragma once

#include <array>
#include <vector>

#include "Game.h"

namespace GameWorld::GameScripts::Manager {

/// The values of `FightManager::qua_type`.
namespace Quality {
inline constexpr int High = 1;
inline constexpr int Low = 2;
}  // namespace Quality

/// Decides the device's quality at start-up, and draws at a resolution to match.
class ResolutionManager {
public:
    /// The level decided at start-up; 0 before that.
    static inline int systemQuality = 0;

    /// Lists the resolutions from 100 % down to 50 %, and applies the device's quality. The argument is not used.
    static void init(int index = 0);
    /// Low for a device that is old or short of memory.
    static int getPhoneQuality();
    /// Lasts for this run only.
    static void setQuality(int quality);

    /// Applies an entry of the list; the index wraps around.
    static void SetResolution(int index);
    /// Applies nothing: only the entries of the list are ever used.
    static void SetResolution(int /*width*/, int /*height*/) {}

    /// The size of the selected entry.
    static int getWidth();
    static int getHeight();

private:
    /// The widths, then the heights.
    static inline std::array<std::vector<int>, 2> resolutionWidths;
    static inline int _index = 0;
};

}  // namespace GameWorld::GameScripts::Manager
