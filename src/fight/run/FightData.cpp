/*
 * Turns a fight's record into bytes and back through one shared list of fields. Archive either
 * reads or writes, and moveRecord passes it the same members in the same order both ways, so the
 * two directions cannot drift apart. That order and each field's width are the whole format, since
 * no field names are stored.
 */
#include "fight/run/FightData.h"

#include "data/player/Archive.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// Opens the file. Change it with the list of fields, and older files are dropped instead of misread.
constexpr std::string_view kSignature = "FightData 1";

/// Moves each field at its own width.
class Fields {
public:
    explicit Fields(Archive& file) : file_(file) {}

    // The comma fold runs from left to right, so the order of the arguments is the order in the
    // file.
    template <class... Field>
    void operator()(Field&... fields) {
        (move(fields), ...);
    }

private:
    void move(bool& flag) { file_.number<bool>(flag); }
    void move(int& number) { file_.number<int32_t>(number); }
    void move(float& number) { file_.number<float>(number); }
    void move(std::string& text) { file_.text(text); }
    void move(EChapterTaskType& kind) { file_.number<int32_t>(kind); }
    // The order of these members is part of the format as well.
    void move(TaskData& task) { (*this)(task.key, task.type, task.need, task.cur, task.main, task.idx, task.target); }

    // No count is stored, so another array size would shift everything that follows.
    template <class T, size_t Size>
    void move(std::array<T, Size>& elements) {
        for (T& element : elements) move(element);
    }
    template <class T>
    void move(std::vector<T>& elements) {
        // A new record's `EquipTaci` already holds three slots of -1, which must not remain among
        // the elements read.
        if (file_.isReading()) elements.clear();
        file_.list<int32_t>(elements, [&](T& element) { move(element); });
    }
    template <class Key, class T>
    void move(OrderedMap<Key, T>& map) {
        file_.entries<int32_t>(map, [&](Key& key, T& value) { (*this)(key, value); });
    }
    // Presence is moved first, so an unset value stays distinct from an empty map.
    template <class T>
    void move(std::optional<T>& value) {
        if (file_.isPresent(value)) move(*value);
    }

    Archive& file_;
};

void moveRecord(Archive& file, FightData& fight) {
    // When writing, this text goes out and the check below passes; when reading, it is replaced by
    // the file's own text, and a mismatch stops before any field is moved.
    std::string signature(kSignature);
    file.text(signature);
    if (signature != kSignature) throw DamagedData("it is no resume record");

    Fields move(file);
    move(fight.version, fight.hp, fight.chapter, fight.chapter_level, fight.CurMaxWave, fight.CurPro);
    move(fight.CurRandGroupIndx, fight.exp, fight.level, fight._aliveCount, fight._aliveLeft, fight._hpCount);
    move(fight._shopCount, fight.Money, fight.Money2, fight.TotalMoney, fight.fightTime);
    move(fight.talent, fight.TalentSelect, fight.TaskList, fight.DairyMonster, fight._deploy, fight._isDetonate);
    move(fight.TacticalEnterNum, fight.TacticalTempNum, fight.EquipTaci);
    move(fight.dropItem, fight.DropProb, fight.TactProb, fight.DropNum, fight.LevelDropNum, fight.MaxWaveDropNum);
    move(fight.LevelDropNum_Tact, fight.MaxWaveDropNum_Tact, fight.totalDropNum, fight.unTotalDropNUm);
    move(fight.LevelEquipDropNum, fight.MaxWaveEquipDropNum);
    move(fight.sendAwd, fight.curCD, fight.kill);
}

}  // namespace

Bytes FightData::toBytes() const {
    Archive file;
    // The moves take references they could write through, so a const record is written from a
    // copy.
    FightData copy = *this;
    moveRecord(file, copy);
    return file.written();
}

// The record is returned only when it was read to the end of the list; a half-filled one is
// dropped with its reference. Only DamagedData is turned into null, and other exceptions pass on.
Ref<FightData> FightData::fromBytes(ByteSpan bytes) {
    Ref<FightData> fight = makeRef<FightData>();
    try {
        Archive file(bytes);
        moveRecord(file, *fight);
    } catch (const DamagedData&) {
        return nullptr;
    }
    // The slots are indexed without a check.
    if (fight->EquipTaci.size() != FightData().EquipTaci.size()) return nullptr;
    return fight;
}

}  // namespace GameWorld::GameScripts::Manager
