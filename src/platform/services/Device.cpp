/*
 * Gathers facts about a Linux machine from system files, the environment and system calls into one
 * Device, and reports the memory use of the process. The small readers answer a missing source
 * with a fallback or an empty result, so readDevice can fill its fields without checking each one.
 * It returns a fresh object and leaves the shared one from device() alone, so storing the result
 * there is up to the caller.
 */
#include "platform/services/Device.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/core/Lasting.h"
#include "platform/services/Digest.h"

namespace platform {
namespace {

constexpr std::int64_t kBytesPerMegabyte = 1 << 20;
constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::size_t kUniqueIdDigits = 32;

/// What follows `prefix` on the first line of a system file that starts with it; `fallback` without such a line.
std::string lineAfter(const char* file, std::string_view prefix, std::string_view fallback) {
    constexpr std::string_view kPadding = " \t:\"";
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // For "model name", the line "model name\t: X 5" is searched from index 10, past the tab,
        // colon and space, so the result is "X 5". A line shorter than the prefix gives npos and
        // is skipped.
        const size_t first = line.find_first_not_of(kPadding, prefix.size());
        // An empty prefix matches every line, so the first line with anything but padding is
        // taken.
        if (!line.starts_with(prefix) || first == std::string::npos) continue;
        return line.substr(first, line.find_last_not_of(kPadding) - first + 1);
    }
    return std::string(fallback);
}

std::string_view localeName() {
    // The order is that of POSIX: LC_ALL overrides the category, and LANG is the last resort. A
    // variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

/// Empty when there is none, and nothing when the interfaces cannot be listed.
std::optional<std::string> firstNetworkAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return std::nullopt;
    // Owns the list from here on, so each return below frees it.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);

    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the null check must come before the family
        // is read.
        if (!entry->ifa_addr || !(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = entry->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;

        std::array<char, NI_MAXHOST> text{};
        const socklen_t length = family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
        // NI_NUMERICHOST writes the address as digits, which keeps this from asking a name server.
        if (getnameinfo(entry->ifa_addr, length, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) != 0) continue;
        return text.data();
    }
    return "";
}

/// A desktop system has no single build date; the age of its release description comes closest.
std::int64_t systemBuildMilliseconds(std::int64_t fallback) {
    struct stat status {};
    // Image-based systems stamp every file with the start of 1970.
    if (stat("/etc/os-release", &status) != 0 || status.st_mtime <= 1) return fallback;
    return status.st_mtime * kMillisecondsPerSecond;
}

}  // namespace

void Device::setLocale(std::string_view locale) {
    // Drops encoding and modifier: "zh_TW.UTF-8" becomes "zh_TW", so the code is "zh", the country
    // "TW" and the language traditional Chinese. Without "_", as in "C", the whole name is the
    // code and the country is empty.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t separator = locale.find('_');
    const std::string_view code = locale.substr(0, separator);
    country = separator == std::string_view::npos ? "" : locale.substr(separator + 1);

    if (code == "zh") {
        const bool isTraditional = country == "TW" || country == "HK" || country == "MO";
        language = isTraditional ? DeviceLanguage::ChineseTraditional : DeviceLanguage::ChineseSimplified;
    } else {
        language = code == "en" ? DeviceLanguage::English : DeviceLanguage::Unknown;
    }
}

Device& device() {
    return lasting<Device>();
}

Device readDevice() {
    utsname system{};
    uname(&system);

    Device facts;
    facts.model = lineAfter("/sys/class/dmi/id/product_name", "", "PC");
    facts.operatingSystem = std::string(system.sysname) + " " + system.release;
    facts.processor = lineAfter("/proc/cpuinfo", "model name", system.machine);
    // The machine's id is confidential, so only a digest that is ours alone leaves this function.
    facts.uniqueId =
        sha256Hex("overripe:" + lineAfter("/etc/machine-id", "", system.nodename)).substr(0, kUniqueIdDigits);
    // For example, 2,097,152 pages of 4,096 bytes are 8,192 megabytes. The product is computed as
    // a long, and only the quotient is narrowed to int.
    facts.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte);
    facts.buildTimeMilliseconds = systemBuildMilliseconds(facts.buildTimeMilliseconds);
    facts.setLocale(localeName());
    const std::optional<std::string> address = firstNetworkAddress();
    facts.isNetworkKnown = address.has_value();
    facts.networkAddress = address.value_or("");
    facts.reachability = facts.networkAddress.empty() ? Reachability::None : Reachability::LocalNetwork;
    return facts;
}

std::string_view languageName(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::English: return "English";
        case DeviceLanguage::ChineseSimplified: return "ChineseSimplified";
        case DeviceLanguage::ChineseTraditional: return "ChineseTraditional";
        case DeviceLanguage::Unknown: break;
    }
    return "Unknown";
}

std::string_view appVersion() {
    return OVERRIPE_VERSION;
}

std::int64_t heapBytesInUse() {
    const auto heap = mallinfo2();
    // glibc counts large blocks that it maps separately in hblkhd, not in uordblks, so both are
    // needed.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

std::int64_t residentBytes() {
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    // Both numbers count pages, and the total is read only to reach the second. If the file cannot
    // be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

void releaseUnusedMemory() {
    malloc_trim(0);
}

}  // namespace platform
