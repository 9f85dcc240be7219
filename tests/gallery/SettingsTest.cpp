#include <gmock/gmock.h>

#include "support/Screens.h"
#include "support/game/CloudSave.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

class Settings : public testing::Test {
protected:
    void photograph(const std::string& panel, const std::string& picture) {
        game.stepSeconds(1);
        game.savePicture(picture);
        EXPECT_THAT(support::layoutFaults(panel), testing::IsEmpty());
    }

    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
};

TEST_F(Settings, TheSettingsAndTheLanguages) {
    support::waitForLobby(game);
    game.tap("DFightEnter", "n37");
    game.stepSeconds(0.5f);
    photograph("DSettingMainPanel", "settings");
    game.tap("DSettingMainPanel", "BtnLanguage");
    photograph("DLanguagePanel", "settings-language");
}

TEST_F(Settings, TheCloudChoice) {
    support::waitForLobby(game);
    support::openPanel(game, "DCloudDataPanel", support::cloudCopy());
    photograph("DCloudDataPanel", "cloud-choice");
    game.tap("DCloudDataPanel", "YesBtn");
    game.stepSeconds(0.1f);
    game.savePicture("cloud-taking");
}

}  // namespace
}  // namespace GameWorld
