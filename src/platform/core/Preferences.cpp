/*
 * Holds named numbers in a map and mirrors them to a JSON file. Reads and writes go through
 * values(), which loads the file on first use, and a change rewrites the whole file.
 */
#include "platform/core/Preferences.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Lasting.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

namespace platform {
namespace {

Path preferencesFile() {
    return Files::dataFolder() / "preferences.json";
}

}  // namespace

Preferences& preferences() {
    return lasting<Preferences>();
}

template <class T>
T Preferences::get(std::string_view key, T fallback) {
    const auto found = values().find(key);
    // The kinds are not converted: an int 3 read as a float gives the fallback.
    const T* value = found != values_.end() ? std::get_if<T>(&found->second) : nullptr;
    return value ? *value : fallback;
}

int Preferences::getInt(std::string_view key, int fallback) {
    return get(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) {
    return get(key, fallback);
}

bool Preferences::has(std::string_view key) {
    return values().contains(key);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Preferences::remove(std::string_view key) {
    if (values().erase(std::string(key)) > 0) save();
}

void Preferences::set(std::string_view key, Number value) {
    const auto [entry, isNew] = values().try_emplace(std::string(key), value);
    // The variant compares kind as well as number, so replacing int 1 with float 1 still counts as
    // a change and is saved.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    save();
}

Preferences::Values& Preferences::values() {
    // The flag is set before loading, so a file that fails to load is not tried again.
    if (!std::exchange(isLoaded_, true)) load();
    return values_;
}

void Preferences::load() {
    const bool isTooLarge = Files::isLargerThan(preferencesFile(), kFileLimit);
    const std::optional<std::string> text = Files::readText(preferencesFile(), kFileLimit);
    // No text from a file within the limit means starting empty. One that is too large goes on as
    // a null JSON value, which is no object and so is set aside below.
    if (!text && !isTooLarge) return;
    const auto stored = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!stored.is_object()) {
        Log::failure("{} is damaged and has been set aside", preferencesFile().string());
        Files::setAside(preferencesFile());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // A number past the signed range would wrap on the way to saturating.
        if (value.is_number_unsigned()) {
            // Unsigned numbers also pass is_number_integer, so they must be tested first. A stored
            // 3000000000 becomes 2147483647.
            values_[key] = saturate(static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX)));
        } else if (value.is_number_integer()) {
            values_[key] = saturate(value.get<int64_t>());
        }
        // Values that are not numbers match no branch, and the next save leaves them out.
        if (value.is_number_float()) values_[key] = value.get<float>();
    }
}

void Preferences::save() const {
    auto stored = nlohmann::json::object();
    for (const auto& entry : values_) std::visit([&](auto number) { stored[entry.first] = number; }, entry.second);
    // If writing fails, the new values still hold in memory.
    if (!Files::writeText(preferencesFile(), stored.dump(2) + '\n')) {
        Log::failure("Could not write {}", preferencesFile().string());
    }
}

}  // namespace platform
