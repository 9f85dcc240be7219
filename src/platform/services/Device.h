#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The numbers are the keys of the language list's index.
enum class DeviceLanguage { Unknown = 0, English = 1, ChineseSimplified = 2, ChineseTraditional = 3 };

enum class DeviceKind { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

enum class Reachability { None = 0, MobileData = 1, LocalNetwork = 2 };

/// Facts about the machine. The window host reads them from the system; under test they are these defaults, which a
/// test may change.
struct Device {
    std::string model = "Test machine";
    std::string operatingSystem = "Linux";
    std::string processor = "x86_64";
    DeviceKind kind = DeviceKind::Desktop;
    /// Stable for this machine, and of no use to any other program.
    std::string uniqueId = "00000000000000000000000000000000";
    /// Empty where the system has none, as on every desktop.
    std::string advertisingId;
    int memoryMegabytes = 8192;
    /// When the operating system was built, in milliseconds since 1970 UTC.
    std::int64_t buildTimeMilliseconds = 1'700'000'000'000;
    DeviceLanguage language = DeviceLanguage::English;
    /// Two capital letters, or empty when the locale names no country.
    std::string country = "US";
    /// The first IPv4 or IPv6 address of an interface that is up and no loopback; empty when there is none.
    std::string networkAddress;
    /// False when the system would not list its interfaces.
    bool isNetworkKnown = true;
    Reachability reachability = Reachability::None;

    /// Sets the language and the country from a locale name such as "zh_CN.UTF-8".
    void setLocale(std::string_view locale);
};

Device& device();

/// Asks the system. It looks up no name and opens no connection.
Device readDevice();

/// "English", "ChineseSimplified", "ChineseTraditional" or "Unknown".
std::string_view languageName(DeviceLanguage language);

/// The game's version, such as "1.0.0".
std::string_view appVersion();

/// Bytes that the program has allocated and not freed.
std::int64_t heapBytesInUse();

/// Bytes of the machine's memory that the process occupies.
std::int64_t residentBytes();

/// Hands freed memory back to the system.
void releaseUnusedMemory();

}  // namespace platform
