#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "platform/core/Files.h"
#include "support/Process.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

constexpr int kTopLevel = 99;

std::vector<std::string> panelsInTheTable() {
    support::Driver driver({.scene = support::kEmptyScene});
    std::vector<std::string> names;
    for (const auto& [name, row] : GlobalConfigManager::PanelCfg2()->cfg) {
        // A row may lock a tab whose screen is still to be written, at a level above the last one.
        if (!PanelMgr::GetPanel(name, true)) {
            const int lastLevel = GlobalConfigManager::FightCfg2()->player_exp2.size();
            EXPECT_TRUE(row.open.size() > 1 && row.open[1] > lastLevel) << name << " has no screen but is not locked";
            continue;
        }
        names.push_back(name);
    }
    return names;
}

void expectToOpen(const std::string& name) {
    support::GameDriver game({}, [](PlayerData& player) {
        player.comguide = true;
        player.level = kTopLevel;
    });
    // The unlock rules have their own test, and no one stage suits every screen.
    GlobalConfigManager::PanelCfg2()->cfg[name].open = {};
    support::openPanel(game, name, support::setUpPanel(game, name));
    game.stepSeconds(1);
    PanelMgr::hide(name);
    game.step();
    EXPECT_THAT(GlobalConfigManager::missingTextKeys(), testing::IsEmpty());
}

// A missing child throws and a missing picture is logged as a failure; either fails the panel's process.
TEST(EveryPanel, OpensWithItsRealPackage) {
    const Path list = support::testDataFolder() / "panels.txt";
    support::inOwnProcess([&] { support::writeFile(list, fmt::format("{}", fmt::join(panelsInTheTable(), " "))); });

    const std::string names = support::readFile(list);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : split(names, ' ')) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(support::testDataFolder());
        std::filesystem::create_directories(support::testDataFolder());
        support::inOwnProcess([&] { expectToOpen(name); });
    }
}

}  // namespace
}  // namespace GameWorld
