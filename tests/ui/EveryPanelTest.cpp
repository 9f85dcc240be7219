#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

// A missing child throws and a missing picture is logged as a failure; either fails the panel's process.
TEST(EveryPanel, OpensWithItsRealPackage) {
    support::forEachPanel([](const std::string& name) {
        support::openForEveryone(name, [&](support::GameDriver& game) {
            PanelMgr::hide(name);
            game.step();
            EXPECT_THAT(GlobalConfigManager::missingTextKeys(), testing::IsEmpty());
        });
    });
}

}  // namespace
}  // namespace GameWorld
