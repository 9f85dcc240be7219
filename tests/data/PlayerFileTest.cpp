/*
 * Tests how PlayerData reads, writes and rejects save files, using bytes spelled out by hand so
 * that the reader is compared with a separate statement of the layout, not with its own writer.
 * saveOfVersion builds a file for a given version, and a test passes its bytes straight to read or
 * puts them on disk with store and loads them from there. The two expect functions then compare
 * the fields, those of version 1 apart from those added later. Several tests overwrite bytes at
 * fixed offsets, so these depend on the order in which saveOfVersion writes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/GlobalFunction.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"
#include "platform/core/Clocks.h"
#include "platform/services/Device.h"
#include "support/Failures.h"
#include "support/TestFolder.h"

namespace GameWorld {
namespace {

using support::ExpectFailure;
using testing::ElementsAre;
using testing::Pair;

// Serves both as the save time in the file and as the wall clock, so no time lies between saving
// and loading.
constexpr int kNow = 1'715'774'400;

/// Spells a save file out by hand, and remembers where its counts are.
struct HandWritten {
    // Offset of the first byte of an entry count and its size in bytes, which the damage test uses
    // to overwrite it.
    struct Count {
        int offset, width;
    };

    // Writes each number with its lowest byte first and cuts it to the width: 300 in two bytes
    // becomes 0x2c, 0x01. A negative number comes out in two's complement, so -1 fills the width
    // with 0xff.
    HandWritten& put(int width, std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            for (int byte = 0; byte < width; ++byte) bytes.push_back(static_cast<uint8_t>(number >> (8 * byte)));
        }
        return *this;
    }
    HandWritten& u8(auto... numbers) { return put(1, {numbers...}); }
    HandWritten& i16(auto... numbers) { return put(2, {numbers...}); }
    HandWritten& i32(auto... numbers) { return put(4, {numbers...}); }
    HandWritten& count(int width, int entries) {
        // The offset is noted before the count is written. After the write it would point past it.
        counts.push_back({countOf(bytes), width});
        return put(width, {entries});
    }

    Bytes bytes;
    std::vector<Count> counts;
};

/// A file in which every field is set.
HandWritten saveOfVersion(int version, int saveCounter = 41, int furthestStage = 2012) {
    HandWritten f;
    // These fields take 2 + 4 + 4 + 1 + 6 × 4 = 35 bytes. The tests below count on that: the
    // language is at byte 10, the level at 11, the gold at 27. A field added or moved here shifts
    // those offsets.
    f.i16(version).i32(saveCounter, kNow).u8(1).i32(12, 34, 25, 1001, 70000, 450);
    // The higher id comes first on purpose: the items are expected in the order of the file, and
    // writing them back has to keep it.
    f.count(4, 2).i16(3002).i32(9).i16(3001).i32(100000);  // items
    // The same id twice, at levels 3 and 1: bag entries are separate pieces and must not be merged
    // by id.
    f.count(4, 2).i16(201, 3, 201, 1);                     // bag
    f.count(4, 1).u8(50).i16(101, 4);                      // worn
    // Counts can be nested: two chapters, the first with stars 3 and 2, the second with 1. Inner
    // counts are recorded for the damage test as well.
    f.count(1, 2).count(1, 2).u8(3, 2).count(1, 1).u8(1);  // stars
    f.i16(furthestStage);
    f.count(2, 1).i32(1002).count(1, 2).u8(5, 1);            // objectives
    f.count(2, 1).i16(1).count(2, 2).u8(2, 1);               // star boxes
    f.i32(1002).u8(1).i16(6).count(2, 1).i16(3001).i32(77);  // hang income
    f.count(2, 1).i16(1001).i16(2).count(2, 2).i16(1, 2);    // captures, skins
    f.count(2, 1).i16(3).u8(1).i32(1003);                    // plots
    // These belong to the plot just written, so they stand in the middle of the file, unlike the
    // other later fields, which are appended. A reader that skips this version check would misread
    // everything after it.
    if (version >= 6) f.i32(8, 2, 30, 1004, 1);
    f.count(2, 1).i16(7).u8(200);  // talents
    f.i32(1005).i16(4).u8(5, 2, 3, 1);
    // Three flat rows of group, key and number. Reading gathers them by group: group 1 gets 2 → 5
    // and 4 → 6, group 2 gets 1 → 7.
    f.count(1, 3).u8(1).i16(2, 5).u8(1).i16(4, 6).u8(2).i16(1, 7);                                 // exchanges
    // The second inner list is empty. It must still be kept, or the file written back would be
    // shorter.
    f.i32(1006, 1007).u8(9).count(1, 2).count(1, 1).i16(1, 300).count(1, 0).count(1, 1).u8(2, 3);  // shop
    f.count(2, 1).i32(10001).u8(2).count(2, 1).i32(10001, 1008);                                   // mail
    // The byte after the two ids tells whether an award list follows. The second mail has 0 there
    // and no count at all, which is read as no award rather than an empty one.
    f.count(2, 2).i32(4, 10001).u8(1).count(2, 1).i32(1, 500).i32(5, 10002).u8(0);
    f.u8(6).count(2, 1).i16(11, 320).count(2, 1).i16(2).count(2, 2).i16(1).u8(1).i16(2).u8(0);  // tasks
    f.u8(80).i32(640).count(1, 1).u8(3, 1);
    f.i32(10002).u8(1).count(1, 1).u8(9, 1).count(1, 1).i32(5006, 2).count(2, 1).i16(14);
    // A text is a one-byte length followed by its characters, so the length goes through count and
    // is damaged like any other count.
    f.u8(50, 1).i16(205).u8(4).count(2, 1).count(1, 3).u8('g', 'e', 'm');
    // Each version keeps what earlier ones wrote and adds its own block at the end, so the order
    // of these checks is the order in the file.
    if (version >= 2) f.u8(3);
    if (version >= 3) {
        f.i32(1009, 5, 1010, 1011, 1012).count(2, 1).i32(2).count(4, 1).i32(7, 3).count(2, 1).i32(1).u8(1);
        f.i32(2, 1500).u8(1).i16(45).i32(1013).i16(7, 8);
    }
    if (version >= 4) f.u8(1).count(4, 1).i32(1001).u8(1);
    if (version >= 5) f.u8(1, 0, 7, 1);
    // One entry holds at most 255, so 500 is split into 255 + 245 under the same id, and the
    // reader adds them up.
    if (version >= 6) f.count(2, 2).i16(100).u8(255).i16(100).u8(245).u8(1, 2).i32(1014);
    if (version >= 7) f.i32(6).u8(5);
    return f;
}

void expectFirstVersionFields(const PlayerData& p) {
    // The chapter shown is derived from the furthest stage: 2012 / 1000 is 2.
    EXPECT_THAT((std::vector{p.data_version, p.saveTime, p.language, p.level, p.exp, p.power, p.power_time, p.Money,
                             p.Diamonds, p.chapter, p.chapter_select}),
                ElementsAre(41, kNow, 1, 12, 34, 25, 1001, 70000, 450, 2012, 2));
    EXPECT_THAT(p.item, ElementsAre(Pair(3002, 9), Pair(3001, 100000)));
    EXPECT_EQ(std::tuple(p.equip.at(0)->id, p.equip.at(0)->Level, p.equip.at(0)->isBody), std::tuple(201, 3, false));
    const EquipData& worn = *p.BodyEquip.at(50);
    EXPECT_EQ(std::tuple(worn.id, worn.Level, worn.isBody), std::tuple(101, 4, true));
    EXPECT_THAT(p.chapterStar, ElementsAre(ElementsAre(3, 2), ElementsAre(1)));
    // The file lists only the ids 5 and 1. Being listed is what makes them true.
    EXPECT_THAT(p.chaptertask.at(1002)->tasks, ElementsAre(Pair(5, true), Pair(1, true)));
    EXPECT_THAT(p.ChapterStarAwd.at(1), ElementsAre(Pair(2, true), Pair(1, true)));
    EXPECT_EQ(p.place_gift_awd, (AwardRows{{3001, 77}}));
    EXPECT_TRUE(p.Arrest.at(1001) && p.milkSkin.at(2) && p.activeAwd.at(14) && p.guides.at(9) && p.dailyawd.at(3));
    EXPECT_THAT((std::vector<int>{p.place_gift, p.place_gift_num, p.milkUsing, p.Talent.at(7), p.adv_end, p.adv_num,
                                  p.adv_awdCount, p._buyPower1, p._buyPower2, p._shopBoxTime[0], p._shopBoxTime[1],
                                  p._shopBoxCount, p._shopTotal.at(0).at(1), p._shopMoneyAdv.at(2)}),
                ElementsAre(1002, 6, 2, 200, 1005, 4, 5, 2, 3, 1006, 1007, 9, 300, 3));
    EXPECT_THAT(p._exchange,
                ElementsAre(Pair(1, ElementsAre(Pair(2, 5), Pair(4, 6))), Pair(2, ElementsAre(Pair(1, 7)))));
    EXPECT_EQ(p._mailinfo.at(10001)->award, (AwardRows{{1, 500}}));
    EXPECT_FALSE(p._mailinfo.at(10002)->award);
    EXPECT_THAT(p.taskawd.at(2), ElementsAre(Pair(1, true), Pair(2, false)));
    EXPECT_THAT((std::vector<int>{p._mailState.at(10001), p._mailTime.at(10001), p._mailinfo.at(10002)->id,
                                  p._aliveLeftDay, p.tasks.at(11), p.dailyPoint, p.dailyPoint2, p.m_mailid,
                                  p.TaciPags.at(5006)->level, p._curWeapon, p.node_index, p._coll}),
                ElementsAre(2, 1008, 5, 6, 320, 80, 640, 10002, 2, 50, 205, 4));
    EXPECT_TRUE(p._equipLvCon && p.comguide && p.first_mine && p._buyFirst.at("gem"));
}

void expectLaterFields(const PlayerData& p, int version) {
    // For a file older than the version that added them, the fields are expected to be zero, as
    // many as were listed.
    const auto expectSince = [&](int since, std::vector<int> read, std::vector<int> written) {
        EXPECT_EQ(read, version >= since ? written : std::vector<int>(written.size())) << "added in " << since;
    };
    const FruitsData& plot = *p.fruitsData.at(3);
    // The plot's level is compared here and not with expectSince, because it falls back to 1, not
    // 0, in files before version 6.
    EXPECT_EQ(std::tuple(plot.light, plot.time, plot.lv), std::tuple(1, 1003, version >= 6 ? 8 : 1));
    expectSince(2, {p._curMaxWave}, {3});
    expectSince(3, {p.signinTime, p.signinDay, p._buyPowerTime, p._aliveTime, p.saveWeekTime},
                {1009, 5, 1010, 1011, 1012});
    expectSince(3, {valueOr(valueOr(p.directGiftDic, 2), 7), valueOr(p.firstAward, 1), p.boxAwdNum, p.rarAddProp},
                {3, 1, 2, 1500});
    expectSince(3, {p.isFirst, p._usePower, p.boxTime, p.totalDropNum, p.unTotalDropNUm}, {1, 45, 1013, 7, 8});
    expectSince(4, {p.blueGuide, valueOr(p.firstLevelAwd, 1001)}, {1, 1});
    expectSince(5, {p.fristRevival, p.fristShowBox, p._coll1, p.flyGuide}, {1, 0, 7, 1});
    expectSince(6, {plot.star, plot.starpor, plot.kiwitime, plot.kiwitype}, {2, 30, 1004, 1});
    expectSince(6, {valueOr(p.FruitAtts, 100), p.isChangeTheMagazine, p.roll_num, p.roll_time}, {500, 1, 2, 1014});
    expectSince(7, {p.chapterAwdIndex, p.Supply}, {6, 5});
}

class PlayerFile : public testing::Test {
protected:
    PlayerFile() {
        Files::setDataFolder(support::testDataFolder());
        clocks().setWallClock(kNow);
    }

    // Writes the bytes as they are, without the checksum that PlayerData adds when it saves.
    static void store(ByteSpan bytes) { support::writeFile(PlayerData::filePath(), textOf(bytes)); }
};

TEST_F(PlayerFile, ReadsEveryVersionAndIgnoresWhatFollows) {
    for (int version = 1; version <= PlayerData::version; ++version) {
        SCOPED_TRACE(version);
        PlayerData player;
        // The two extra numbers at the end are neither an error nor taken for a checksum.
        ASSERT_TRUE(player.read(saveOfVersion(version).i32(-1, -1).bytes, false));
        EXPECT_EQ(player.cur_version, version);
        expectFirstVersionFields(player);
        expectLaterFields(player, version);
    }
    // The files above hold a worn piece 101, but read with false does not enter it in the counts
    // of PlayerManager, which outlive a single record. Read with true, below, does.
    EXPECT_EQ(PlayerManager::getEquipBodyNum(101), 0);

    PlayerData beginner;
    // A furthest stage of 0 is replaced by 1000, which shows chapter 1.
    ASSERT_TRUE(beginner.read(saveOfVersion(1, 1, /*furthestStage=*/0).bytes, true));
    EXPECT_EQ(beginner.chapter, 1000);
    EXPECT_EQ(beginner.chapter_select, 1);
    EXPECT_EQ(PlayerManager::getEquipBodyNum(101), 1);
}

TEST_F(PlayerFile, WritesBackEveryFieldByteForByte) {
    store(saveOfVersion(PlayerData::version, 41).bytes);
    PlayerData player;
    player.read();
    ASSERT_TRUE(player.save());
    // The counter goes from 41 to 42 with the save and a checksum is added. Every other byte must
    // match, including the save time, since the clock is set to the time in the file.
    EXPECT_EQ(PlayerData::readByte(), PlayerData::withChecksum(saveOfVersion(PlayerData::version, 42).bytes));
}

TEST_F(PlayerFile, CutsWideNumbersToTheirField) {
    // This record was never read, so it is not marked as new and save writes its fields.
    PlayerData player;
    player.Talent[1] = 300;
    player.chapter = 33001;
    ASSERT_TRUE(player.save());

    PlayerData loaded;
    loaded.read();
    // The talent has one byte: 300 - 256 is 44. The stage has two signed bytes: 33001 - 65536 is
    // -32535, which comes back as it is, whereas a stored 0 would be replaced.
    EXPECT_EQ(loaded.Talent.at(1), 44);
    EXPECT_EQ(loaded.chapter, 33001 - 65536);
}

TEST_F(PlayerFile, SetsEveryDamagedFileAside) {
    const HandWritten whole = saveOfVersion(PlayerData::version);
    std::vector<Bytes> damaged = {Bytes(whole.bytes.size(), 0)};
    // Starts at 1 because an empty file is not damage: it is what a new record leaves before its
    // init. Every shorter copy lacks part of the last fields, so none may load.
    for (size_t length = 1; length < whole.bytes.size(); ++length) {
        damaged.emplace_back(whole.bytes.begin(), whole.bytes.begin() + length);
    }
    for (const auto& [offset, width] : whole.counts) {
        Bytes& bytes = damaged.emplace_back(whole.bytes);
        // Makes the count as large as a signed number allows: 32767 in two bytes, 2147483647 in
        // four. The 0x7f goes into the highest byte, which is the last, and keeps the count
        // positive. A one-byte count stays at 255.
        std::fill_n(bytes.begin() + offset, width, 0xff);
        if (width > 1) bytes[offset + width - 1] = 0x7f;
    }

    const ExpectFailure reported("damaged");
    for (const Bytes& bytes : damaged) {
        store(bytes);
        PlayerData player;
        player.read();
        // A refused file leaves a fresh record with none of the values read before the damage was
        // met, and its path is free again.
        ASSERT_TRUE(player._new) << testing::PrintToString(bytes);
        ASSERT_EQ(player.Money, 0);
        ASSERT_FALSE(Files::exists(PlayerData::filePath()));
    }
    // The worn piece stands early in the file, so many of the cut files still contain it whole. It
    // must not be counted when the rest fails.
    EXPECT_EQ(PlayerManager::getEquipBodyNum(101), 0);

    std::vector<Bytes> kept;
    for (const auto& file : std::filesystem::directory_iterator(Files::dataFolder()))
        kept.push_back(*Files::read(file, support::kAnySize));
    // The order of a directory listing is unspecified, so both lists are sorted. Comparing them
    // whole shows that each file was kept unchanged and none overwrote another.
    std::ranges::sort(kept);
    std::ranges::sort(damaged);
    EXPECT_TRUE(kept == damaged);
}

// A record damaged to name a language that the game lacks, 8 as the soak found it, would load no texts: it takes the
// device's. The language of a device that the list does not name stays. One that names a chapter past the last, 4 as
// the soak found it, would load a map that is not there: the last chapter's is shown, and the progress stays.
TEST_F(PlayerFile, ALanguageALevelOrAChapterThatTheGameLacksIsNotShown) {
    // After the version (2 bytes), the save counter (4) and the save time (4).
    constexpr int kLanguageByte = 10;
    constexpr int kEnglish = 0, kChinese = 1, kUnlisted = 2;
    // Differs from the stored English, so the last case shows that a valid choice is not replaced
    // by the device's language.
    device().language = DeviceLanguage::ChineseSimplified;
    for (const auto& [stored, read] :
         {std::pair{8, kChinese}, {255, kChinese}, {kUnlisted, kUnlisted}, {kEnglish, kEnglish}}) {
        Bytes bytes = saveOfVersion(PlayerData::version).bytes;
        bytes[kLanguageByte] = static_cast<uint8_t>(stored);
        PlayerData player;
        ASSERT_TRUE(player.read(bytes, false));
        EXPECT_EQ(player.language, read) << "stored " << stored;
    }

    // Level 0, as the soak found it, divided by what level 0 needs, which is nothing.
    constexpr int kLevelOffset = 11;
    for (const int stored : {0, -7}) {
        Bytes bytes = saveOfVersion(PlayerData::version).bytes;
        // Overwrites the four bytes of the level, lowest first. Anything below 1 is read as 1.
        for (int byte = 0; byte < 4; ++byte) bytes[kLevelOffset + byte] = static_cast<uint8_t>(stored >> (8 * byte));
        PlayerData player;
        ASSERT_TRUE(player.read(bytes, false));
        EXPECT_EQ(player.level, 1) << "stored " << stored;
    }

    constexpr int kLastChapter = 2;
    // 4012 and 30001 would show chapters 4 and 30. Both are past the last one.
    for (const int furthestStage : {4012, 30001}) {
        PlayerData player;
        ASSERT_TRUE(player.read(saveOfVersion(PlayerData::version, 1, furthestStage).bytes, false));
        EXPECT_EQ(std::pair(player.chapter, player.chapter_select), std::pair(furthestStage, kLastChapter));
    }
}

// Any one byte changed, or the file cut, is refused, unless all that it touched is the checksum's trailer: then the
// fields read as a record written before checksums. A record without one still reads.
TEST_F(PlayerFile, TheChecksumRefusesEveryChangedByte) {
    const Bytes fields = saveOfVersion(PlayerData::version).bytes;
    const Bytes whole = PlayerData::withChecksum(fields);
    const auto isTaken = [](const Bytes& bytes) { return PlayerData().read(bytes, false); };
    // The first four bytes of the trailer mark it as a checksum. If one of them changes, the
    // trailer is no longer recognised and counts as ignored bytes after the fields. A change in
    // the rest of the trailer is a mismatch and is refused.
    const auto isInTheMark = [&](size_t offset) { return offset >= fields.size() && offset < fields.size() + 4; };
    for (size_t offset = 0; offset < whole.size(); ++offset) {
        // The lowest bit, the highest bit and all bits. Since none of the masks is zero, the byte
        // always differs from the original.
        for (const uint8_t change : {0x01, 0x80, 0xff}) {
            Bytes bytes = whole;
            bytes[offset] ^= change;
            EXPECT_EQ(isTaken(bytes), isInTheMark(offset)) << "at " << offset;
        }
    }
    for (size_t length = 1; length < whole.size(); ++length) {
        // A cut inside the trailer leaves the fields whole, so the record is still taken. One byte
        // shorter than the fields and it is refused.
        EXPECT_EQ(isTaken(Bytes(whole.begin(), whole.begin() + length)), length >= fields.size()) << length;
    }
    EXPECT_TRUE(isTaken(whole));
    EXPECT_TRUE(isTaken(fields));
}

TEST_F(PlayerFile, NoPurseIsReadBelowEmpty) {
    HandWritten f = saveOfVersion(PlayerData::version);
    const auto putAt = [&](int offset, int number) {
        for (int byte = 0; byte < 4; ++byte) f.bytes[offset + byte] = static_cast<uint8_t>(number >> (8 * byte));
    };
    // The item amount is at 35 + 4 for the count + 2 for the id = 41. The level at 11 is left out
    // because its lowest value is 1, not 0.
    constexpr int kExperience = 15, kStamina = 19, kGold = 27, kGems = 31, kFirstItemCount = 41;
    for (const int offset : {kExperience, kStamina, kGold, kGems, kFirstItemCount}) putAt(offset, -1);
    PlayerData player;
    ASSERT_TRUE(player.read(f.bytes, false));
    // The item keeps its entry with an amount of 0: it is not removed.
    EXPECT_EQ(std::tuple(player.exp, player.power, player.Money, player.Diamonds, player.item.at(3002)),
              std::tuple(0, 0, 0, 0, 0));
}

TEST_F(PlayerFile, AFailedWriteLeavesTheOldFile) {
    // An older version without a checksum, so even a partly successful save would show as changed
    // bytes.
    const Bytes old = saveOfVersion(6).bytes;
    store(old);
    PlayerData player;
    player.read();

    // A directory already has the name of the temporary file, so that file cannot be opened, and
    // the save has to fail before it touches the real one.
    std::filesystem::create_directory(PlayerData::filePath().string() + ".tmp");
    const ExpectFailure reported("Could not write");
    EXPECT_FALSE(player.save());
    EXPECT_EQ(PlayerData::readByte(), old);
}

TEST_F(PlayerFile, ANewRecordIsNotSavedBeforeItsInit) {
    PlayerData player;
    // There is no file yet, so this marks the record as new.
    player.read();
    // Reports success although no fields are written: the file then exists, but readByte finds
    // nothing in it to load.
    EXPECT_TRUE(player.save());
    EXPECT_TRUE(player._new);
    EXPECT_TRUE(Files::exists(PlayerData::filePath()));
    EXPECT_FALSE(PlayerData::readByte());
}

}  // namespace
}  // namespace GameWorld
