#pragma once

#include <gtest/gtest.h>

#include "frame/app/App.h"
#include "monsters/MonsterObject.h"
#include "support/Driver.h"

namespace support {

/// A monster outside any fight, on a table row of its own that the test fills in.
class LooseMonster : public testing::Test {
protected:
    LooseMonster() {
        driver.stepUntil(GameWorld::App::IsInitialized);
        monster->MonsterCfg = &record;
    }

    Driver driver;
    GameWorld::MonsterCfg::C_m_cfg record;
    platform::Ref<GameWorld::MonsterObject> monster = platform::makeRef<GameWorld::MonsterObject>();
};

}  // namespace support
