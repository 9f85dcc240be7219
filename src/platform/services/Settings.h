#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The optional "settings.json" of the data folder. Keys are paths through its objects, such as "telemetry.url".
/// It is read once before the first frame, so any thread may ask.
class Settings {
public:
    /// The text at `key`, or `fallback` when there is none. A whole number reads as its digits.
    std::string text(std::string_view key, std::string_view fallback = {}) const;

    /// The list of texts at `key`; empty when there is none.
    std::vector<std::string> texts(std::string_view key) const;

    /// Replaces all settings with those of a JSON document. Throws when it is malformed, without quoting any value.
    void parse(std::string_view json);

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

Settings& settings();

}  // namespace platform
