/*
 * Checks the settings and language screens against the state they control: sound, quality,
 * sensitivity, language and the stored player. Each test starts its own GameDriver, opens a panel
 * through open, works the widgets by name, and reads the managers or the widgets back. Where a
 * restart matters, the first game runs in a process of its own and the second finds what it
 * stored.
 */
#include <gmock/gmock.h>

#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/LanguageList.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "frame/app/GameApp.h"
#include "frame/app/GameMode.h"
#include "frame/device/ResolutionManager.h"
#include "frame/sound/SoundManager.h"
#include "meta/DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Preferences.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/ChapterScreens.h"
#include "support/game/Panels.h"

namespace GameWorld {
namespace {

using support::GameDriver;

constexpr const char* kSettings = "DSettingMainPanel";
constexpr const char* kLanguages = "DLanguagePanel";

// Language 0 is English, the first entry of the language screen. Fixing it keeps the expected
// texts independent of the language that a new player would get.
void prepare(PlayerData& player) {
    player.comguide = true;
    player.language = 0;
}

/// Opens it and waits until it has popped in.
void open(GameDriver& game, const char* panel) {
    // A tap during the opening animation could miss its widget, hence the half second after the
    // panel is there.
    support::openPanel(game, panel);
    game.stepSeconds(0.5f);
}

bool isSelected(std::string_view path) {
    return support::childOf(kSettings, path).as<ui::Button>().isSelected();
}

// The first game changes everything and ends with its process. The second starts from storage
// alone, since no static of the first can reach it.
TEST(SettingsScreen, EverySettingSurvivesARestart) {
    support::inOwnProcess([] {
        GameDriver game({}, prepare);
        open(game, kSettings);
        for (const char* toggle : {"BtnMusic", "BtnShock", "BtnPush", "BtnFightHand", "BtnYaoGan"}) {
            game.tap(kSettings, toggle);
        }
        const Vec2 from = support::touchPointOf(support::childOf(kSettings, "n40"));
        // Far enough to push the slider to its end, which is why exactly 100 is expected after the
        // restart.
        game.drag(from, from + Vec2(400, 0));
        game.tap(kSettings, "BtnLanguage");
        game.stepSeconds(0.5f);
        // Comes last because the change of language closes the settings screen too.
        game.tap(kLanguages, "m_list/1");
        game.step(2);
        EXPECT_FALSE(PanelMgr::GetPanel(kSettings)) << "every panel goes with the old language";
    });

    // Doesn't use prepare, which would set the language back to 0 and so undo what the test is
    // about.
    GameDriver game({}, [](PlayerData& player) { player.comguide = true; });
    EXPECT_FALSE(audio().isMusicOn);
    EXPECT_FALSE(audio().isSoundOn);
    EXPECT_FALSE(FightManager::isShock());
    EXPECT_FALSE(GameApp::isNotifi());
    EXPECT_EQ(FightManager::FightState(), 1);
    EXPECT_EQ(FightManager::show_yaogan(), 1);
    EXPECT_EQ(PlayerManager::getTouchSensitivity(), 100);
    EXPECT_EQ(game.player().language, 1);

    open(game, kSettings);
    // Selected doesn't mean the same for all five: for music, shock and push it stands for off,
    // for the last two for the value 1.
    for (const char* toggle : {"BtnMusic", "BtnShock", "BtnPush", "BtnFightHand", "BtnYaoGan"}) {
        EXPECT_TRUE(isSelected(toggle)) << toggle;
    }
    EXPECT_EQ(support::childOf(kSettings, "BtnLanguage").text(), "简体中文");
}

TEST(SettingsScreen, OpeningAndClosingKeepsTheStoredSensitivity) {
    GameDriver game({}, prepare);
    auto& factors = GlobalConfigManager::FightCfg2()->touch.edit();
    struct Case {
        int stored, factor;
    };
    // 31 is no multiple of 7, nor 5 of 3, so a value rebuilt by whole division would come back
    // changed, 31 as 28. The factor 0 can't be divided by at all, and 48 with 12 is the even case.
    for (const Case& c : {Case{31, 7}, Case{31, 0}, Case{48, 12}, Case{5, 3}}) {
        factors = {0, c.factor, c.factor};
        // Despite the two names, this sets the same value that getTouchSensitivity reads.
        PlayerManager::setGunSensitivity(c.stored);
        open(game, kSettings);
        game.tap(kSettings, "m_close2");
        game.step();
        EXPECT_EQ(PlayerManager::getTouchSensitivity(), c.stored) << "factor " << c.factor;
    }
}

TEST(SettingsScreen, TheSoundSwitchTurnsMusicAndSoundOnTogether) {
    GameDriver game({}, prepare);
    // Only music is turned off, a mixed state that the one switch can't show. It reads as off, so
    // the next tap turns both on.
    SoundManager::setAudioState(SoundType::Music, false);
    open(game, kSettings);
    EXPECT_TRUE(isSelected("BtnMusic")) << "music alone off reads as off";

    // Stopped first, so that music playing after the tap proves that the switch started it.
    audio().music().stop();
    game.tap(kSettings, "BtnMusic");
    EXPECT_TRUE(audio().isMusicOn);
    EXPECT_TRUE(audio().isSoundOn);
    EXPECT_TRUE(audio().music().isPlaying()) << "the chapter's music starts again";
    game.tap(kSettings, "BtnMusic");
    EXPECT_FALSE(audio().isMusicOn);
    EXPECT_FALSE(audio().isSoundOn);
}

TEST(SettingsScreen, TheQualitySwitchAppliesAtTheClick) {
    GameDriver game({}, prepare);
    open(game, kSettings);
    // The quality at the start isn't assumed. Selected means low, and two taps must lead to the
    // other quality and back.
    const bool wasLow = isSelected("n37");
    game.tap(kSettings, "n37");
    EXPECT_EQ(FightManager::qua_type, wasLow ? Quality::High : Quality::Low);
    game.tap(kSettings, "n37");
    EXPECT_EQ(FightManager::qua_type, wasLow ? Quality::Low : Quality::High);
}

// The terms and the privacy notice open a text to read, whole on the screen, and the close brings the settings back.
TEST(SettingsScreen, TheTermsAndThePrivacyNoticeOpenTheirText) {
    GameDriver game({}, prepare);
    open(game, kSettings);
    for (const auto& [button, title, line] : {std::tuple{"BtnService", "Terms", "exist only in the game"},
                                              std::tuple{"BtnPrivacy", "Privacy", "saved on this device"}}) {
        SCOPED_TRACE(button);
        game.tap(kSettings, button);
        // The text is waited for before anything is read from it. The settings must be on show
        // again once it closes.
        ASSERT_TRUE(support::waitForPanel(game, "DReadingPanel"));
        game.stepSeconds(0.5f);
        EXPECT_EQ(support::childOf("DReadingPanel", "title").text(), title);
        EXPECT_THAT(support::childOf("DReadingPanel", "m_body").text(), testing::HasSubstr(line));
        EXPECT_THAT(support::layoutFaults("DReadingPanel"), testing::IsEmpty());
        game.savePicture(std::string("reading-") + button);
        game.tap("DReadingPanel", "m_close");
        game.stepSeconds(0.5f);
        EXPECT_FALSE(PanelMgr::IsShow("DReadingPanel"));
        EXPECT_TRUE(PanelMgr::IsShow(kSettings));
    }
}

TEST(SettingsScreen, AReleaseBuildHidesTheConsoleSwitch) {
    GameDriver game({}, prepare);
    open(game, kSettings);
    EXPECT_FALSE(support::childOf(kSettings, "n32").isVisible());
    // Tapping a hidden widget by its path throws, so the exception confirms that the switch is out
    // of reach.
    EXPECT_THROW(game.tap(kSettings, "n32"), std::exception);
}

TEST(SettingsScreen, ADebugBuildShowsTheConsoleSwitch) {
    // Set before the driver is built, so the game runs as a debug build from its start.
    GameModeManager::Instance().DEBUG = true;
    GameDriver game({}, prepare);
    open(game, kSettings);
    EXPECT_TRUE(support::childOf(kSettings, "n32").isVisible());
}

TEST(LanguageScreen, TheLanguageInUseChangesNothing) {
    GameDriver game({}, prepare);
    open(game, kLanguages);
    // Gives saves still due from the start time to be written, so that the version read next is
    // settled. The same wait after the tap would let a save caused by it show up.
    game.stepSeconds(6);
    const int saves = game.player().data_version;
    EXPECT_THAT(support::visibleTexts(support::childOf(kLanguages, "m_list")),
                testing::ElementsAre("English", "简体中文"));

    game.tap(kLanguages, "m_list/0");
    game.stepSeconds(6);
    EXPECT_EQ(game.player().data_version, saves);
    EXPECT_TRUE(PanelMgr::IsShow(kLanguages));

    // Row 0 of the table isn't listed, so a table cut down to one row leaves the screen without
    // any language.
    GlobalConfigManager::languageList()->list.edit().resize(1);
    open(game, kLanguages);
    EXPECT_EQ(support::childOf(kLanguages, "m_list").as<ui::List>().count(), 0);
}

}  // namespace
}  // namespace GameWorld
