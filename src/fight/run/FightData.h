#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "fight/run/TaskData.h"
#include "platform/core/Files.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::Manager {

/// The record of a fight in progress, from which an interrupted one is resumed. It is `DataManager::fight`.
/// A new field also goes into the list in `FightData.cpp`.
class FightData : public Shared {
public:
    Bytes toBytes() const;
    /// "FightData.data" holds one fight's counters; a file larger than this is set aside unread.
    static constexpr uint64_t kFileLimit = uint64_t{1} << 20;

    /// Empty when the bytes are damaged or are no such record.
    static Ref<FightData> fromBytes(ByteSpan bytes);

    std::string version;  ///< `GlobalFunction::getFightVersion` when the fight began
    int hp = 0;           ///< the player's hit points
    int chapter = 1;
    int chapter_level = 1;  ///< the stage
    int CurMaxWave = 0;
    int CurPro = 0;            ///< progress points at the start of this max wave
    int CurRandGroupIndx = 0;  ///< the plan drawn from the stage's `randlist`; 0 for none
    int exp = 0;               ///< toward the next level in the fight; after the result, what the stage pays
    int level = 1;             ///< the player's level in the fight
    int _aliveCount = 0;       ///< automatic revives from a talent
    int _aliveLeft = 1;        ///< revives that the revive screen may still sell
    int _hpCount = 0;          ///< rolls made by the air-drop screen
    int _shopCount = 0;        ///< talent shops visited
    int Money = 0;             ///< the fight's purse of gold
    int Money2 = 0;            ///< the currency of the shops in the fight
    int TotalMoney = 0;        ///< gold banked in the stage
    float fightTime = 0;       ///< seconds played

    OrderedMap<int, int> talent;                                   ///< levels of the talents taken
    OrderedMap<int, bool> TalentSelect;                            ///< talent choices made
    OrderedMap<EChapterTaskType, std::vector<TaskData>> TaskList;  ///< the stage's objectives
    OrderedMap<int, int> DairyMonster;                             ///< hit points of the standing animals
    std::array<int, 3> _deploy{};                                  ///< each deployment's option, from 1; 0 for none
    bool _isDetonate = false;                                      ///< the mines were set off

    // Tactical items.
    OrderedMap<int, int> TacticalEnterNum;      ///< counts carried in
    OrderedMap<int, int> TacticalTempNum;       ///< counts during the fight
    std::vector<int> EquipTaci = {-1, -1, -1};  ///< the three slots

    // Drops.
    OrderedMap<int, int> dropItem;  ///< counts by item id, paid at the end
    OrderedMap<int, int> DropProb;  ///< pity chance by drop library
    OrderedMap<int, int> TactProb;  ///< the same for tactical items
    int DropNum = 0;                ///< drops granted by talents
    int LevelDropNum = 0;
    int MaxWaveDropNum = 0;
    int LevelDropNum_Tact = 0;
    int MaxWaveDropNum_Tact = 0;
    int totalDropNum = 0;
    int unTotalDropNUm = 0;
    int LevelEquipDropNum = 0;
    int MaxWaveEquipDropNum = 0;

    // The kill streak.
    std::optional<OrderedMap<int, bool>> sendAwd;  ///< awards already given
    float curCD = 0;                               ///< seconds left to keep it going
    int kill = 0;
};

}  // namespace GameWorld::GameScripts::Manager
