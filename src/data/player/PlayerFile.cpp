// "PlayerData.data". Each format version only adds to the one before, and a reader ignores what follows its last field.
//
// So the checksum is a trailer after the last field, which older readers pass over: a mark and the CRC-32 of all the
// bytes before it. A record that does not end in the mark, as every record written before it does not, is read as it
// stands; one that does is read only if its checksum holds.

#include <zlib.h>

#include "data/GlobalFunction.h"
#include "data/player/Archive.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerManager.h"

namespace GameWorld::GameScripts::Manager {
namespace {

// Plots are the one entry that a later version widens in the middle of the file. A plot takes 5
// bytes before version 6 (1 + 4) and 25 from version 6 on, so the version has to be known before
// the plots are reached.
constexpr int kPlotLevelsSince = 6;
constexpr int kLargestByte = 255;

/// The order and the widths of the file, for reading and writing alike.
class Layout {
public:
    // Both are held by reference and must outlive the Layout.
    Layout(Archive& file, PlayerData& record) : file_(file), record_(record) {}

    // The order of these calls is the file format, shared by reading and writing, so a swapped or
    // dropped call makes existing files unreadable. When reading, version_ is the file's own: a
    // version 4 file ends with moveVersion4, and the fields of versions 5 to 7 keep what a fresh
    // PlayerData holds. New fields go at the end, under a version check of their own.
    void moveAll() {
        moveHead();
        moveBelongings();
        moveCampaign();
        moveBusiness();
        movePurchases();
        moveMail();
        moveTasks();
        moveRestOfVersion1();
        if (version_ >= 2) file_.number<uint8_t>(record_._curMaxWave);
        if (version_ >= 3) moveVersion3();
        if (version_ >= 4) moveVersion4();
        if (version_ >= 5) moveVersion5();
        if (version_ >= 6) moveVersion6();
        if (version_ >= 7) moveVersion7();
    }

private:
    void moveHead() {
        // Writing puts out PlayerData::version. Reading replaces it with the file's number, on
        // which every later version check depends, so this comes first.
        file_.number<int16_t>(version_);
        // Zero and negative numbers are refused. A number above 7 passes, and the fields it adds
        // are left unread.
        if (version_ < 1) throw DamagedData("there is no such format version");
        if (file_.isReading()) record_.cur_version = version_;

        file_.number<int32_t>(record_.data_version);
        file_.number<int32_t>(record_.saveTime);
        file_.number<uint8_t>(record_.language);
        file_.number<int32_t>(record_.level);
        file_.number<int32_t>(record_.exp);
        file_.number<int32_t>(record_.power);
        file_.number<int32_t>(record_.power_time);
    }

    void moveBelongings() {
        file_.number<int32_t>(record_.Money);
        file_.number<int32_t>(record_.Diamonds);
        file_.numberMap<int32_t, int16_t, int32_t>(record_.item);
        file_.list<int32_t>(record_.equip, [&](Ref<EquipData>& piece) { movePiece(piece, false); });
        file_.map<int32_t, uint8_t>(record_.BodyEquip, [&](Ref<EquipData>& piece) { movePiece(piece, true); });
    }

    void movePiece(Ref<EquipData>& piece, bool isWorn) {
        // The piece must exist before its fields can be read into it. Whether it is worn is not in
        // the file but follows from the container: false for the bag, true for BodyEquip.
        if (file_.isReading()) piece = makeRef<EquipData>(0, isWorn);
        file_.number<int16_t>(piece->id);
        file_.number<int16_t>(piece->Level);
    }

    void moveCampaign() {
        file_.list<uint8_t>(record_.chapterStar, [&](std::vector<int>& stages) {
            file_.list<uint8_t>(stages, [&](int& stars) { file_.number<uint8_t>(stars); });
        });
        file_.number<int16_t>(record_.chapter);
        // chapter_select is not stored but worked out from chapter. A stored chapter of 0 first
        // becomes kStagesPerChapter, so the division gives 1 for it and not 0.
        if (file_.isReading()) {
            if (record_.chapter == 0) record_.chapter = kStagesPerChapter;
            record_.chapter_select = record_.chapter / kStagesPerChapter;
        }
        file_.map<int16_t, int32_t>(record_.chaptertask, [&](Ref<TaskSave>& objectives) {
            if (file_.isReading()) objectives = makeRef<TaskSave>();
            file_.set<uint8_t, uint8_t>(objectives->tasks);
        });
        file_.map<int16_t, int16_t>(record_.ChapterStarAwd, [&](auto& boxes) { file_.set<int16_t, uint8_t>(boxes); });
    }

    void moveBusiness() {
        file_.number<int32_t>(record_.place_gift);
        // The number and the rows are in the file only when there is an award, so without one
        // place_gift_num is not kept.
        if (file_.isPresent(record_.place_gift_awd)) {
            file_.number<int16_t>(record_.place_gift_num);
            moveAwards<int16_t>(*record_.place_gift_awd);
        }
        file_.set<int16_t, int16_t>(record_.Arrest);
        file_.number<int16_t>(record_.milkUsing);
        file_.set<int16_t, int16_t>(record_.milkSkin);
        file_.map<int16_t, int16_t>(record_.fruitsData, [&](Ref<FruitsData>& plot) { movePlot(plot); });
        file_.numberMap<int16_t, int16_t, uint8_t>(record_.Talent);
    }

    // The id has a different width in each use: two bytes for place gifts, four for mail
    // attachments. The count takes four in both.
    template <class Id>
    void moveAwards(AwardRows& awards) {
        file_.list<int16_t>(awards, [&](std::vector<int>& row) {
            // A row just read from the file is empty and needs its two columns before they are
            // filled. When writing, a short row is padded with zeros, and columns after the second
            // are not stored.
            if (row.size() < 2) row.resize(2);
            file_.number<Id>(row[0]);
            file_.number<int32_t>(row[1]);
        });
    }

    void movePlot(Ref<FruitsData>& plot) {
        // A plot from a file older than version 6 keeps these values for the fields after the
        // early return, so it starts at level 1 and not 0.
        if (file_.isReading()) plot = makeRef<FruitsData>(0, 0, /*lv=*/1, 0, 0, 0, 0);
        file_.number<uint8_t>(plot->light);
        file_.number<int32_t>(plot->time);
        if (version_ < kPlotLevelsSince) return;

        file_.number<int32_t>(plot->lv);
        file_.number<int32_t>(plot->star);
        file_.number<int32_t>(plot->starpor);
        file_.number<int32_t>(plot->kiwitime);
        file_.number<int32_t>(plot->kiwitype);
    }

    void movePurchases() {
        file_.number<int32_t>(record_.adv_end);
        file_.number<int16_t>(record_.adv_num);
        file_.number<uint8_t>(record_.adv_awdCount);
        file_.number<uint8_t>(record_._buyPower1);
        file_.number<uint8_t>(record_._buyPower2);
        file_.number<bool>(record_._equipLvCon);
        moveExchanges();
        // No count is stored with these times. The container's own length decides how many are
        // read, so changing that length shifts every field after it.
        for (int& freeAt : record_._shopBoxTime) file_.number<int32_t>(freeAt);
        file_.number<uint8_t>(record_._shopBoxCount);
        file_.list<uint8_t>(record_._shopTotal,
                            [&](auto& counters) { file_.numberMap<uint8_t, int16_t, int16_t>(counters); });
        file_.numberMap<uint8_t, uint8_t, uint8_t>(record_._shopMoneyAdv);
    }

    // A tab is repeated for each of its rows.
    void moveExchanges() {
        struct Exchange {
            int tab, row, count;
        };
        // The nested map is flattened into rows for the file. Tab 2 with row 5 taken once and row
        // 7 taken three times becomes (2, 5, 1) and (2, 7, 3). A tab without rows leaves nothing
        // behind. When reading, the map is still empty here, and the callback fills it row by row.
        std::vector<Exchange> exchanges;
        for (const auto& [tab, rows] : record_._exchange) {
            for (const auto& [row, count] : rows) exchanges.push_back({tab, row, count});
        }
        file_.list<uint8_t>(exchanges, [&](Exchange& exchange) {
            file_.number<uint8_t>(exchange.tab);
            file_.number<int16_t>(exchange.row);
            file_.number<int16_t>(exchange.count);
            if (file_.isReading()) record_._exchange[exchange.tab][exchange.row] = exchange.count;
        });
    }

    void moveMail() {
        file_.numberMap<int16_t, int32_t, uint8_t>(record_._mailState);
        file_.numberMap<int16_t, int32_t, int32_t>(record_._mailTime);
        file_.entries<int16_t>(record_._mailinfo, [&](int& key, Ref<Mail>& mail) {
            if (file_.isReading()) mail = makeRef<Mail>();
            file_.number<int32_t>(mail->id);
            file_.number<int32_t>(mail->gid);
            // The key is not stored on its own. It is the mail's gid, so it can be set only after
            // the gid has been read.
            key = mail->gid;

            // An attachment is written only while hasacces() holds; otherwise the mail comes back
            // without one. Working on a copy also keeps the padding in moveAwards away from the
            // live mail.
            std::optional<AwardRows> attachment = mail->hasacces() ? mail->award : std::nullopt;
            if (file_.isPresent(attachment)) moveAwards<int32_t>(*attachment);
            if (file_.isReading()) mail->award = std::move(attachment);
        });
    }

    void moveTasks() {
        file_.number<uint8_t>(record_._aliveLeftDay);
        file_.numberMap<int16_t, int16_t, int16_t>(record_.tasks);
        file_.map<int16_t, int16_t>(record_.taskawd,
                                    [&](auto& taken) { file_.numberMap<int16_t, int16_t, bool>(taken); });
        file_.number<uint8_t>(record_.dailyPoint);
        file_.number<int32_t>(record_.dailyPoint2);
        file_.numberMap<uint8_t, uint8_t, bool>(record_.dailyawd);
    }

    void moveRestOfVersion1() {
        file_.number<int32_t>(record_.m_mailid);
        file_.number<bool>(record_.comguide);
        file_.numberMap<uint8_t, uint8_t, bool>(record_.guides);
        file_.entries<uint8_t>(record_.TaciPags, [&](int& key, Ref<TactPagData>& package) {
            if (file_.isReading()) package = makeRef<TactPagData>(0);
            file_.number<int32_t>(package->id);
            file_.number<int32_t>(package->level);
            // As with mail, the key is taken from the value: a package is filed under its own id.
            key = package->id;
        });
        file_.set<int16_t, int16_t>(record_.activeAwd);
        file_.number<uint8_t>(record_._curWeapon);
        file_.number<bool>(record_.first_mine);
        file_.number<int16_t>(record_.node_index);
        file_.number<uint8_t>(record_._coll);
        // Only the product names are stored. Being listed means bought, so each name read comes
        // back as true.
        file_.entries<int16_t>(record_._buyFirst, [&](std::string& product, bool& isBought) {
            file_.text(product);
            isBought = true;
        });
    }

    void moveVersion3() {
        file_.number<int32_t>(record_.signinTime);
        file_.number<int32_t>(record_.signinDay);
        file_.number<int32_t>(record_._buyPowerTime);
        file_.number<int32_t>(record_._aliveTime);
        file_.number<int32_t>(record_.saveWeekTime);
        file_.map<int16_t, int32_t>(record_.directGiftDic,
                                    [&](auto& gifts) { file_.numberMap<int32_t, int32_t, int32_t>(gifts); });
        file_.numberMap<int16_t, int32_t, bool>(record_.firstAward);
        file_.number<int32_t>(record_.boxAwdNum);
        file_.number<int32_t>(record_.rarAddProp);
        file_.number<bool>(record_.isFirst);
        file_.number<int16_t>(record_._usePower);
        file_.number<int32_t>(record_.boxTime);
        file_.number<int16_t>(record_.totalDropNum);
        file_.number<int16_t>(record_.unTotalDropNUm);
    }

    void moveVersion4() {
        file_.number<bool>(record_.blueGuide);
        file_.numberMap<int32_t, int32_t, bool>(record_.firstLevelAwd);
    }

    void moveVersion5() {
        file_.number<bool>(record_.fristRevival);
        file_.number<bool>(record_.fristShowBox);
        file_.number<uint8_t>(record_._coll1);
        file_.number<bool>(record_.flyGuide);
    }

    void moveVersion6() {
        // Version 6 is spread over two places: these fields at the end, and the longer plots in
        // movePlot.
        moveFruitAttributes();
        file_.number<bool>(record_.isChangeTheMagazine);
        file_.number<uint8_t>(record_.roll_num);
        file_.number<int32_t>(record_.roll_time);
    }

    // An entry holds one byte, so a larger value is split over several, which the reader adds up.
    void moveFruitAttributes() {
        struct Share {
            int attribute, value;
        };
        std::vector<Share> shares;
        for (const auto& [attribute, total] : record_.FruitAtts) {
            int rest = total;
            // A total of 600 becomes shares of 255, 255 and 90. The comparison is strict, so 255
            // stays a single share, and a total of 0 still gets one share, which keeps the
            // attribute in the map.
            for (; rest > kLargestByte; rest -= kLargestByte) shares.push_back({attribute, kLargestByte});
            shares.push_back({attribute, rest});
        }
        file_.list<int16_t>(shares, [&](Share& share) {
            file_.number<int16_t>(share.attribute);
            file_.number<uint8_t>(share.value);
            // Shares of one attribute are added together, which gives the right total only because
            // the record being read into starts with an empty map.
            if (file_.isReading()) record_.FruitAtts[share.attribute] += share.value;
        });
    }

    void moveVersion7() {
        file_.number<int32_t>(record_.chapterAwdIndex);
        file_.number<uint8_t>(record_.Supply);
    }

    Archive& file_;
    PlayerData& record_;
    // The current version, until moveHead reads another from a file.
    int16_t version_ = PlayerData::version;
};

// The literal is in two parts because a hex escape takes in every hex digit after it: written as
// one, the "c" of "crc" would become part of the escape.
constexpr std::string_view kChecksumMark =
    "\x7f"
    "crc";
// Four bytes of mark and four of checksum make 8. fieldsOf cuts the record by this size, so the
// mark cannot change its length without the constant.
static_assert(kChecksumMark.size() + sizeof(uint32_t) == PlayerData::kChecksumSize);

// crc32_z takes a size_t length, so the size is not narrowed. Zero is the starting value of a CRC
// in zlib.
uint32_t checksumOf(ByteSpan bytes) {
    return static_cast<uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

/// The fields of a record, without its checksum. Throws when the checksum is wrong.
ByteSpan fieldsOf(ByteSpan record) {
    // A shorter record has no room for a trailer, and first() and last() below need at least that
    // many bytes. It is left to the Layout to accept or refuse it.
    if (record.size() < PlayerData::kChecksumSize) return record;
    const ByteSpan fields = record.first(record.size() - PlayerData::kChecksumSize);
    BinaryReader trailer(record.last(PlayerData::kChecksumSize));
    // Without the mark the last 8 bytes belong to the fields, so the whole record is returned.
    if (textOf(trailer.readBytes(kChecksumMark.size())) != kChecksumMark) return record;
    // The checksum covers the fields alone and not the mark. For a record of 108 bytes it is taken
    // over the first 100.
    if (trailer.read<uint32_t>() != checksumOf(fields)) throw DamagedData("the checksum is wrong");
    return fields;
}

/// Whether the file on disk is a whole record, which the next save keeps as the one before it.
bool isFileGood = false;

/// Nothing when the file is there but cannot be read. A missing one is made, empty, unless there is one before it.
std::optional<Bytes> openSaveFile() {
    const Path file = PlayerData::filePath();
    if (Files::exists(file)) return Files::read(file, PlayerData::kFileLimit);
    // Empty bytes without a new file send PlayerData::read() on to the previous record.
    if (Files::exists(PlayerData::previousFilePath())) return Bytes();
    // A failure here is only logged. The result is still empty bytes, which stand for a new
    // player.
    if (!Files::write(file, {})) Log::failure("Could not create {}", file.string());
    return Bytes();
}

}  // namespace

Path PlayerData::filePath() {
    return Files::dataFolder() / "PlayerData.data";
}

Path PlayerData::previousFilePath() {
    return Files::dataFolder() / "PlayerData.previous.data";
}

// The counterpart of fieldsOf: record, mark, then checksum, in the order in which the trailer is
// read back.
Bytes PlayerData::withChecksum(ByteSpan record) {
    BinaryWriter out;
    out.writeBytes(record);
    out.writeBytes(bytesOf(kChecksumMark));
    out.write<uint32_t>(checksumOf(record));
    return out.bytes();
}

bool PlayerData::save() {
    // While the record counts as new nothing is written, and the caller is told that all went
    // well.
    if (_new) return true;

    // The stamp is all that tells of a new day, so it stays until the rollover has seen it.
    const bool isRolloverDue = GlobalFunction::getDiffDaysFromTime(saveTime) >= 1;
    if (!isRolloverDue) saveTime = GlobalFunction::nowTime();
    // The counter wraps at the end of its range instead of overflowing. It moves on before the
    // write, so a failed save counts too.
    data_version = wrappingAdd(data_version, 1);

    Archive file;
    Layout(file, *this).moveAll();
    const Bytes record = withChecksum(file.written());
    // The file on disk is handed on as the previous record only if it is known to be good. After a
    // fallback to the previous record, the first save passes an empty path, so a damaged file does
    // not take that record's place; the second save passes the real one.
    const bool isWritten = Files::write(filePath(), record, isFileGood ? previousFilePath() : Path());
    if (!isWritten) Log::failure("Could not write {}", filePath().string());
    // A failed write may have left no file, and then nothing to keep.
    isFileGood = isWritten;
    return isWritten;
}

void PlayerData::read() {
    Log::warning("{}", Files::dataFolder().string());
    isFileGood = false;
    const std::optional<Bytes> bytes = openSaveFile();
    // Empty bytes must not reach read(), which would take them for a new player and return true,
    // and the previous record would never be tried.
    if (bytes && !bytes->empty() && read(*bytes, true)) {
        isFileGood = true;
        return;
    }

    // An empty file is a new player's, unless a good record was kept before it: then it is a damaged one.
    const bool isDamaged = !bytes || !bytes->empty();
    // The damaged file is moved away before a later save can write over it. If the move gives no
    // path, the log names the original place.
    const std::optional<Path> aside = isDamaged ? Files::setAside(filePath()) : std::nullopt;
    const std::optional<Bytes> previous = Files::read(previousFilePath(), kFileLimit);
    if (previous && !previous->empty() && read(*previous, true)) {
        if (isDamaged) {
            Log::failure("The player record is damaged, so the one before it is taken. The damaged one is {}",
                         aside.value_or(filePath()).string());
        }
        // isFileGood stays false here, since the good record is the previous one and not the file
        // that the next save replaces.
        return;
    }
    // The previous record was read but is empty or damaged, so it is put aside as well.
    if (previous) {
        const std::optional<Path> previousAside = Files::setAside(previousFilePath());
        Log::failure("The player record before the last is damaged too. It is {}",
                     previousAside.value_or(previousFilePath()).string());
    }
    if (isDamaged) {
        Log::failure("The player record is damaged, so a new one begins. The old one is {}",
                     aside.value_or(filePath()).string());
    }
    // Neither record could be used. The mark makes save() return without writing for as long as it
    // is set.
    _new = true;
}

bool PlayerData::read(ByteSpan bytes, bool rebuild) {
    if (bytes.empty()) {
        _new = true;
        return true;
    }

    // Reading goes into a fresh record, so damage found halfway leaves the current one untouched.
    // The maps that are filled entry by entry also rely on starting empty.
    PlayerData loaded;
    try {
        // fieldsOf stands inside the try because a wrong checksum throws the same DamagedData as a
        // malformed field.
        Archive file(fieldsOf(bytes));
        Layout(file, loaded).moveAll();
    } catch (const DamagedData& damage) {
        Log::warning("Not a whole player record: {}", damage.what());
        return false;
    }
    *this = std::move(loaded);
    // This comes before the counting below, so the counts are of the pieces the record holds
    // afterwards.
    keepToTheContent();

    // The counts per item id are kept by PlayerManager and are not in the file, so they are built
    // from the bag and the worn pieces.
    if (rebuild) {
        for (const Ref<EquipData>& piece : equip) PlayerManager::addEquipNum(piece->id);
        for (const auto& [slot, piece] : BodyEquip) PlayerManager::addEquipBodyNum(piece->id);
    }
    return true;
}

// Gives the stored bytes as they are, with the trailer and without checking it. An unreadable file
// and an empty one both give nothing. Through openSaveFile this can also create the file.
std::optional<Bytes> PlayerData::readByte() {
    std::optional<Bytes> bytes = openSaveFile();
    if (!bytes || bytes->empty()) return std::nullopt;
    return bytes;
}

}  // namespace GameWorld::GameScripts::Manager
