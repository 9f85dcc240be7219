// Seeded damage to every file and reply that the game reads, through the game's own readers: each is read, or refused
// with an error of its own kind, and a refused record is kept aside.
#include <gtest/gtest.h>

#include "data/config/GlobalConfigManager.h"
#include "data/config/ShopCfg.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightData.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "meta/MailService.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Catalog.h"
#include "platform/assets/ContentUpdate.h"
#include "platform/assets/Edition.h"
#include "platform/assets/Seal.h"
#include "platform/core/Binary.h"
#include "platform/core/Preferences.h"
#include "platform/core/Random.h"
#include "platform/host/DataFolder.h"
#include "platform/host/Frame.h"
#include "platform/services/Digest.h"
#include "platform/services/Http.h"
#include "platform/services/Settings.h"
#include "soak/Soak.h"
#include "support/Failures.h"
#include "support/HttpServer.h"
#include "support/Process.h"
#include "support/game/Player.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

namespace fs = std::filesystem;
using platform::Random;

// How many seeds a test runs unless the environment sets another number. The hint for repeating a
// failure sets it to 1.
int64_t mutations() {
    return support::soakSetting("OVERRIPE_SOAK_MUTATIONS", 2000);
}

/// Values that readers get wrong: counts and sizes at their limits, and the signs.
constexpr uint32_t kAwkwardWords[] = {0,      1,      0x7f,       0x80,       0xff,      0x7fff,
                                      0x8000, 0xffff, 0x7fffffff, 0x80000000, 0xffffffff};
/// Pieces of JSON that are out of place, of the wrong kind or at a limit.
constexpr std::string_view kAwkwardTokens[] = {"-1",
                                               "0",
                                               "1e308",
                                               "-1e308",
                                               "2147483648",
                                               "-2147483649",
                                               "99999999999999999999",
                                               "18446744073709551615",
                                               "0.5",
                                               "\"\"",
                                               "\"x\"",
                                               "[]",
                                               "{}",
                                               "null",
                                               "true",
                                               "[[1,500]]",
                                               "[[-1,1]]",
                                               "[[5001,-5]]",
                                               ",",
                                               ":",
                                               "[",
                                               "]",
                                               "{",
                                               "}",
                                               "\"\\u0000\"",
                                               "\"\\ud800\"",
                                               "\xff",
                                               "\"a\":1",
                                               "{\"ace\":1}"};
// A reader that calls itself for each opening bracket runs out of stack at such a depth unless it
// keeps a limit.
constexpr int kDeepNesting = 100'000;
/// Far more than a start of the game and a few seconds of its fight take, the longest that one mutation runs.
constexpr unsigned kSecondsForOneMutation = 300;

/// One to four seeded edits of any kind to any place.
Bytes damaged(ByteSpan original, Random& chance) {
    // Works on a copy, as the same original serves every seed. The result need not differ from it:
    // an edit may, for one, write the value that was there already.
    Bytes bytes(original.begin(), original.end());
    // Gives an index of an existing byte. With an extra of 1 it can also give the end, where a
    // byte may be inserted but none can be read.
    const auto place = [&](size_t extra = 0) { return size_t(chance.below(0, int(bytes.size() + extra))); };
    for (int edits = chance.between(1, 4); edits > 0; --edits) {
        const size_t at = place();
        // Empty bytes have nothing to flip, cut or copy, so they can only grow. An earlier edit
        // may have emptied them, as the cut in case 4 does at place 0.
        switch (bytes.empty() ? 2 : chance.below(0, 7)) {
            case 0: bytes[at] ^= uint8_t(1 << chance.below(0, 8)); break;
            case 1: bytes[at] = uint8_t(chance.below(0, 256)); break;
            case 2:
                for (int count = chance.between(1, 8); count > 0; --count) {
                    // The place is drawn again for every byte, so the new bytes are scattered and
                    // do not form one block.
                    bytes.insert(bytes.begin() + place(1), uint8_t(chance.below(0, 256)));
                }
                break;
            case 3:
                // The end is clamped: in 12 bytes, a cut of 16 from place 10 removes only the last
                // two.
                bytes.erase(bytes.begin() + at, bytes.begin() + std::min(bytes.size(), at + chance.between(1, 16)));
                break;
            // Drops everything from this place on, like a file whose writing broke off.
            case 4: bytes.resize(at); break;
            case 5: {
                // Overwrites in place with the low byte first: 0x80000000 becomes 00 00 00 80.
                // Close to the end only the bytes that still fit are written, so the size never
                // changes.
                const uint32_t word = kAwkwardWords[chance.below(0, std::size(kAwkwardWords))];
                for (size_t byte = 0; byte < 4 && at + byte < bytes.size(); ++byte)
                    bytes[at + byte] = uint8_t(word >> (8 * byte));
                break;
            }
            default: {
                const size_t length = std::min(bytes.size() - at, size_t(chance.between(1, 64)));
                // The piece is copied out first, because a vector must not be given its own
                // elements as the range to insert.
                const Bytes copy(bytes.begin() + at, bytes.begin() + at + length);
                bytes.insert(bytes.begin() + place(1), copy.begin(), copy.end());
            }
        }
    }
    return bytes;
}

/// The same for a text, which also gets pieces of JSON and, now and then, a deep nest.
std::string damaged(std::string_view original, Random& chance) {
    // Six times out of ten the text is damaged as plain bytes and may stop being valid UTF-8. The
    // string is made while the damaged bytes still exist, as textOf only gives a view of them.
    if (chance.below(0, 100) < 60) return std::string(platform::textOf(damaged(platform::bytesOf(original), chance)));
    std::string text(original);
    const auto place = [&] { return size_t(chance.below(0, int(text.size() + 1))); };
    // One run of a single kind of bracket, never closed. No other edit follows it.
    if (chance.below(0, 100) < 2)
        return text.insert(place(), std::string(kDeepNesting, chance.below(0, 2) ? '[' : '{'));
    for (int edits = chance.between(1, 3); edits > 0; --edits) {
        // A token may land anywhere, even inside a string or a number, so the result is sometimes
        // still valid JSON and sometimes not.
        text.insert(place(), kAwkwardTokens[chance.below(0, std::size(kAwkwardTokens))]);
    }
    return text;
}

/// Damage behind an intact seal, so that it reaches the reader past the checksum; half the time the seal too.
Bytes damagedSealed(ByteSpan sealed, Random& chance) {
    if (chance.below(0, 2) == 0) return damaged(sealed, chance);
    // The signature is the first line including its newline, hence the one added. The original
    // must have such a line, or the count would run past its end.
    const size_t signatureEnd = std::ranges::find(sealed, uint8_t('\n')) - sealed.begin() + 1;
    const std::string_view signature = platform::textOf(sealed.first(signatureEnd));
    // The intact original is opened, only its content is damaged, and a new seal is put around it.
    // The reader's checksum then agrees, and its own checks have to find the damage.
    return platform::seal(signature, damaged(platform::unseal(signature, sealed).content, chance));
}

/// The same for a player record, whose checksum is made anew half the time.
Bytes damagedRecord(ByteSpan record, Random& chance) {
    if (chance.below(0, 2) == 0) return damaged(record, chance);
    // The checksum is the tail of the record: it is cut off before the damage and made again
    // afterwards, so a reader cannot refuse the record for its checksum.
    return PlayerData::withChecksum(damaged(record.first(record.size() - PlayerData::kChecksumSize), chance));
}

/// Runs `readOne(chance)` for each seed, `count` of them, and names the seed of a failure.
void forEachMutation(const std::string& test, const std::function<void(Random& chance)>& readOne,
                     int64_t count = mutations(), const std::string& countName = "OVERRIPE_SOAK_MUTATIONS") {
    // Each mutation has a seed and a generator of its own, so it does not depend on those before
    // it. With a first seed of 40, a failure at index 2 names seed 42, and a run of one mutation
    // from 42 does the same damage again.
    const uint64_t first = support::soakSeed();
    // Stops at the first failure, so the files and messages of that seed are the last ones. If the
    // test failed during its preparation, no mutation runs.
    for (int64_t index = 0; index < count && !testing::Test::HasFailure(); ++index) {
        const uint64_t seed = first + uint64_t(index);
        const std::string hint = support::repeatHint("DamagedInput." + test, seed, " " + countName + "=1");
        SCOPED_TRACE(hint);
        // A crash gives the test framework no chance to print its trace, so the hint and the time
        // limit also go to a guard that lives for this one mutation.
        const support::HintOnDeath onDeath(hint, kSecondsForOneMutation);
        Random chance(seed);
        try {
            readOne(chance);
        } catch (const std::exception& error) {
            // A reader's regular refusal has to be handled inside readOne. Whatever exception gets
            // as far as this counts as a failure.
            ADD_FAILURE() << "Not a refusal: " << error.what();
        }
    }
}

/// Damage that the reader takes.
Bytes takenDamage(ByteSpan original, Random& chance, bool (*isTaken)(ByteSpan),
                  Bytes (*damage)(ByteSpan, Random&) = damaged) {
    // Draws damage until the reader accepts it, always from the same generator, so a seed leads to
    // the same bytes after the same number of attempts. The reader must accept some damage, as
    // nothing else ends the loop. The check is a plain function pointer, so a lambda given for it
    // cannot capture anything.
    Bytes bytes;
    do {
        bytes = damage(original, chance);
    } while (!isTaken(bytes));
    return bytes;
}

/// A record that uses most of the format: stock, gear, stars, an orchard, mail with attachments, tasks and gifts.
void fillTheRecord(PlayerData& player) {
    player.Money = 12345;
    player.Diamonds = 678;
    // The amounts run from 1 to 7 and are never zero: item 1000 gets 7 and item 1001 gets 1.
    for (int16_t id = 1000; id < 1040; ++id) player.item[id] = id % 7 + 1;
    player.chapterStar = {{3, 3, 2, 1}, {1}};
    player.chapter = 2 * kStagesPerChapter + 1;
    player.chaptertask[1] = makeRef<TaskSave>();
    player.chaptertask[1]->tasks[2] = true;
    player.fruitsData[1] = makeRef<FruitsData>(1, 1000, 3, 2, 1, 500, 2);
    player.Talent[3] = 2;
    player._mailState[7] = 1;
    const Ref<Mail> mail = makeRef<Mail>();
    mail->id = 1;
    mail->gid = 7;
    mail->award = AwardRows{{1, 500}, {2, 5}};
    // The key is the mail's gid, 7, and not its id, and _mailState uses the same key.
    player._mailinfo[7] = mail;
    player.tasks[4] = 9;
    player.taskawd[1][2] = true;
    player.directGiftDic[2][3] = 4;
    player.FruitAtts[1] = 600;
    player._exchange[1][2] = 3;
}

TEST(DamagedInput, PlayerRecordsAreReadOrSetAsideWhole) {
    support::GameDriver game({.scene = support::kEmptyScene}, fillTheRecord);
    // The original is written by the game itself, so the damage starts from a record that is
    // complete and accepted.
    DataManager::saveData(true);
    const fs::path file = PlayerData::filePath();
    const Bytes original = platform::Files::read(file, support::kAnySize).value();
    // Without the record before it, a refused record gives a new player.
    fs::remove(PlayerData::previousFilePath());
    // The refusal is allowed but not required: in a short run, such as a repeat with one seed, the
    // reader may take every record.
    const support::ExpectFailure refusals("The player record is damaged", /*mayNotHappen=*/true);
    forEachMutation("PlayerRecordsAreReadOrSetAsideWhole", [&](Random& chance) {
        const Bytes bytes = damagedRecord(original, chance);
        // The record goes to its real place on disk, because read() without arguments looks for
        // the file itself.
        ASSERT_TRUE(platform::Files::write(file, bytes));
        const Ref<PlayerData> record = makeRef<PlayerData>();
        record->read();
        // After reading, a record that is still marked as new is how a refusal shows.
        if (!record->_new) {
            // Taken: the game's first look at it, the player's attributes, must stand too.
            DataManager::replacePlayer(record);
            PlayerManager::PlayerAtt();
            return;
        }
        // An empty file holds nothing worth keeping, so no copy is expected.
        if (bytes.empty()) return;
        // Refused: the file is kept, whole, for whoever can mend it.
        const fs::path aside = file.string() + ".damaged";
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(platform::Files::read(aside, support::kAnySize), bytes);
        // Removed so that the copy of this seed cannot pass for that of the next.
        fs::remove(aside);
    });
}

TEST(DamagedInput, ResumeRecordsAreReadOrRefused) {
    support::GameDriver game({.scene = support::kEmptyScene});
    FightData fight;
    fight.version = "1.0";
    fight.talent = {{1, 2}, {3, 1}};
    fight.TaskList[EChapterTaskType(1)] = {TaskData{}, TaskData{}};
    fight.dropItem = {{1000, 3}};
    // The field is optional, so it has to be created before it can be filled. Left empty, it would
    // keep its contents out of the damage.
    fight.sendAwd.emplace();
    (*fight.sendAwd)[5] = true;
    const Bytes original = fight.toBytes();
    // The result is not looked at, since a refusal is as good as a record here. The test fails on
    // an exception or a crash.
    forEachMutation("ResumeRecordsAreReadOrRefused",
                    [&](Random& chance) { FightData::fromBytes(damaged(original, chance)); });
}

/// Reads a content file, and each asset of a bundle, as the game does; only damage may be reported.
template <class Read>
void expectReadOrDamaged(const Read& read) {
    // Only DamagedData is swallowed. Any other exception goes on to forEachMutation, which reports
    // it together with the seed.
    try {
        read();
    } catch (const platform::DamagedData&) {
        // The reader's own refusal.
    }
}

TEST(DamagedInput, CatalogsAreReadOrRefused) {
    const Bytes original =
        platform::Files::read(platform::assets().folder() / platform::Catalog::kFileName, support::kAnySize).value();
    forEachMutation("CatalogsAreReadOrRefused", [&](Random& chance) {
        // The seal is broken about half the time. Otherwise it fits the damaged content, and
        // decode itself has to cope with impossible counts and sizes.
        expectReadOrDamaged([&] { platform::Catalog::decode(damagedSealed(original, chance)); });
    });
}

TEST(DamagedInput, BundlesAreReadOrRefused) {
    const Bytes original =
        platform::Files::read(platform::assets().folder() / "common.bundle", support::kAnySize).value();
    // The addresses come from the intact catalog, so the damaged bundle is asked for what it ought
    // to hold. The check that there are some keeps the test from passing without reading anything.
    std::vector<std::string> addresses;
    for (const auto& entry :
         platform::Catalog::decode(
             *platform::Files::read(platform::assets().folder() / platform::Catalog::kFileName, support::kAnySize))
             .bundles) {
        if (entry.name == "common") addresses = entry.addresses;
    }
    ASSERT_FALSE(addresses.empty());
    forEachMutation("BundlesAreReadOrRefused", [&](Random& chance) {
        const Ref<platform::Bundle> bundle = platform::Bundle::fromBytes(damagedSealed(original, chance));
        // A refused bundle comes back as null, not as an exception.
        if (!bundle) return;
        for (const std::string& address : addresses) {
            // Damage to the bundle's own list may have renamed or dropped an entry, so only the
            // addresses that it still knows are read. Each one is tried separately: one damaged
            // asset does not end the round.
            if (bundle->contains(address)) expectReadOrDamaged([&] { bundle->read(address); });
        }
    });
}

TEST(DamagedInput, MailRepliesAreReadOrRefused) {
    support::GameDriver game({.scene = support::kEmptyScene});
    constexpr std::string_view kList = R"({"func": "getlist", "args": [{"ace": 1}, {"ace": 2, "lv": 3}]})";
    constexpr std::string_view kContent =
        R"({"func": "getcontent", "args": {"title": "Hello", "cont": "Gold for you", "overt": 7,)"
        R"( "award": [[1, 500], [2, 5]]}})";
    forEachMutation("MailRepliesAreReadOrRefused", [&](Random& chance) {
        // Only has to return without an exception, whatever list it makes of the text.
        MailService::readList(damaged(kList, chance));
        const std::optional<MailContent> mail = MailService::readContent(damaged(kContent, chance));
        // Refused replies and mails without an award have no rows to check.
        if (!mail || !mail->award) return;
        // Only what can be paid is offered.
        for (const std::vector<int>& row : *mail->award) {
            // Has to be an ASSERT: with a shorter row the next two lines would read past its end.
            // A row such as [5001,-5] must not come through either, because its amount is below
            // zero.
            ASSERT_GE(row.size(), 2u);
            EXPECT_GT(row[0], 0);
            EXPECT_GE(row[1], 0);
        }
    });
}

TEST(DamagedInput, SettingsAreReadOrRefusedClearly) {
    constexpr std::string_view kSettings =
        R"({"telemetry": {"url": "http://127.0.0.1:1/app/", "secret": ["a", "b", "c"]}, "mail": {"url": "x"},)"
        R"( "cloud": {"folder": "/tmp"}, "quality": 2})";
    const fs::path folder = support::testDataFolder();
    forEachMutation("SettingsAreReadOrRefusedClearly", [&](Random& chance) {
        support::writeFile(folder / "settings.json", damaged(kSettings, chance));
        try {
            platform::loadSettings(folder);
        } catch (const std::runtime_error& error) {
            // A refusal must name the file, so that whoever edited the settings knows where to
            // look. An exception that is not a runtime_error is left to forEachMutation and fails
            // the test.
            EXPECT_NE(std::string(error.what()).find("settings.json"), std::string::npos) << error.what();
        }
    });
}

TEST(DamagedInput, PreferencesAreReadOrSetAsideWhole) {
    constexpr std::string_view kPreferences = R"({"music": 1, "sound": 0, "sensitivity": 0.75, "hand": 2})";
    platform::Files::setDataFolder(support::testDataFolder());
    const fs::path file = support::testDataFolder() / "preferences.json";
    const support::ExpectFailure refusals("preferences.json is damaged", /*mayNotHappen=*/true);
    forEachMutation("PreferencesAreReadOrSetAsideWhole", [&](Random& chance) {
        const std::string text = damaged(kPreferences, chance);
        support::writeFile(file, text);
        // A new object for each seed, so no values from the text before it are left.
        platform::Preferences preferences;
        // The value does not matter. The call makes sure that the file has been read by now,
        // whether that happens on creation or on first use.
        preferences.getFloat("sensitivity");
        const fs::path aside = file.string() + ".damaged";
        // No copy means that the text was accepted. If there is one, it must be the damaged text
        // to the last byte.
        if (!fs::exists(aside)) return;
        EXPECT_EQ(support::readFile(aside), text);
        fs::remove(aside);
    });
}

// Each of these mutations starts a game in a process of its own and plays on, which takes far
// longer than reading a few bytes: hence 3 and not 2000.
int64_t resumes() {
    return support::soakSetting("OVERRIPE_SOAK_RESUMES", 3);
}

// A damaged resume record that its reader takes is a fight that the lobby offers to take up: it must start, or be
// refused, and play on.
TEST(DamagedInput, TakenResumeRecordsStartTheirFight) {
    const fs::path saved = support::testFolder() / "FightData.data";
    // The fight is played in another process, so nothing of it stays in this one. Its record comes
    // back only as a file outside the data folder, which the mutations clear.
    support::inOwnProcess([&] {
        support::FightStart fight;
        ASSERT_TRUE(fight.enterStage(2, 2));
        // Waits for a monster, so that the record is of a fight under way and not of an empty
        // field.
        ASSERT_TRUE(fight.playUntil([] { return FightManager::CurMonsterNum() > 0; }, 60));
        // Going to the background makes the game write its fight record, which is then copied.
        fight.background();
        fs::copy_file(DataManager::fightFilePath(), saved);
    });
    const Bytes original = platform::Files::read(saved, support::kAnySize).value();
    const fs::path folder = support::testDataFolder();
    const fs::path player = support::testFolder() / "PlayerData.data";
    // The fight belongs to this player, so the intact player record is kept as well and put beside
    // each damaged fight record.
    fs::copy_file(folder / "PlayerData.data", player);
    forEachMutation(
        "TakenResumeRecordsStartTheirFight",
        [&](Random& chance) {
            // Records that the reader refuses are passed over, as ResumeRecordsAreReadOrRefused
            // covers them. This test is about what happens after a record is taken.
            const Bytes bytes =
                takenDamage(original, chance, [](ByteSpan bytes) { return bool(FightData::fromBytes(bytes)); });
            // The game of the seed before has left files of its own here. Each start must find
            // just the two records.
            fs::remove_all(folder);
            fs::create_directories(folder);
            fs::copy_file(player, folder / "PlayerData.data");
            ASSERT_TRUE(platform::Files::write(folder / "FightData.data", bytes));
            support::inOwnProcess([&] {
                // The game's seed is drawn from the mutation's generator, so repeating the
                // mutation repeats the course of the game too. It is never zero.
                support::FightStart fight(support::FightStart::Newcomer{},
                                          {.seed = uint64_t(chance.below(1, 1 << 30))});
                // The game may still drop the record while it starts. There is then no fight to
                // take up, and that counts as a refusal.
                if (!DataManager::fight) return;
                const FightData& record = *DataManager::fight;
                const std::string what = fmt::format("stage {}-{} at max wave {}, plan {}", record.chapter,
                                                     record.chapter_level, record.CurMaxWave, record.CurRandGroupIndx);
                ASSERT_TRUE(fight.resumeStage())
                    << "no fight came of the record of " << what << "; shown: " << support::Player::whatIsShown();
                // The condition is never true, so the fight plays for the full time given. The
                // result is ignored: the fight only has to survive until then.
                fight.playUntil([] { return false; }, 5);
            });
        },
        resumes(), "OVERRIPE_SOAK_RESUMES");
}

// Whoever passes this count to forEachMutation has to pass the same variable's name too, or the
// hint would limit the wrong count.
int64_t starts() {
    return support::soakSetting("OVERRIPE_SOAK_STARTS", 3);
}

// A damaged player record that its reader takes is the record that the game starts on: its first screen must come.
TEST(DamagedInput, TakenPlayerRecordsStartTheGame) {
    const fs::path saved = support::testFolder() / "PlayerData.data";
    // The full record is made and saved by a game in its own process, so this process keeps no
    // player from it.
    support::inOwnProcess([&] {
        support::FightStart game({}, fillTheRecord);
        DataManager::saveData(true);
        fs::copy_file(PlayerData::filePath(), saved);
    });
    const Bytes original = platform::Files::read(saved, support::kAnySize).value();
    const fs::path folder = support::testDataFolder();
    forEachMutation(
        "TakenPlayerRecordsStartTheGame",
        [&](Random& chance) {
            // Uses damagedRecord, which renews the checksum half the time: plain damage alone
            // would seldom get past it. Empty bytes are ruled out, as they are no damaged record.
            const Bytes bytes = takenDamage(
                original, chance, [](ByteSpan bytes) { return !bytes.empty() && PlayerData().read(bytes, false); },
                damagedRecord);
            fs::remove_all(folder);
            // The folder has just been removed, so this write has to create it again as well.
            ASSERT_TRUE(platform::Files::write(folder / "PlayerData.data", bytes));
            support::inOwnProcess([&] {
                support::FightStart game(support::FightStart::Newcomer{}, {.seed = uint64_t(chance.below(1, 1 << 30))});
                // A record that reads as a newcomer's starts with the story, or the first fight.
                const auto isStarted = [] {
                    return PanelMgr::IsShow("DMainPanel") || PanelMgr::IsShow("DOpeningPanel") ||
                           support::FightStart::isInPlay();
                };
                EXPECT_TRUE(game.stepUntil(isStarted, 20))
                    << "the game did not start; shown: " << support::Player::whatIsShown();
                // Two more seconds catch a failure that comes only once the first screen is
                // running.
                game.stepSeconds(2);
            });
        },
        starts(), "OVERRIPE_SOAK_STARTS");
}

int64_t updates() {
    return support::soakSetting("OVERRIPE_SOAK_UPDATES", 20);
}

/// A content server that lies, on our own content: its catalog adds a bundle of our tables, damaged, and then tells
/// one or two more lies about its bundles.
class LyingServer {
public:
    LyingServer() {
        const platform::Path folder = platform::assets().folder();
        // The intact catalog is kept as the starting point of every lie.
        ours_ = platform::Catalog::decode(
            platform::Files::read(folder / platform::Catalog::kFileName, support::kAnySize).value());
        for (const platform::Catalog::Entry& entry : ours_.bundles) {
            const Ref<platform::Bundle> bundle =
                platform::Bundle::open(folder / entry.fileName(), entry.offset, entry.options.crc);
            for (const std::string& address : entry.addresses) {
                // Keeps a copy of each table's text, because the bundle is let go at the end of
                // this round.
                if (address.starts_with("GameCfg/")) tables_[address] = bundle->read(address)->text();
            }
        }
        // The real files are served as well, so a request that no lie answers still gets honest
        // content.
        server_.serveFolder(folder);
    }

    std::string url() const { return server_.url(); }

    /// Publishes a new lie.
    void lie(Random& chance) {
        // Starts from the intact catalog every time, so the lies of one seed do not carry over to
        // the next.
        platform::Catalog catalog = ours_;
        std::map<std::string, std::string> texts;
        // One to three draws. If a table is drawn twice, the later text replaces the earlier, so
        // the bundle holds at least one table and at most three.
        for (int count = chance.between(1, 3); count > 0; --count) {
            auto table = tables_.begin();
            std::advance(table, chance.below(0, int(tables_.size())));
            texts[table->first] = damaged(table->second, chance);
        }
        // The entries point into the texts, which stay put from here on.
        platform::Bundle::Entries entries;
        for (const auto& [address, text] : texts) entries[address] = {.bytes = platform::bytesOf(text)};
        // The well-formed bundle is kept apart from the one to be served, so that damage always
        // starts from it.
        const Bytes sealed = platform::Bundle::encode(entries);
        Bytes bundle = sealed;
        // Checksum and size are taken from the bundle before the further lies, so a change to
        // either side leaves the two at odds. The hash stays empty for now, which means that it is
        // still to be worked out.
        platform::Catalog::Entry patch{.name = "lies",
                                       .provider = "SyncBundleProvider",
                                       .options = {"", platform::Bundle::fromBytes(bundle)->crc(), countOf(bundle)}};
        // The same addresses still stand under the original bundles, so the catalog now names each
        // of these tables twice.
        for (const auto& [address, entry] : entries) patch.addresses.push_back(address);

        // None, one or two further lies. With none, the catalog describes the bundle correctly and
        // only the tables inside are damaged.
        for (int lies = chance.below(0, 3); lies > 0; --lies) {
            switch (chance.below(0, 8)) {
                case 0: bundle = damagedSealed(sealed, chance); break;
                case 1:
                    patch.options.size = chance.below(0, 2) ? patch.options.size / 2 : patch.options.size * 4;
                    break;
                // Points into the middle of the bundle, which really begins at the first byte of
                // its file.
                case 2: patch.offset = uint32_t(chance.between(1, 300)); break;
                // Promises a table that the bundle does not hold.
                case 3: patch.addresses.push_back("GameCfg/Promised.json"); break;
                case 4: {
                    // The new bundle is not in the catalog yet, so it is always one of the
                    // original bundles that loses an address.
                    auto& theirs = catalog.bundles[chance.below(0, countOf(catalog.bundles))].addresses;
                    if (!theirs.empty()) theirs.erase(theirs.begin() + chance.below(0, countOf(theirs)));
                    break;
                }
                // Puts a label on an address that this catalog lists under no bundle.
                case 5: catalog.labels["shader"].push_back("Nowhere.shader"); break;
                case 6: patch.options.crc ^= 1; break;
                // Borrows the hash of another bundle. As the hash is then no longer empty, the
                // line after the loop leaves it alone.
                default: patch.options.hash = ours_.bundles.front().options.hash;
            }
        }
        // Comes after the lies, so the hash fits the bytes that are really served, damaged or not.
        // Size, checksum and content then have to give the lie away.
        if (patch.options.hash.empty()) patch.options.hash = platform::sha256Hex(platform::textOf(bundle));
        catalog.bundles.push_back(patch);
        published_ = catalog.encode();
        const std::string encoded(platform::textOf(published_));
        // This hash is true: the catalog arrives as it was published, and only what it says can be
        // wrong.
        server_.answer("/catalog.hash", platform::sha256Hex(encoded));
        server_.answer("/catalog.bin", encoded);
        server_.answer("/lies.bundle", std::string(platform::textOf(bundle)));
    }

    const Bytes& published() const { return published_; }

private:
    platform::Catalog ours_;
    std::map<std::string, std::string> tables_;
    Bytes published_;
    support::HttpServer server_;
};

void await(const platform::Request& request) {
    // Finished transfers are handed over and a frame is run in turns, as a frame may start the
    // next transfer. The number of frames is limited, so a request that never finishes fails the
    // check below and does not block the test.
    for (int frame = 0; frame < 600 && !request.isDone(); ++frame) {
        platform::HttpRequest::waitForAll(std::chrono::seconds(20));
        platform::HttpRequest::completeFinished();
        platform::runFrame(1.0f / 60, nullptr);
    }
    ASSERT_TRUE(request.isDone());
}

/// Whether the update was kept.
bool updateFrom() {
    const auto check = platform::checkForCatalogUpdates();
    await(*check);
    // An empty list means that there is nothing to fetch, and this counts as an update that was
    // not kept.
    if (check->changedCatalogs.empty()) return false;
    const auto download = platform::updateCatalogs(check->changedCatalogs);
    await(*download);
    return download->succeeded();
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code, a folder that does not exist gives an empty list and no exception. The
    // caller relies on this when it expects no files.
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

// An update from a lying server is kept whole, and the game then starts on it with every table that it reads at its
// start, or it is refused and leaves no file behind.
TEST(DamagedInput, LyingContentUpdatesAreKeptWholeOrLeaveNothing) {
    platform::Files::setDataFolder(support::testDataFolder());
    LyingServer server;
    platform::settings().parse(R"({"content": {"url": ")" + server.url() + "\"}}");
    // The bytes of the installed catalog, which every refused update must leave in use.
    const Bytes installed = platform::assets().installedEdition().catalogBytes;
    forEachMutation(
        "LyingContentUpdatesAreKeptWholeOrLeaveNothing",
        [&](Random& chance) {
            // Clears what an earlier seed may have kept and mounts again, so each seed starts from
            // the installed content.
            fs::remove_all(platform::Edition::cacheFolder());
            platform::assets().mount();
            server.lie(chance);
            const bool isKept = updateFrom();
            // Holds for both outcomes: neither a kept nor a refused update may leave files in the
            // staging folder.
            EXPECT_TRUE(filesIn(platform::Edition::stagingFolder()).empty());
            if (!isKept) {
                // After a refusal the content in use must be the installed one, byte for byte, and
                // the cache must not hold a single file.
                EXPECT_EQ(platform::assets().edition().catalogBytes, installed);
                EXPECT_TRUE(filesIn(platform::Edition::cacheFolder()).empty());
                return;
            }
            // An ASSERT, because starting a game on any other edition would say nothing about this
            // update.
            ASSERT_EQ(platform::assets().edition().catalogBytes, server.published());
            // The start is tried in its own process, so the tables and panels that it loads do not
            // reach the next seed. Mounting there again shows that the update is found from its
            // files alone.
            support::inOwnProcess([&] {
                platform::assets().mount();
                EXPECT_EQ(platform::assets().edition().catalogBytes, server.published()) << "a new start drops it";
                support::GameDriver game;
                const auto isStarted = [] {
                    return PanelMgr::IsShow("DMainPanel") || PanelMgr::IsShow("DOpeningPanel");
                };
                EXPECT_TRUE(game.stepUntil(isStarted, 20)) << "shown: " << support::Player::whatIsShown();
                // Asked for directly, whether or not the first screen has needed this table.
                EXPECT_TRUE(GlobalConfigManager::ShopCfg());
            });
        },
        updates(), "OVERRIPE_SOAK_UPDATES");
}

}  // namespace
}  // namespace GameWorld
