#pragma once

#include "meta/DataManager.h"
#include "support/game/GameDriver.h"

namespace support {

/// The rules without start-up or screens, and with the components that videos and web requests need. Nothing calls the
/// services but the test.
class ServicesDriver : public GameDriver {
public:
    explicit ServicesDriver(DriverOptions options = {});
};

}  // namespace support
