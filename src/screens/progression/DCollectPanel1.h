#pragma once

#include "screens/progression/DCollectPanel.h"

namespace GameWorld::UI::Panel {

/// The second weapon collection: each row of its table names the stage that earns a part.
class DCollectPanel1 : public DCollectPanel {
public:
    static constexpr const char* NAME = "DCollectPanel1";
    DCollectPanel1() : DCollectPanel(NAME) {}

protected:
    uint8_t& field() const override;
    const IntRows& rows() const override;
    int earned() const override;
    int pageOf(int collected, int earnedParts) const override;
    int activated(int earnedParts) const override;
    int updateNotification() const override { return ID_UpdateGunColl1; }
    void logShown(int /*collected*/) const override {}
    void logTaken(int /*collected*/) const override {}
    void logHidden(int /*collected*/) const override {}
};

}  // namespace GameWorld::UI::Panel
