#pragma once

#include <string>
#include <vector>

#include "Game.h"
#include "data/config/TacticalCfg.h"
#include "data/player/TactPagData.h"

namespace GameWorld::GameScripts::Manager {

/// Tactical packages: grenades and traps, known by their item id. The player owns and levels a package, holds units
/// of it in the bag, and carries up to three packages in slots. An id without a row answers null or 0.
class TacticalPackageManager {
public:
    using TactPagData = Manager::TactPagData;
    using Cfg = TacticalCfg::C_t_cfg;

    static constexpr int kEmptySlot = -1;
    /// The answers of `CanLevel`.
    enum LevelCheck { LevelPossible, LevelAtMaximum, LevelUnaffordable };

    // The table.

    static const Cfg* GetCfgByid(int id);
    /// The most units that the bag takes.
    static int GetHold(int id);
    static int GetlevelMax(int id);
    static const TacticalCfg::C_t_cfg_level* GetLevelCfg(int id, int level);
    /// The rows [_, item id, count] paid to reach that level, or null.
    static const IntRows* GetLevelCost(int id, int level);
    static int GetDamage(int id, int level);
    static std::string GetDes(int id, int level);
    /// The buff that its hit gives.
    static int GetBuffer(int id);
    static const TacticalCfg::C_t_cfg_unlock* GetUnLockCond(int id);
    /// What the player must do to unlock it, in the player's language; empty without a rule.
    static std::string UnlockText(int id);
    /// The length of the level track, and how much of it level `lv` fills.
    static int GetToalPro(int id);
    static int GetCurPro(int id, int lv);

    // Owning, buying and levelling.

    static OrderedMap<int, Ref<TactPagData>>& TaciPags();
    static Ref<TactPagData> GetTactPagData(int id);
    static int GetTactPagLevel(int id);
    static bool IsActive(int id);
    /// Unlocks the package at level 1, and during a fight equips it.
    static void OpenDefaultEquip(int id);
    static void OpenFunct(int id, const Cfg& cfg);
    /// The gold price of one unit at the owned level.
    static int GetBuyMoney(int id);
    /// Buys one unit if the bag has room. The caller checks the gold.
    static void Buy(int id, int cost);
    static LevelCheck CanLevel(int id);
    /// The package must be owned.
    static void Level(int id);

    // Slots.

    /// The fight's slots while one runs, and otherwise the player's.
    static std::vector<int>& GetEquip();
    /// Fills the first empty slot, unless the package is in one. `update` tells the screens.
    static void Equip(int id, bool update);
    /// These two empty the player's slots, never the fight's.
    static void UnEquip(int index);
    static void UnEquipAll();

    // Supplies, paid with videos.

    /// How many are left today.
    static int GetSupplyCount();
    /// Grants one unit of `VoideItem`.
    static void VoideBack();

    // Units picked up in a fight, which last only for it.

    static void addItem(int id, int num);
    static int getItemNum(int id);
    /// False when there is none left.
    static bool costItem(int id, int num);
    static void Clear();
    /// Copies them to and from the resume record.
    static void saveTactNum();
    static void ReadTactNum();
    /// Notes what the bag holds as a stage begins, for `GetLeaveNum`.
    static void RecordIniNum();
    static int GetLeaveNum(int id);
    /// Settles a fight: takes back what the player's slots hold beyond that, and forgets the picked-up units.
    static void result();
    /// The gold that the units beyond the bag's limit are worth.
    static int GetExchangeGold();
    /// Draws one of the equipped packages by weight, or 0.
    static int GetParaDropItem();
    /// Where on the heads-up display a picked-up unit flies to; (0, 0) for nowhere.
    static Vec2 GetTactPosFromPanel(int item_id);

    /// Hooks around the first showing of a package.
    static bool CheckFunct() { return false; }
    static void FlyComplete() {}

    /// The package that the supply screen offers; 0 for none.
    static inline int VoideItem = 0;

private:
    static inline OrderedMap<int, const Cfg*> cfgById;
    static inline OrderedMap<int, int> TacticalTempNum;
};

}  // namespace GameWorld::GameScripts::Manager
