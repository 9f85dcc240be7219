/*
 * Tests the cloud save against a slot file in the test data folder, with child processes playing
 * the other machine. A child uploads or leaves records there, and then the test's own driver signs
 * in and meets them. A newer copy is held in DataManager::_tempPlayer during a fight or handed to
 * the choice screen, and uploads must leave the slot alone until that is settled. The driver has
 * to exist before signIn, and the fight flag has to be set before it.
 */
#include <gmock/gmock.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/PanelCfg.h"
#include "fight/run/FightManager.h"
#include "platform/core/Binary.h"
#include "services/CloudSaveManager.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"
#include "support/game/ServicesDriver.h"
#include "ui/BasePanel.h"

namespace GameWorld {
namespace {

using namespace support;

constexpr int kGoldInTheCloud = 4321;
// Requests to the cloud are answered over later frames, so signIn and upload step this many before
// anything is checked.
constexpr int kRoundTripFrames = 10;

const DriverOptions kWithCloud{.settings = R"({"cloud": {"folder": "."}})"};

Path slotFile() {
    return testDataFolder() / "save2019.slot";
}

// A missing slot reads as empty text, so callers can compare without a separate check.
std::string slotContent() {
    return Files::readText(slotFile(), support::kAnySize).value_or("");
}

bool slotHoldsTheSaveFile() {
    // The record lies behind a header, so it is searched for inside the slot. The local save file
    // must exist, as its content is dereferenced.
    return slotContent().find(*Files::readText(PlayerData::filePath(), support::kAnySize)) != std::string::npos;
}

void signIn(Driver& game) {
    CloudSaveManager::Init();
    game.step(kRoundTripFrames);
}

void upload(Driver& game) {
    CloudSaveManager::WriteData();
    game.step(kRoundTripFrames);
}

/// Leaves a much-saved record in the cloud and none on this machine, as before a reinstall.
void playElsewhere() {
    inOwnProcess([] {
        ServicesDriver game(kWithCloud);
        signIn(game);
        game.player().Money = kGoldInTheCloud;
        // The high save count makes this copy the newer one against a fresh record.
        game.player().data_version = 100;
        DataManager::saveData(true);
        upload(game);
        // The previous file has to go too, or a record would remain on this machine.
        Files::remove(PlayerData::filePath());
        Files::remove(PlayerData::previousFilePath());
    });
}

TEST(CloudSave, EveryUploadReplacesTheSlot) {
    ServicesDriver game(kWithCloud);
    signIn(game);
    upload(game);
    EXPECT_TRUE(slotHoldsTheSaveFile());

    game.background();
    game.foreground(20 * 60);
    game.player().Money = 99;
    DataManager::saveData(true);
    // The local save has moved on, so the slot is stale and the next check can pass only through a
    // new upload.
    EXPECT_FALSE(slotHoldsTheSaveFile());
    upload(game);
    EXPECT_TRUE(slotHoldsTheSaveFile());

    const Bytes slot = *Files::read(slotFile(), support::kAnySize);
    BinaryReader header(slot);
    // The 20 minutes in the background appear as 1200 seconds of played time and in the time of
    // the description.
    EXPECT_EQ(header.read<double>(), 20 * 60);
    EXPECT_EQ(header.readText(), "Saved game at 2024-05-15 12:20:00");
}

TEST(CloudSave, TheTickUploadsOnlyEveryFiveMinutes) {
    ServicesDriver game(kWithCloud);
    signIn(game);
    clocks().setTimeScale(20);
    // Saving first makes the slot stale, so a match means that the tick has uploaded. At time
    // scale 20, 250 game seconds need 12.5 seconds of stepping.
    const auto isUploadedWithin = [&](float gameSeconds) {
        DataManager::saveData(true);
        return game.stepUntil(slotHoldsTheSaveFile, gameSeconds / 20);
    };
    // The first wait ends at 250 seconds, short of 300. The second passes 300 and stops at the
    // upload, and 250 more stay short of the next one.
    EXPECT_FALSE(isUploadedWithin(250));
    EXPECT_TRUE(isUploadedWithin(200));
    EXPECT_FALSE(isUploadedWithin(250));
}

TEST(CloudSave, ANewerCopyHeldDuringAFightIsNotOverwritten) {
    playElsewhere();
    const std::string newer = slotContent();
    ServicesDriver game(kWithCloud);
    FightManager::isFighting = true;
    signIn(game);
    ASSERT_TRUE(DataManager::_tempPlayer);
    EXPECT_EQ(DataManager::_tempPlayer->Money, kGoldInTheCloud);
    upload(game);
    EXPECT_EQ(slotContent(), newer);

    // Dropping the held copy settles the choice, and the next upload may replace the slot.
    DataManager::_tempPlayer = nullptr;
    upload(game);
    EXPECT_TRUE(slotHoldsTheSaveFile());
}

/// Takes the choice screen's name, and needs no package.
struct EmptyChoiceScreen : BasePanel {
    EmptyChoiceScreen() : BasePanel("DCloudDataPanel") {}
    void OnInit() override {}
};

TEST(CloudSave, ANewerCopyOnTheChoiceScreenIsNotOverwritten) {
    playElsewhere();
    const std::string newer = slotContent();
    // The screen needs both a registered class and a config row to be shown, and both must be
    // there before signIn.
    PanelMgr::registerClass("DCloudDataPanel", []() -> BasePanel& { return ui::make<EmptyChoiceScreen>(); });
    ServicesDriver game(kWithCloud);
    GlobalConfigManager::PanelCfg2()->cfg.edit().try_emplace("DCloudDataPanel");
    signIn(game);
    const Handle<BasePanel> screen = PanelMgr::GetPanel("DCloudDataPanel");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->_params.ref<PlayerData>()->Money, kGoldInTheCloud);
    upload(game);
    EXPECT_EQ(slotContent(), newer);

    // Closing the screen ends the hold on uploads, as dropping _tempPlayer does during a fight.
    screen->hide();
    upload(game);
    EXPECT_TRUE(slotHoldsTheSaveFile());
}

TEST(CloudSave, AnUnreadableSlotIsReadAgainInsteadOfOverwritten) {
    playElsewhere();
    const std::string whole = slotContent();
    const std::string half = whole.substr(0, whole.size() / 2);
    ASSERT_TRUE(Files::writeText(slotFile(), half));
    ServicesDriver game(kWithCloud);
    FightManager::isFighting = true;
    signIn(game);
    upload(game);
    EXPECT_FALSE(DataManager::_tempPlayer);
    EXPECT_EQ(slotContent(), half);

    ASSERT_TRUE(Files::writeText(slotFile(), whole));
    // This upload reads the slot again first, finds the newer copy now that it is whole, and holds
    // it instead of writing.
    upload(game);
    EXPECT_TRUE(DataManager::_tempPlayer);
    EXPECT_EQ(slotContent(), whole);
}

TEST(CloudSave, ADamagedRecordInAWholeSlotIsRefused) {
    inOwnProcess([] {
        ServicesDriver game(kWithCloud);
        signIn(game);
        game.player().data_version = 100;
        DataManager::saveData(true);
        // Cutting 20 bytes between saving and uploading puts a broken record into an otherwise
        // complete slot. Unlike half a slot, it does not block the later upload.
        std::filesystem::resize_file(PlayerData::filePath(), PlayerData::readByte()->size() - 20);
        upload(game);
        Files::remove(PlayerData::filePath());
        Files::remove(PlayerData::previousFilePath());
    });
    ASSERT_NE(slotContent(), "");
    ServicesDriver game(kWithCloud);
    FightManager::isFighting = true;
    signIn(game);
    EXPECT_FALSE(DataManager::_tempPlayer);
    upload(game);
    EXPECT_TRUE(slotHoldsTheSaveFile());
}

TEST(CloudSave, AHugeSlotIsSetAsideUnreadAndReplaced) {
    // This is 3 GiB, beyond a signed 32-bit size. The shift is done in uintmax_t because it would
    // overflow an int.
    constexpr std::uintmax_t kHuge = std::uintmax_t{3} << 30;
    writeFile(slotFile(), "x");
    std::filesystem::resize_file(slotFile(), kHuge);
    ServicesDriver game(kWithCloud);
    signIn(game);
    EXPECT_EQ(std::filesystem::file_size(slotFile().string() + ".damaged"), kHuge);
    upload(game);
    EXPECT_TRUE(slotHoldsTheSaveFile());
}

/// The save file of another machine, saved about `saves` times, with this much gold.
Bytes recordElsewhere(int saves, int gold) {
    // The bytes come back through a file, since memory changed in the child process is not seen
    // here.
    const Path kept = testFolder() / "record";
    inOwnProcess([&] {
        GameDriver game({.scene = kEmptyScene});
        game.player().data_version = saves;
        game.player().Money = gold;
        DataManager::saveData(true);
        std::filesystem::rename(PlayerData::filePath(), kept);
    });
    return Files::read(kept, kAnySize).value();
}

/// Slot files as another machine's sync tool leaves them, each with its content and played time.
void leaveSlots(const std::vector<std::tuple<std::string, Bytes, double>>& slots) {
    inOwnProcess([&] {
        Driver driver({.scene = kEmptyScene, .settings = kWithCloud.settings});
        cloud().signIn({});
        driver.step();
        for (const auto& [name, bytes, playedSeconds] : slots) {
            std::optional<CloudSlot> opened;
            // Returning no progress leaves the copies unranked while they are being written.
            const auto noProgress = [](const Bytes&) { return std::optional<int64_t>(); };
            cloud().open("elsewhere", noProgress,
                         {forever, [&](CloudStatus, const CloudSlot& slot) { opened = slot; }});
            driver.step(kRoundTripFrames);
            // value() throws if the open has not been answered within the frames above.
            cloud().commit(opened.value(), {playedSeconds, "Saved elsewhere"}, bytes, {});
            driver.step();
            // Renaming frees the name, so the next round opens a new slot instead of this one.
            std::filesystem::rename(testDataFolder() / "elsewhere.slot", testDataFolder() / (name + ".slot"));
        }
    });
}

TEST(CloudSave, OfConflictingCopiesOnlyThoseThatLoadCompeteAndTheMostSavedWins) {
    const Bytes most = recordElsewhere(300, 3000);
    const Bytes fewer = recordElsewhere(200, 2000);
    Bytes damaged = recordElsewhere(900, 9000);
    damaged.resize(damaged.size() - 20);
    // The damaged copy has the most saves, 900, and the longest played time, yet drops out because
    // it does not load. Of the other two, 300 saves beat 200, although the 200 are under the
    // regular name.
    leaveSlots({{"save2019", fewer, 5}, {"save2019 (conflict 1)", damaged, 1e6}, {"save2019 (conflict 2)", most, 10}});

    ServicesDriver game(kWithCloud);
    FightManager::isFighting = true;
    signIn(game);
    ASSERT_TRUE(DataManager::_tempPlayer);
    EXPECT_EQ(DataManager::_tempPlayer->Money, 3000);
}

TEST(CloudSave, SignInWaitsOnceForAMissingService) {
    ServicesDriver game({.settings = R"({"cloud": {"folder": "drive"}})"});
    signIn(game);
    // The folder appears only after the first sign-in has failed. Signing in again does not cut
    // the wait short: after 9 more seconds it is still on, after 10 it is over.
    std::filesystem::create_directory(testDataFolder() / "drive");
    signIn(game);
    game.stepSeconds(9);
    EXPECT_FALSE(cloud().isSignedIn());
    game.stepSeconds(1);
    EXPECT_TRUE(cloud().isSignedIn());
}

}  // namespace
}  // namespace GameWorld
