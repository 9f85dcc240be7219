/*
 * Steps the game until its screens settle, saves the picture, then checks what was named in it for
 * layout faults, with failures reported as expectations so the remaining checks and the hiding
 * still run.
 */
#include "support/game/Gallery.h"

#include <gmock/gmock.h>

#include "support/Screens.h"
#include "ui/PanelMgr.h"

namespace support {

void Photographer::photograph(const std::string& picture, std::initializer_list<std::string> windows,
                              std::optional<float> settle) const {
    settleAndSave(picture, settle);
    for (const std::string& window : windows) {
        EXPECT_THAT(layoutFaults(window), testing::IsEmpty()) << window << " in " << picture;
        EXPECT_THAT(stageFaults(window), testing::IsEmpty()) << window << " in " << picture;
    }
    if (!options_.hide) return;
    // Hiding waits until every window has been checked, as the checks look the windows up by the
    // same names.
    for (const std::string& window : windows) GameWorld::PanelMgr::hide(window);
    driver_.step();
}

void Photographer::photograph(const std::string& picture, const platform::ui::Object& shown,
                              std::optional<float> settle) const {
    settleAndSave(picture, settle);
    EXPECT_THAT(layoutFaults(shown), testing::IsEmpty()) << picture;
}

void Photographer::settleAndSave(const std::string& picture, std::optional<float> settle) const {
    // Only an absent value falls back to the default: a settle of 0 is kept as 0.
    driver_.stepSeconds(settle.value_or(options_.settle));
    driver_.savePicture(picture);
}

}  // namespace support
