#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "data/player/AwardRows.h"
#include "data/player/EquipData.h"
#include "data/player/FruitsData.h"
#include "data/player/Ids.h"
#include "data/player/Mail.h"
#include "data/player/TactPagData.h"
#include "data/player/TaskSave.h"
#include "platform/core/Files.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::Manager {

/// Everything that is kept of one player; the rules behind each value belong to its users. The record in use is
/// `DataManager::player`, which a cloud copy may replace, so keep no pointers into it.
///
/// Times are those of `GlobalFunction::nowTime`. A "set" is a map to true, of which only the keys are saved.
/// `PlayerFile.cpp` has the layout of the file, in which some numbers are narrower than here.
class PlayerData : public Shared {
public:
    /// The format that saves are written in.
    static constexpr int16_t version = 7;

    /// Gives a new player the starting kit, and saves. Does nothing to any other record.
    void init();
    /// Keeps what a record shows to what the game has, as a damaged record, or one of a later edition, may name more: a
    /// language that it lacks becomes the device's, as for a new player, a level below the first is the first, and the
    /// map shown is of the last chapter at most. The progress itself stays.
    void keepToTheContent();
    /// The language that the game shows: a new player's is the device's, even before `init` writes it down.
    int shownLanguage() const;

    /// Writes the file, whole or not at all, and keeps the good file that it replaces beside it. Does nothing while the
    /// record is new. False when the file could not be written. Ask `DataManager::saveData` instead.
    [[nodiscard]] bool save();
    /// Fills this fresh record from the file. A damaged file is set aside, and the record is then the one before it or,
    /// failing that, a new player's.
    void read();
    /// Fills this fresh record from a copy of the file; with `rebuild`, `PlayerManager` counts its equipment.
    /// Answers false for damaged bytes, which leave the record as it was.
    [[nodiscard]] bool read(ByteSpan bytes, bool rebuild);
    /// The content of the file; nothing when it is empty.
    static std::optional<Bytes> readByte();
    static Path filePath();
    /// A larger save file is damaged: it is set aside unread. A new player's is about 200 bytes, and each piece in
    /// the bag adds 4, so a full bag (`PlayerManager::kBagRoom`) adds 40 KB.
    static constexpr uint64_t kFileLimit = uint64_t{16} << 20;
    /// The good record that the last save replaced.
    static Path previousFilePath();
    /// The bytes of a record with the checksum that a save puts after them.
    static Bytes withChecksum(ByteSpan record);
    /// How long that checksum is.
    static constexpr size_t kChecksumSize = 8;

    // The file itself.
    bool _new = false;        ///< there was no file, and `init` has not run
    int16_t cur_version = 0;  ///< the format that was read; 0 for a new player
    int saveTime = 0;         ///< the last save, held back while a day rollover is due
    int saveWeekTime = 0;     ///< the last week rollover
    int data_version = 0;     ///< counts saves, to tell which of two copies is newer
    int language = 0;         ///< the number of the language that the game is shown in

    // Level, currencies and belongings.
    int level = 1;
    int exp = 0;                                      ///< experience within the level
    int power = 0;                                    ///< stamina
    int power_time = 0;                               ///< from when the next stamina point is counted
    int Money = 0;                                    ///< gold
    int Diamonds = 0;                                 ///< gems
    OrderedMap<int16_t, int> item;                    ///< counts of stackable items
    std::vector<Ref<EquipData>> equip;                ///< the bag: pieces that are not worn
    OrderedMap<uint8_t, Ref<EquipData>> BodyEquip;    ///< worn pieces by `BodySlot`
    uint8_t _curWeapon = 0;                           ///< the slot of the gun in hand
    bool _equipLvCon = false;                         ///< unused
    OrderedMap<int, int> Talent;                      ///< levels in the talent tree
    OrderedMap<int, Ref<TactPagData>> TaciPags;       ///< tactical packages by item id
    std::vector<int> EquipTaci = {-1, -1, -1};        ///< packages in the three slots; not saved
    OrderedMap<int, OrderedMap<int, int>> _exchange;  ///< exchanges made, by tab and row
    uint8_t _coll = 0;                                ///< progress of the first gun collection
    uint8_t _coll1 = 0;                               ///< progress of the second

    // The campaign.
    std::vector<std::vector<int>> chapterStar;              ///< stars at [chapter - 1][stage - 1]
    OrderedMap<int, Ref<TaskSave>> chaptertask;             ///< completed objectives by stage key
    int chapter = kStagesPerChapter;                        ///< the furthest stage key
    int chapter_select = 1;                                 ///< the chapter on the map; follows `chapter` on loading
    int level_select = 0;                                   ///< the stage chosen on the map; not saved
    int chapterAwdIndex = 0;                                ///< the last milestone claimed
    OrderedMap<int, OrderedMap<int, bool>> ChapterStarAwd;  ///< by chapter, the set of star boxes taken
    OrderedMap<int, bool> firstLevelAwd;                    ///< first-clear awards taken, by stage key
    uint8_t _curMaxWave = 0;                                ///< the highest max wave reached
    int boxAwdNum = 0;                                      ///< treasure boxes opened today
    int boxTime = 0;                                        ///< the day that this counts for
    int rarAddProp = 0;                                     ///< pity bonus of the treasure box
    int16_t totalDropNum = 0;                               ///< today's equipment drops
    int16_t unTotalDropNUm = 0;                             ///< today's second equipment drop counter
    uint8_t Supply = 0;                                     ///< supplies taken today
    int _aliveLeftDay = 0;                                  ///< revives taken today
    int _aliveTime = 0;                                     ///< the last revive paid by video
    uint8_t roll_num = 0;                                   ///< lucky rolls taken today
    int roll_time = 0;                                      ///< the lucky roll's clock

    // The idle business.
    int place_gift = 0;                           ///< from when hang income piles up; 0 until the first planting
    int16_t place_gift_num = 0;                   ///< periods already turned into `place_gift_awd`
    std::optional<AwardRows> place_gift_awd;      ///< mystery gifts that wait
    OrderedMap<int, bool> milkSkin;               ///< the set of shop skins owned
    int milkUsing = 0;                            ///< the skin in use
    OrderedMap<int, Ref<FruitsData>> fruitsData;  ///< owned plots by index
    OrderedMap<int, bool> Arrest;                 ///< the set of captured monster ids
    OrderedMap<int, int> FruitAtts;               ///< attributes won from variation fruit

    // Videos and purchases.
    int adv_end = 0;                                      ///< when the income boost ends
    int adv_num = 0;                                      ///< videos watched toward the video chest
    int adv_awdCount = 0;                                 ///< counter of the video rewards
    int _buyPower1 = 0;                                   ///< stamina bought with gems today
    int _buyPower2 = 0;                                   ///< stamina bought with videos today
    int _buyPowerTime = 0;                                ///< the first stamina purchase
    int16_t _usePower = 0;                                ///< stamina spent today
    std::array<int, 2> _shopBoxTime{};                    ///< when each shop chest is free again
    int _shopBoxCount = 0;                                ///< openings toward the guaranteed better prize
    std::vector<OrderedMap<int, int>> _shopTotal;         ///< draw counters of each chest
    OrderedMap<uint8_t, uint8_t> _shopMoneyAdv;           ///< gold videos taken today, by offer
    OrderedMap<std::string, bool> _buyFirst;              ///< the set of products ever bought
    bool isFirst = false;                                 ///< the first-purchase bonus is earned
    OrderedMap<int, bool> firstAward;                     ///< its levels that were taken
    OrderedMap<int, OrderedMap<int, int>> directGiftDic;  ///< direct gifts bought, by type and gift; and under type 0
                                                          ///< when each pack of the day was taken

    // Mail, by `Mail::key`.
    OrderedMap<int, uint8_t> _mailState;
    OrderedMap<int, int> _mailTime;        ///< when each expires
    OrderedMap<int, Ref<Mail>> _mailinfo;  ///< the local mails
    int m_mailid = 10000;                  ///< the last local running number

    // Tasks and sign-in.
    OrderedMap<int16_t, int16_t> tasks;                      ///< progress by task id
    OrderedMap<int16_t, OrderedMap<int16_t, bool>> taskawd;  ///< awards taken, by task group
    OrderedMap<uint8_t, bool> dailyawd;                      ///< daily point chests taken
    uint8_t dailyPoint = 0;                                  ///< today's activity points
    int dailyPoint2 = 0;                                     ///< the second activity counter
    OrderedMap<int16_t, bool> activeAwd;                     ///< the set of activity awards taken
    int signinTime = 0;                                      ///< the last sign-in award
    int signinDay = 0;

    // What the player has been shown once.
    bool comguide = false;             ///< the opening guide is complete
    OrderedMap<uint8_t, bool> guides;  ///< completed guides by kind
    int16_t node_index = 0;            ///< the furthest step of the analytics funnel
    bool first_mine = false;           ///< the mine button has been used
    bool blueGuide = false;            ///< the first lesson that follows a victory
    bool flyGuide = false;             ///< the second one
    bool fristRevival = false;         ///< the first revive offer has been used
    bool fristShowBox = false;         ///< the first treasure box has been revealed
    bool isChangeTheMagazine = false;  ///< the player has reloaded by hand
};

}  // namespace GameWorld::GameScripts::Manager
