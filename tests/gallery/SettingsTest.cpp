/*
 * Opens the settings, the language list and the cloud-save choice from the lobby and photographs
 * them, with both tests sharing one fixture and waiting for the lobby before they touch a panel.
 */
#include <gmock/gmock.h>

#include "support/game/CloudSave.h"
#include "support/game/Gallery.h"
#include "support/game/Lobby.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

class Settings : public testing::Test {
protected:
    support::GameDriver game{{}, [](PlayerData& player) { player.comguide = true; }};
    support::Photographer camera{game};
};

TEST_F(Settings, TheSettingsAndTheLanguages) {
    support::waitForLobby(game);
    game.tap("DFightEnter", "n37");
    game.stepSeconds(0.5f);
    camera.photograph("settings", {"DSettingMainPanel"});
    game.tap("DSettingMainPanel", "BtnLanguage");
    camera.photograph("settings-language", {"DLanguagePanel"});
}

TEST_F(Settings, TheCloudChoice) {
    support::waitForLobby(game);
    support::openPanel(game, "DCloudDataPanel", support::cloudCopy());
    camera.photograph("cloud-choice", {"DCloudDataPanel"});
    game.tap("DCloudDataPanel", "YesBtn");
    // Kept to a tenth of a second, to picture the screen just after the choice is made.
    game.stepSeconds(0.1f);
    game.savePicture("cloud-taking");
}

}  // namespace
}  // namespace GameWorld
