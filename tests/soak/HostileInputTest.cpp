// Files that are huge, and a mail server that lies: the game must start, stay responsive and keep its player sound.
#include <gtest/gtest.h>

#include "data/player/PlayerManager.h"
#include "meta/DataManager.h"
#include "meta/MailManager.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Edition.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/host/DataFolder.h"
#include "platform/services/Analytics.h"
#include "platform/services/Cloud.h"
#include "services/CloudSaveManager.h"
#include "services/SaveLog.h"
#include "soak/Soak.h"
#include "support/Failures.h"
#include "support/HttpServer.h"
#include "support/Process.h"
#include "support/game/GameDriver.h"
#include "support/game/ServicesDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

namespace fs = std::filesystem;
using platform::Random;
using support::testDataFolder;

/// Far more than a start of the game takes.
constexpr unsigned kSecondsForOneStart = 300;
constexpr uint64_t kLargestSize = uint64_t{4} << 30;

int64_t hugeRounds() {
    return support::soakSetting("OVERRIPE_SOAK_HUGE", 1);
}

/// A sparse file of a seeded size past the limit: it takes no room on the disk, but reading it whole would.
uint64_t makeHuge(const fs::path& file, uint64_t limit, Random& chance) {
    const uint64_t size = limit + 1 + uint64_t(chance.below(0, 1 << 30)) * (kLargestSize - limit - 1) / (1 << 30);
    support::writeFile(file, "{\"");
    fs::resize_file(file, size);
    return size;
}

/// What becomes of a huge file of its kind.
enum class Fate { SetAside, MovedToOld, Dropped };

struct HugeKind {
    std::string name;
    fs::path (*file)();
    uint64_t limit;
    Fate fate;
    std::string refusal = {};  ///< the failure that it is logged with, if any
};

const support::DriverOptions kWithCloud{.settings = R"({"cloud": {"folder": "."}})"};

fs::path cachedCatalogFile() {
    platform::Files::setDataFolder(testDataFolder());
    return platform::Edition::installedIn(platform::assets().folder()).cachedCatalogFile();
}

const HugeKind kKinds[] = {
    {"PlayerRecord", [] { return testDataFolder() / "PlayerData.data"; }, PlayerData::kFileLimit, Fate::SetAside,
     "The player record is damaged"},
    {"ResumeRecord", [] { return testDataFolder() / "FightData.data"; }, FightData::kFileLimit, Fate::SetAside,
     "The resume record is too large"},
    {"Preferences", [] { return testDataFolder() / "preferences.json"; }, platform::Preferences::kFileLimit,
     Fate::SetAside, "preferences.json is damaged"},
    {"CloudSlot", [] { return testDataFolder() / "save2019.slot"; }, platform::Cloud::kSlotLimit, Fate::SetAside},
    {"LogFile", [] { return testDataFolder() / "log.txt"; }, SaveLog::kMaxFileBytes, Fate::MovedToOld},
    {"AnalyticsFile", [] { return testDataFolder() / "analytics" / "design.jsonl"; },
     platform::AnalyticsFile::kMaxBytes, Fate::MovedToOld},
    {"CachedCatalog", cachedCatalogFile, platform::Catalog::kFileLimit, Fate::Dropped},
};

class HugeFiles : public testing::TestWithParam<HugeKind> {};

// Each start is a new process, on a data folder that holds a player who was in a fight, and one huge file.
TEST_P(HugeFiles, AreSetAsideOrPassedOverAndTheGameStarts) {
    const fs::path saved = support::testFolder() / "saved";
    support::inOwnProcess([&] {
        support::GameDriver game(kWithCloud);
        DataManager::saveData(true);
        DataManager::fight = makeRef<FightData>();
        DataManager::saveFightData();
        fs::copy(testDataFolder(), saved, fs::copy_options::recursive);
    });
    const HugeKind& kind = GetParam();
    const uint64_t first = support::soakSeed();
    for (int64_t round = 0; round < hugeRounds() && !HasFailure(); ++round) {
        const std::string hint =
            support::repeatHint("*HugeFiles.*" + kind.name, first + round, " OVERRIPE_SOAK_HUGE=1");
        SCOPED_TRACE(hint);
        const support::HintOnDeath onDeath(hint, kSecondsForOneStart);
        Random chance(first + uint64_t(round));
        fs::remove_all(testDataFolder());
        fs::copy(saved, testDataFolder(), fs::copy_options::recursive);
        const fs::path file = kind.file();
        const uint64_t size = makeHuge(file, kind.limit, chance);

        support::inOwnProcess([&] {
            std::optional<support::ExpectFailure> refusal;
            if (!kind.refusal.empty()) refusal.emplace(kind.refusal);
            support::GameDriver game(kWithCloud);
            const auto isStarted = [] { return PanelMgr::IsShow("DMainPanel") || PanelMgr::IsShow("DOpeningPanel"); };
            EXPECT_TRUE(game.stepUntil(isStarted, 20));
            // As the main menu does, which a player still in the story has yet to see.
            CloudSaveManager::Init();
            game.stepSeconds(2);
        });
        switch (kind.fate) {
            case Fate::SetAside: EXPECT_EQ(fs::file_size(file.string() + ".damaged"), size); break;
            case Fate::MovedToOld: EXPECT_EQ(fs::file_size(file.string() + ".old"), size); break;
            case Fate::Dropped: EXPECT_FALSE(fs::exists(file)); break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HugeFiles, testing::ValuesIn(kKinds),
                         [](const auto& kind) { return kind.param.name; });

// Readers that the start does not reach on a good install: the settings refuse to start, and a bundle is refused.
TEST(HugeFiles, SettingsAndBundlesAreRefusedUnread) {
    Random chance(support::soakSeed());
    makeHuge(testDataFolder() / "settings.json", 1 << 20, chance);
    EXPECT_THROW(platform::loadSettings(testDataFolder()), std::runtime_error);
    const fs::path bundle = support::testFolder() / "huge.bundle";
    makeHuge(bundle, platform::Bundle::kFileLimit, chance);
    EXPECT_FALSE(platform::Bundle::open(bundle));
}

int64_t mails() {
    return support::soakSetting("OVERRIPE_SOAK_MAILS", 40);
}

/// Counts that readers and purses get wrong.
constexpr int64_t kAwkwardCounts[] = {0,          1,          9999,       10000, 10001,       65535,
                                      2147483647, 2147483648, 2000000000, -1,    -2147483648, 1000000};
/// Currencies, a stack, equipment and ids that are no item.
constexpr int kIds[] = {1, 2, 3, 4, 5, 99, 101, 1301, 3001, 0, -1, 32767, 65537};

std::string lyingAward(Random& chance) {
    std::string rows;
    for (int count = chance.between(1, 4); count > 0; --count) {
        if (!rows.empty()) rows += ", ";
        rows += fmt::format("[{}, {}]", kIds[chance.below(0, std::size(kIds))],
                            kAwkwardCounts[chance.below(0, std::size(kAwkwardCounts))]);
    }
    return "[" + rows + "]";
}

void fetchAllMail(support::Driver& game) {
    MailManager::requestMailList();
    game.step(5);
    for (const int key : std::vector(MailManager::mailkeys)) {
        MailManager::requestMailInfo(key);
        ASSERT_TRUE(game.stepUntil([] { return MailManager::requestid == MailManager::kNoRequest; }, 10));
    }
}

// One player gets every lie in turn, so that the bag and the purses fill up on the way.
TEST(LyingMail, NeitherFreezesNorOverfillsThePlayer) {
    support::HttpServer server;
    support::ServicesDriver game({.settings = R"({"mail": {"url": ")" + server.url("/mail") + R"("}})"});
    const PlayerData& player = game.player();
    const uint64_t first = support::soakSeed();
    for (int64_t index = 0; index < mails() && !testing::Test::HasFailure(); ++index) {
        const uint64_t seed = first + uint64_t(index);
        const std::string hint = support::repeatHint("LyingMail.*", seed, " OVERRIPE_SOAK_MAILS=1");
        SCOPED_TRACE(hint);
        const support::HintOnDeath onDeath(hint, kSecondsForOneStart);
        Random chance(seed);
        const int count = chance.between(1, 3);
        std::string list;
        for (int id = 1; id <= count; ++id) {
            list += std::string(list.empty() ? "" : ", ") + "{\"ace\": 1}";
            server.answer(
                fmt::format("/mail?func=getcontent&args={}", id),
                fmt::format(R"({{"args": {{"title": "Yours", "overt": 7, "award": {}}}}})", lyingAward(chance)));
        }
        // Each round's mails are new to the player.
        game.player()._mailState.clear();
        server.answer("/mail?func=getlist", "{\"args\": [" + list + "]}");
        fetchAllMail(game);
        MailManager::allReceive();
        game.step(2);

        EXPECT_LE(countOf(player.equip), PlayerManager::kBagRoom);
        EXPECT_GE(std::min({player.Money, player.Diamonds, player.power, player.exp}), 0);
        for (const auto& [id, held] : player.item) EXPECT_GE(held, 0) << "item " << id;
    }
}

}  // namespace
}  // namespace GameWorld
