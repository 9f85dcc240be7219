#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "platform/ui/Forward.h"
#include "support/Driver.h"

namespace support {

struct PhotographerOptions {
    /// Seconds for transitions and count-ups to end before each picture.
    float settle = 1;
    /// Hides the windows after each picture and steps once, so that the next opens over the screen beneath.
    bool hide = false;
};

/// Takes a test's pictures for `./check gallery`. Each lets the screens settle, saves the picture, and then expects no
/// layout fault in what it shows (`layoutFaults`, and `stageFaults` for a window), so that no picture goes into the
/// gallery unchecked.
///
///     support::Photographer camera{game, {.settle = 1.5f, .hide = true}};
///     camera.photograph("box-question", {"DMessageBox"});
class Photographer {
public:
    explicit Photographer(Driver& driver, PhotographerOptions options = {}) : driver_(driver), options_(options) {}

    /// Checks each of `windows`, which may be none. `settle` replaces the default for this picture.
    void photograph(const std::string& picture, std::initializer_list<std::string> windows,
                    std::optional<float> settle = {}) const;
    /// Checks `shown`, which need not be a window.
    void photograph(const std::string& picture, const platform::ui::Object& shown,
                    std::optional<float> settle = {}) const;

private:
    void settleAndSave(const std::string& picture, std::optional<float> settle) const;

    Driver& driver_;
    PhotographerOptions options_;
};

}  // namespace support
