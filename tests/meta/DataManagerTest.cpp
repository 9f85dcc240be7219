/*
 * Checks how the game saves and loads its player and its interrupted fight, by changing the state,
 * stepping or restarting the game and then looking at the files or at what a new game starts with.
 * A restart is played by inOwnProcess(): the files in the data folder are all that passes from one
 * game to the next, so the order of the blocks in a test is part of its story. A forced save is on
 * disk at once, while others wait for a periodic tick, and tests step past it before they look.
 * The cases cover damaged files, a full disk, new days and weeks, fights and cloud copies.
 */
#include <cerrno>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "meta/PlaceManager.h"
#include "meta/RedManager.h"
#include "support/Failures.h"
#include "support/Process.h"
#include "support/Screens.h"
#include "support/game/GameDriver.h"
#include "ui/PanelMgr.h"

namespace GameWorld {
namespace {

using support::GameDriver;
using support::inOwnProcess;

// Seconds, enough for one periodic tick of the save hub to pass. Three of them make 15.3 s, in
// which the full disk test expects at least three attempts to write.
constexpr float kTick = 5.1f;
// Keys into directGiftDic: the entries under the first are cleared with a new day, those under the
// second only with a new week.
constexpr int kDailyGifts = 2;
constexpr int kWeeklyGifts = 3;

// Noon by default, so that the seconds a test steps through cannot reach midnight unless it picks
// a late hour or sets the clock.
support::DriverOptions on(int dayOfMay, int hour = 12) {
    return {.scene = support::kEmptyScene, .clock = {2024, 5, dayOfMay, hour, 0, 0}};
}

int goldOnDisk() {
    // Reads into a record of its own, so the answer comes from the file and not from the player in
    // memory. A save must exist when this is called.
    PlayerData saved;
    EXPECT_TRUE(saved.read(*PlayerData::readByte(), false));
    return saved.Money;
}

/// Every field differs from a new record's.
Ref<FightData> fightInProgress() {
    // A field left at its default would compare equal even if it were never saved. A new field
    // therefore needs a value here, a line in differences() and a higher count in
    // ResumesAnInterruptedFight.
    const Ref<FightData> fight = makeRef<FightData>();
    FightData& f = *fight;
    // A start accepts only a fight of the running version, which is why interruptAFight() can
    // spoil it by adding a suffix.
    f.version = GlobalFunction::getFightVersion();
    f.hp = 321;
    f.chapter = 2;
    f.chapter_level = 3;
    f.CurMaxWave = 4;
    f.CurPro = 55;
    f.CurRandGroupIndx = 6;
    f.exp = 77;
    f.level = 8;
    f._aliveCount = 9;
    f._aliveLeft = 10;
    f._hpCount = 11;
    f._shopCount = 13;
    f.Money = 140;
    f.Money2 = 150;
    f.TotalMoney = 1600;
    f.fightTime = 95.25f;
    f.talent = {{9, 2}, {4, 1}};
    f.TalentSelect = {{7, true}, {3, false}};
    f.TaskList[EChapterTaskType::Headshot] = {{1002, EChapterTaskType::Headshot, 5, 2.5f, true, 1, 7}};
    f.TaskList[EChapterTaskType::TimeRange] = {{1003, EChapterTaskType::TimeRange, 90, 12, false, 2, 0}};
    f.DairyMonster = {{1, 40}, {2, 0}};
    f._deploy = {0, 2, 3};
    f._isDetonate = true;
    f.TacticalEnterNum = {{5006, 3}};
    f.TacticalTempNum = {{5006, 1}, {5007, 2}};
    f.EquipTaci = {5006, -1, 5007};
    f.dropItem = {{1, 250}, {2101, 1}};
    f.DropProb = {{31, 1200}};
    f.TactProb = {{41, 800}};
    f.DropNum = 17;
    f.LevelDropNum = 18;
    f.MaxWaveDropNum = 19;
    f.LevelDropNum_Tact = 20;
    f.MaxWaveDropNum_Tact = 21;
    f.totalDropNum = 22;
    f.unTotalDropNUm = 23;
    f.LevelEquipDropNum = 24;
    f.MaxWaveEquipDropNum = 25;
    f.sendAwd = {{10, true}, {20, false}};
    f.curCD = 1.5f;
    f.kill = 12;
    return fight;
}

/// Names the fields of `read` that differ from `written`.
std::vector<std::string> differences(const FightData& read, const FightData& written) {
    std::vector<std::string> differ;
    // The field comes as a pointer to member, so one lambda serves fields of all types. They need
    // nothing but operator==.
    const auto compare = [&](const char* name, const auto& field) {
        if (!(read.*field == written.*field)) differ.emplace_back(name);
    };
// Makes the printed name and the member pointer from the same word, so the two cannot drift apart.
#define FIELD(name) compare(#name, &FightData::name)
    FIELD(version);
    FIELD(hp);
    FIELD(chapter);
    FIELD(chapter_level);
    FIELD(CurMaxWave);
    FIELD(CurPro);
    FIELD(CurRandGroupIndx);
    FIELD(exp);
    FIELD(level);
    FIELD(_aliveCount);
    FIELD(_aliveLeft);
    FIELD(_hpCount);
    FIELD(_shopCount);
    FIELD(Money);
    FIELD(Money2);
    FIELD(TotalMoney);
    FIELD(fightTime);
    FIELD(talent);
    FIELD(TalentSelect);
    FIELD(TaskList);
    FIELD(DairyMonster);
    FIELD(_deploy);
    FIELD(_isDetonate);
    FIELD(TacticalEnterNum);
    FIELD(TacticalTempNum);
    FIELD(EquipTaci);
    FIELD(dropItem);
    FIELD(DropProb);
    FIELD(TactProb);
    FIELD(DropNum);
    FIELD(LevelDropNum);
    FIELD(MaxWaveDropNum);
    FIELD(LevelDropNum_Tact);
    FIELD(MaxWaveDropNum_Tact);
    FIELD(totalDropNum);
    FIELD(unTotalDropNUm);
    FIELD(LevelEquipDropNum);
    FIELD(MaxWaveEquipDropNum);
    FIELD(sendAwd);
    FIELD(curCD);
    FIELD(kill);
#undef FIELD
    return differ;
}

/// Leaves a save with 77 gold and a highest max wave of 2, and an interrupted fight.
void interruptAFight(const std::string& version = "") {
    inOwnProcess([&] {
        GameDriver game(on(15));
        game.player().Money = 77;
        game.player()._curMaxWave = 2;
        DataManager::fight = fightInProgress();
        DataManager::fight->version += version;
        // The second argument asks for the write at once. Without it the write would wait for a
        // tick, and this process ends before one comes.
        DataManager::saveFightData(false, true);
        DataManager::saveData(true);
    });
}

// A damaged record falls back to the good one that the save before the last left beside it, and only then to a new
// player. Each damage is a real file, read by a new start of the game.
TEST(SaveHub, ADamagedRecordFallsBackToTheOneBeforeIt) {
    // The test itself reads and writes the files between the games, without a driver, so its own
    // process needs the folder set too.
    Files::setDataFolder(support::testDataFolder());
    inOwnProcess([] {
        GameDriver game(on(15));
        // The second save sets the first one aside, which leaves 200 gold in the last record and
        // 100 in the one before. Reading 100 later thus proves the fallback.
        for (const int gold : {100, 200}) {
            game.player().Money = gold;
            DataManager::saveData(true);
        }
    });
    const Bytes last = Files::read(PlayerData::filePath(), support::kAnySize).value();
    const Bytes before = Files::read(PlayerData::previousFilePath(), support::kAnySize).value();
    // Offset of a byte of the gold within the record. It moves if the fields written before the
    // gold change.
    constexpr int kGoldByte = 28;
    const std::pair<const char*, std::function<void(Bytes&)>> damages[] = {
        {"a byte of the gold", [](Bytes& bytes) { bytes[kGoldByte] ^= 0x80; }},
        {"the format version", [](Bytes& bytes) { bytes[0] = 3; }},
        {"the checksum", [](Bytes& bytes) { bytes.back() ^= 1; }},
        {"a byte more", [](Bytes& bytes) { bytes.insert(bytes.begin() + kGoldByte, 0); }},
        {"cut in half", [](Bytes& bytes) { bytes.resize(bytes.size() / 2); }},
        {"emptied", [](Bytes& bytes) { bytes.clear(); }},
    };
    for (const auto& [what, damage] : damages) {
        // Each round starts from the intact bytes and writes both files anew, because the game of
        // the round before has started on them and may have changed them.
        Bytes bytes = last;
        damage(bytes);
        ASSERT_TRUE(Files::write(PlayerData::filePath(), bytes));
        ASSERT_TRUE(Files::write(PlayerData::previousFilePath(), before));
        inOwnProcess([&] {
            // The report is allowed here but not demanded; what counts is the gold.
            const support::ExpectFailure reported("The player record is damaged", /*mayNotHappen=*/true);
            GameDriver game(on(15));
            EXPECT_EQ(game.player().Money, 100) << what;
        });
        // Clears away the copy named ".damaged", so that no round finds one from the round before.
        std::filesystem::remove(PlayerData::filePath().string() + ".damaged");
    }

    // Killed between setting the last record aside and putting the new one in its place.
    ASSERT_TRUE(Files::remove(PlayerData::filePath()));
    inOwnProcess([&] {
        GameDriver game(on(15));
        EXPECT_EQ(game.player().Money, 100);
    });

    // Now neither record can be read: one has a flipped bit and the other ends after 20 bytes,
    // before the gold. The report is demanded this time, and the game starts a new player with no
    // gold at level 1.
    Bytes damagedBefore = before;
    damagedBefore[kGoldByte] ^= 1;
    ASSERT_TRUE(Files::write(PlayerData::previousFilePath(), damagedBefore));
    ASSERT_TRUE(Files::write(PlayerData::filePath(), Bytes(last.begin(), last.begin() + 20)));
    inOwnProcess([&] {
        const support::ExpectFailure reported("damaged");
        GameDriver game(on(15));
        EXPECT_EQ(game.player().Money, 0);
        EXPECT_EQ(game.player().level, 1);
    });
}

/// The data folder on a filesystem of its own, 1 MiB large, that the test fills and empties.
class SmallDisk {
public:
    SmallDisk() : folder_(support::testDataFolder()) {
        // Mounting needs rights that a test run may not have, so a failure is only noted and the
        // test can skip itself.
        isMounted_ = mount("overripe-test", folder_.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk() {
        // A detached unmount succeeds even while files in the folder are still open.
        if (isMounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return isMounted_; }

    /// Writes a file until not one more byte fits.
    void fill() const {
        const int file = open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        const std::vector<char> block(1 << 16);
        // Writes blocks of 65536 bytes until one does not fit in full, then halves the size, down
        // to single bytes. Large blocks alone could leave room for a small save.
        for (size_t size = block.size(); size > 0; size /= 2) {
            while (write(file, block.data(), size) == ssize_t(size)) {
            }
        }
        // The last write tried a single byte and failed, so errno still holds its reason.
        EXPECT_EQ(errno, ENOSPC);
        close(file);
    }
    void empty() const { std::filesystem::remove(folder_ / "filler"); }

private:
    Path folder_;
    bool isMounted_ = false;
};

// A full disk keeps the last good record; the player is told in their language, once, and the game keeps trying
// until there is room again.
TEST(SaveHub, AFullDiskKeepsTheLastRecordAndTheGameKeepsTrying) {
    struct Case {
        int language;
        platform::PixelSize size;
        const char* picture;
    };
    // Both languages in both screen shapes, since the warning's length and the room for it differ
    // in each picture.
    for (const Case& each : {Case{0, {540, 960}, "save-failed-en"}, Case{1, {600, 1300}, "save-failed-zh-tall"},
                             Case{0, {600, 1300}, "save-failed-en-tall"}, Case{1, {540, 960}, "save-failed-zh"}}) {
        inOwnProcess([&] {
            // Declared before the game, so the folder is mounted before the game uses it and
            // unmounted only after the game is gone.
            const SmallDisk disk;
            if (!disk.isMounted()) GTEST_SKIP() << "this test mounts a filesystem, which takes a root user";
            GameDriver game({.clock = {2024, 5, 15, 12, 0, 0}, .size = each.size}, [&](PlayerData& player) {
                player.comguide = true;
                player.language = each.language;
            });
            game.player().Money = 100;
            DataManager::saveData(true);
            ASSERT_EQ(goldOnDisk(), 100);

            disk.fill();
            const support::ExpectFailure reported("Could not write");
            // Memory now holds 150 gold while the file must stay at 100, which shows that a failed
            // write does not touch the good record.
            PlayerManager::updateMoney(ItemId::Gold, 50);
            DataManager::saveData(true);
            EXPECT_EQ(goldOnDisk(), 100);
            const std::string warning = GlobalConfigManager::getContent("save_failed");
            ASSERT_FALSE(warning.empty());
            game.step(20);
            EXPECT_EQ(support::visibleTexts("DTipCenter"), std::vector{warning});
            game.savePicture(each.picture);

            game.stepSeconds(kTick * 3);
            EXPECT_EQ(goldOnDisk(), 100);
            EXPECT_GE(reported.count(), 3) << "a write in each tick";
            EXPECT_FALSE(PanelMgr::IsShow("DTipCenter")) << "the player is told once";

            disk.empty();
            // Nothing changes the player after the disk is emptied, so the 150 gold can only come
            // from the save that was still being retried.
            game.stepSeconds(kTick);
            EXPECT_EQ(goldOnDisk(), 150);
        });
    }
}

TEST(SaveHub, ThrottlesSavesAndDropsThoseOfAFight) {
    GameDriver game(on(15));
    // The first change, at 4 s, is written, and the second falls into the waiting time. At 6 s the
    // disk still holds 1, and at about 11 s it holds 2.
    game.stepSeconds(4);
    PlayerManager::updateMoney(ItemId::Gold, 1);
    PlayerManager::updateMoney(ItemId::Gold, 1);
    game.stepSeconds(2);
    EXPECT_EQ(goldOnDisk(), 1);
    game.stepSeconds(kTick);
    EXPECT_EQ(goldOnDisk(), 2);

    FightManager::isFighting = true;
    PlayerManager::updateMoney(ItemId::Gold, 1);
    // During a fight even a forced save is dropped, and it is not made up for later: a tick after
    // the fight the disk still holds 2, while memory has 3.
    DataManager::saveData(true);
    FightManager::isFighting = false;
    game.stepSeconds(kTick);
    EXPECT_EQ(goldOnDisk(), 2);
}

TEST(SaveHub, RollsOverExactlyOnceWhateverIsSavedInBetween) {
    // Leaves a mark on a daily counter and on a weekly one, then saves at once, so a later game
    // can tell which of them were reset.
    const auto spendTheDay = [](PlayerData& player) {
        player.Supply = 5;
        player.directGiftDic[kWeeklyGifts][1] = 1;
        DataManager::saveData(true);
    };
    inOwnProcess([&] { spendTheDay(GameDriver(on(19)).player()); });  // A Sunday.
    inOwnProcess([] {
        // This game saves on Monday without having rolled the day over. Its save must not make the
        // new day look as if it had been dealt with.
        const GameDriver closedBeforeTheFirstTick(on(20, 8));
        DataManager::saveData(true);
    });
    inOwnProcess([&] {
        GameDriver game(on(20, 9));
        // Loading alone resets nothing. The first tick does it, and as a new week has begun the
        // weekly gifts go too.
        EXPECT_EQ(game.player().Supply, 5);
        game.stepSeconds(kTick);
        EXPECT_EQ(game.player().Supply, 0);
        EXPECT_TRUE(game.player().directGiftDic[kWeeklyGifts].empty());
        spendTheDay(game.player());
    });

    GameDriver game(on(20, 23));
    game.stepSeconds(kTick);
    // First a later hour of the same day, then a clock set back to the week before: neither may
    // reset the counters again.
    game.setClock({2024, 5, 17, 12, 0, 0});
    game.stepSeconds(kTick);
    EXPECT_EQ(game.player().Supply, 5);
    EXPECT_EQ(game.player().directGiftDic[kWeeklyGifts].size(), 1u);
}

TEST(SaveHub, AFightPastMidnightRollsOverOnce) {
    GameDriver game(on(15, 23));
    game.player().Supply = 5;
    game.player().adv_num = 4;
    FightManager::isFighting = true;
    game.setClock({2024, 5, 16, 0, 0, 1});
    game.stepSeconds(kTick);
    EXPECT_EQ(game.player().Supply, 0);
    // The day rolls over during the fight, but this counter keeps its value, whereas the next
    // test, outside a fight, sees it reset.
    EXPECT_EQ(game.player().adv_num, 4);

    // A fresh value shows whether the reset repeats: two more ticks on the same day must leave it
    // at 1.
    game.player().Supply = 1;
    game.stepSeconds(2 * kTick);
    EXPECT_EQ(game.player().Supply, 1);
    FightManager::isFighting = false;
}

TEST(SaveHub, ANewDayResetsItsCountersButNotTheWeeks) {
    GameDriver game(on(15));
    PlayerData& p = game.player();
    p.boxAwdNum = p._buyPower1 = p._buyPower2 = p._aliveLeftDay = p.roll_num = p._usePower = p.adv_num = 5;
    p._shopMoneyAdv[1] = 1;
    p.directGiftDic[kDailyGifts][1] = 1;
    p.directGiftDic[kWeeklyGifts][1] = 1;
    game.setClock({2024, 5, 16, 0, 0, 1});
    game.stepSeconds(kTick);

    // The expected vector of size 7 is filled with zeros, one for each counter set to 5 above.
    EXPECT_EQ((std::vector<int>{p.boxAwdNum, p._buyPower1, p._buyPower2, p._aliveLeftDay, p.roll_num, p._usePower,
                                p.adv_num}),
              std::vector<int>(7));
    EXPECT_TRUE(p._shopMoneyAdv.empty() && p.directGiftDic[kDailyGifts].empty());
    EXPECT_EQ(p.directGiftDic[kWeeklyGifts].size(), 1u);
}

TEST(SaveHub, ADeferredFightWriteWaitsForATickThatRollsNoDayOver) {
    GameDriver game(on(15));
    DataManager::fight = fightInProgress();
    DataManager::saveFightData(false);
    // The jump past midnight makes the next tick a day's roll-over. That tick writes no fight, but
    // the request stays pending and the tick after it carries it out.
    game.setClock({2024, 5, 16, 0, 0, 1});
    game.stepSeconds(kTick);
    EXPECT_FALSE(Files::exists(DataManager::fightFilePath()));
    game.stepSeconds(kTick);
    EXPECT_TRUE(Files::exists(DataManager::fightFilePath()));
}

TEST(SaveHub, ResumesAnInterruptedFight) {
    interruptAFight();
    GameDriver game(on(15));
    const Ref<FightData> read = DataManager::fight, written = fightInProgress();
    ASSERT_TRUE(read);
    EXPECT_THAT(differences(*read, *written), testing::IsEmpty()) << "every field comes back from the disk";
    // 41 is the number of fields that differences() compares, so a new record differs from the
    // written one in each of them.
    EXPECT_THAT(differences(FightData(), *written), testing::SizeIs(41)) << "and none of them by chance";

    PlayerManager::showFightGoto();
    EXPECT_FALSE(Files::exists(DataManager::fightFilePath())) << "it is not offered before the opening guide is done";
}

TEST(SaveHub, DropsTheFightOfAnotherVersion) {
    interruptAFight("-older");
    GameDriver game(on(15));
    EXPECT_FALSE(DataManager::fight);
    // The save held 2. A fight of another version takes the highest wave down to 0, while a
    // damaged one, in the next test, leaves it.
    EXPECT_EQ(game.player()._curMaxWave, 0);
}

TEST(SaveHub, DropsADamagedFightAndKeepsThePlayer) {
    interruptAFight();
    const Path file = support::testDataFolder() / "FightData.data";
    const std::string whole = support::readFile(file);
    // Tries each length short of the whole, so wherever a write is cut off, the fight is refused
    // rather than half read.
    for (size_t length = 0; length < whole.size(); ++length) {
        ASSERT_FALSE(FightData::fromBytes(bytesOf(whole).first(length))) << length;
    }
    support::writeFile(file, whole.substr(0, whole.size() / 2));

    GameDriver game(on(15));
    EXPECT_FALSE(DataManager::fight);
    EXPECT_EQ(game.player().Money, 77);
    EXPECT_EQ(game.player()._curMaxWave, 2);
}

TEST(SaveHub, OnlyANewerCloudCopyWaitsForTheFightAndItReplacesAllCounts) {
    GameDriver game(on(15));
    // The score must be above 0 now, or the 0 expected after the replacement would prove nothing.
    ASSERT_GT(PlayerManager::GetScore(), 0);
    const Ref<PlayerData> copy = makeRef<PlayerData>();
    // Given the same version, the copy is ignored. One version higher, it is held in _tempPlayer
    // because a fight is on.
    copy->data_version = game.player().data_version;

    FightManager::isFighting = true;
    DataManager::readCloudDataSucc(copy);
    EXPECT_FALSE(DataManager::_tempPlayer);
    copy->data_version += 1;
    DataManager::readCloudDataSucc(copy);
    EXPECT_EQ(DataManager::_tempPlayer, copy);
    FightManager::isFighting = false;

    // These questions also settle the old answers, so the replacement has to refresh them: the
    // copy brings a gun, which lights the dot, and a plot at index 2.
    ASSERT_FALSE(RedManager::hasRed(RedManager::WearEquip));
    ASSERT_EQ(PlaceManager::fruits_maxIndex(), 0);
    copy->equip.push_back(makeRef<EquipData>(ItemId::StarterGun, false));
    copy->fruitsData[2] = makeRef<FruitsData>(1, 0, 1, 0, 0, 0, 0);
    DataManager::replacePlayer(copy);
    EXPECT_TRUE(RedManager::hasRed(RedManager::WearEquip));
    EXPECT_EQ(PlaceManager::fruits_maxIndex(), 2);
    EXPECT_EQ(PlayerManager::GetScore(), 0);
    EXPECT_EQ(PlayerManager::getEquipBodyNum(ItemId::StarterGun), 0);
}

}  // namespace
}  // namespace GameWorld
