/*
 * The player's chapter and the stored field decide which page the base panel shows. Rows whose
 * stage is reached are counted, and pageOf weighs that count against the parts already collected.
 */
#include "screens/progression/DCollectPanel1.h"

#include <algorithm>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "meta/DataManager.h"
#include "platform/ui/Ui.h"

namespace GameWorld::UI::Panel {

REGISTER_PANEL(DCollectPanel1);

uint8_t& DCollectPanel1::field() const {
    return DataManager::player->_coll1;
}

const IntRows& DCollectPanel1::rows() const {
    return GlobalConfigManager::FightCfg2()->chapter_coll1;
}

int DCollectPanel1::earned() const {
    const int reached = DataManager::player->chapter;
    return static_cast<int>(
        std::ranges::count_if(rows().rows(), [&](const IntList& row) { return row[1] <= reached; }));
}

int DCollectPanel1::pageOf(int collected, int earnedParts) const {
    if (collected == kParts) return kFinal;
    // With 2 collected and 3 earned a part waits. A field of kClaimed (10) fails both tests and
    // gives kNothing.
    if (collected <= kParts && collected < earnedParts) return kPart;
    return kNothing;
}

int DCollectPanel1::activated(int earnedParts) const {
    // A table of more than four rows must not carry the count past the final weapon.
    return std::min(earnedParts, kParts);
}

}  // namespace GameWorld::UI::Panel
