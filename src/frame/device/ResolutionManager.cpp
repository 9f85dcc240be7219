/*
 * Builds a list of sizes from the native one, judges the device by its age and memory, and sets
 * the drawing resolution from the matching entry. `init` has to run first, because the other
 * methods read the list that it fills. `setQuality` also passes the level on to `FightManager`.
 */
#include "frame/device/ResolutionManager.h"

#include "fight/run/FightManager.h"
#include "frame/app/Launcher.h"
#include "meta/TimeToolManager.h"
#include "platform/core/Clocks.h"
#include "platform/host/Screen.h"
#include "platform/services/Device.h"
#include "platform/ui/Root.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// Each entry of the list is a tenth of the native size smaller than the one before.
constexpr int kEntryCount = 6;
constexpr int kHighEntry = 0;
constexpr int kLowEntry = 2;
constexpr int kFrameRate = 60;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int kLeastGoodMegabytes = 4096;
constexpr DateTime kOldestGoodBuild{.year = 2018};

}  // namespace

void ResolutionManager::init(int /*index*/) {
    const PixelSize native = screen().nativeResolution();
    for (int tenths = 0; tenths < kEntryCount; ++tenths) {
        // A native width of 1080 gives 1080, 972, 864, 756, 648 and 540. Entries are appended, so
        // this is meant to run once.
        resolutionWidths[0].push_back(native.width - tenths * native.width / 10);
        resolutionWidths[1].push_back(native.height - tenths * native.height / 10);
    }
    systemQuality = getPhoneQuality();
    // Needs the full list, since it ends in `SetResolution`.
    setQuality(systemQuality);
    Launcher::Instance()->updateFrame(kFrameRate);
}

int ResolutionManager::getPhoneQuality() {
    const int64_t buildSeconds = device().buildTimeMilliseconds / kMillisecondsPerSecond;
    const int64_t threshold = TimeToolManager::GetTimeStamp(kOldestGoodBuild);
    Log::info("TIME = {},time_2018 = {}", buildSeconds, threshold);
    // An unknown build time does not count as old; memory alone then decides.
    if (buildSeconds <= 0) {
        Log::error("getPhoneQuality=>the system's build time is unknown");
    } else if (buildSeconds < threshold) {
        return Quality::Low;
    }
    return device().memoryMegabytes < kLeastGoodMegabytes ? Quality::Low : Quality::High;
}

void ResolutionManager::setQuality(int quality) {
    // A value other than these two leaves the resolution as it is but is still stored below.
    if (quality == Quality::Low) SetResolution(kLowEntry);
    if (quality == Quality::High) SetResolution(kHighEntry);
    FightManager::qua_type = quality;
}

void ResolutionManager::SetResolution(int index) {
    // With six entries, index 7 selects entry 1.
    _index = modulo(index, countOf(resolutionWidths[0]));
    // The window may have been resized since the list was made, and the screen goes by the share of its height.
    const PixelSize native = screen().nativeResolution();
    // For entry 2 of a 1080 by 1920 list the share is 1536 / 1920 = 0.8. A window that now
    // measures 2000 by 1000 is then drawn at 1600 by 800, which keeps its proportions.
    const float share = ratio(getHeight(), resolutionWidths[1].front());
    screen().setResolution(roundToInt(share * static_cast<float>(native.width)),
                           roundToInt(share * static_cast<float>(native.height)));
    ui::root().setDesignSize(ui::Root::kDesignSize);
}

int ResolutionManager::getWidth() {
    // `at` throws while the list is still empty.
    return resolutionWidths[0].at(_index);
}

int ResolutionManager::getHeight() {
    return resolutionWidths[1].at(_index);
}

}  // namespace GameWorld::GameScripts::Manager
