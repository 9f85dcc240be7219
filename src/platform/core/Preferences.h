#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Small named values kept in the data folder. Each change is written at once.
/// A key that is missing, or holds the other kind of number, reads as the fallback.
class Preferences {
public:
    /// A larger file is set aside as damaged, unread.
    static constexpr uint64_t kFileLimit = uint64_t{1} << 20;

    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0);
    bool has(std::string_view key);

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void remove(std::string_view key);

private:
    using Number = std::variant<int, float>;
    using Values = std::map<std::string, Number, std::less<>>;

    template <class T>
    T get(std::string_view key, T fallback);
    void set(std::string_view key, Number value);
    Values& values();
    void load();
    void save() const;

    Values values_;
    bool isLoaded_ = false;
};

Preferences& preferences();

}  // namespace platform
