// Saves that a failing disk or a stranger has made huge are set aside unread, and the game starts without them.
#include <gtest/gtest.h>

#include "meta/DataManager.h"
#include "support/Failures.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

namespace fs = std::filesystem;
using namespace support;

constexpr std::uintmax_t kHuge = std::uintmax_t{3} << 30;

/// A sparse file: it takes no room on the disk, but reading it whole would take 3 GiB.
void makeHuge(const fs::path& file) {
    writeFile(file, "x");
    fs::resize_file(file, kHuge);
}

bool isFirstScreenShown() {
    return PanelMgr::IsShow("DMainPanel") || PanelMgr::IsShow("DOpeningPanel");
}

TEST(HugeSaves, AHugePlayerRecordIsSetAsideAndANewPlayerBegins) {
    makeHuge(testDataFolder() / "PlayerData.data");
    const ExpectFailure refused("The player record is damaged");
    GameDriver game;
    EXPECT_TRUE(game.stepUntil(isFirstScreenShown, 20));
    EXPECT_EQ(fs::file_size(testDataFolder() / "PlayerData.data.damaged"), kHuge);
    EXPECT_LT(fs::file_size(PlayerData::filePath()), PlayerData::kFileLimit);
}

TEST(HugeSaves, AHugeResumeRecordIsSetAsideAndNoFightIsOffered) {
    inOwnProcess([] {
        const GameDriver game;
        DataManager::saveData(true);
    });
    const fs::path resume = testDataFolder() / "FightData.data";
    makeHuge(resume);
    const ExpectFailure refused("The resume record is too large");
    GameDriver game;
    EXPECT_FALSE(DataManager::fight);
    EXPECT_TRUE(game.stepUntil(isFirstScreenShown, 20));
    EXPECT_EQ(fs::file_size(resume.string() + ".damaged"), kHuge);
}

}  // namespace
}  // namespace GameWorld
