#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game.h"
#include "data/config/CfgTypes.h"
#include "data/player/AwardRows.h"
#include "data/player/EquipData.h"

namespace GameWorld::GameScripts::Manager {

/// The sets of pictures that `EquipManager::getIconPath` knows.
namespace IconKind {
enum : int {
    Fight = 1,
    Item,
    Milk,
    Zombie,
    Fruit,
    Light,
    Skin,
    Chapter,
    Floor,
    Level,
    Quality,
    Talent,
    DefeatHint,
    EquipSkill,
    SideMenu,
    Goods,
    Role,
    Loading,
    Head,
    Fly,
    TalentBack,
    FightImage,
    ShopEquip,
    TalentLevel,
    ChapterGift,
    ShopBack,
    ShopFront,
    Pipe,
    ShopMask,
    KillStreak,
};
}  // namespace IconKind

/// A row of the evolution screen's candidates.
struct EquipCombi {
    bool can = false;  ///< it may serve in the evolution at hand
    Ref<EquipData> equip;
};

/// The rule book of equipment between fights. The pieces live in the player record and move through `PlayerManager`.
/// A missing piece, item or table row answers false, 0 or nothing.
class EquipManager {
public:
    /// What a row of `EquipCfg::combie_equip` takes as material.
    enum EvolutionRule { SameItem = 1, SameQualityAndType = 2 };
    /// What `canEquipLv` is asked about.
    enum Hint { LevelOrStarHint, LevelHint, StarHint };

    // Colours and pictures.

    /// Reads the colours of the qualities, once.
    static void init();
    /// A quality beyond the table has the last colour.
    static Color getColor(int quality);
    /// The UI address of picture `icon` of an `IconKind`. An unknown kind counts as `IconKind::Fight`.
    static std::string getIconPath(int kind, int icon);

    // Levels.

    static int maxLv(int16_t id);
    static bool isLvMax(const Ref<EquipData>& equip);
    /// Whether its level is below 1.
    static bool isInitEqup(const Ref<EquipData>& equip);
    /// The cost rows [_, id, count] of the step from this level to the next, or null.
    static const IntRows* lvNeed(const Ref<EquipData>& equip);
    static const IntRows* lvNeed(int16_t id, int level);
    /// With `tip` the player is told what is missing. Without `needmoney` there is always enough gold.
    static bool canLv(const Ref<EquipData>& equip, bool tip = false, bool needmoney = true);
    /// Pays for one level, or tells the player what is missing.
    static bool op_lv(Ref<EquipData> equip);
    /// The base attributes plus the whole bonus of that level.
    static std::optional<OrderedMap<int, int>> getLvAtt(const Ref<EquipData>& equip);
    static std::optional<OrderedMap<int, int>> getLvAtt(int16_t id, int level);
    static int getScore(int16_t id, int level);

    // Evolution, which is spelt "combie".

    /// Whether the player owns enough pieces to evolve this one. The flag has no effect.
    static bool canCombie(const Ref<EquipData>& equip, bool = false);
    /// Whether `candidate` may serve as material for `equip`.
    static bool isCombie(const Ref<EquipData>& equip, const Ref<EquipData>& candidate);
    static int combieNeedMoney(int16_t id);
    /// Evolves the first piece in place, and takes the others, refunding their levels. Answers a copy of the piece as
    /// it was, or nothing when it did not evolve.
    static Ref<EquipData> op_combie(std::vector<Ref<EquipData>> equips);
    static bool hasCombine();

    // Recovery: taking a piece apart.

    /// The refund for its levels; with `bbase`, also for the piece itself.
    static std::optional<AwardRows> recover_get(const Ref<EquipData>& equip, bool bbase);
    /// Takes the piece, and grants `rows` or else its refund.
    static bool op_recover(Ref<EquipData> equip, std::optional<AwardRows> rows, bool showAwd, bool bbase);

    // The exchange counter. Tabs and offers count from 1.

    /// Exchanges ever made of this offer: despite the name, no day change resets it.
    static int dayExChangeCount(int tab, int index);
    /// The offer [_, item id, price, limit, count] and the item that pays for it, or null.
    static const IntList* getExChangeItem(int tab, int index, int16_t& currency);
    static bool op_exchange(int tab, int index, int count);

    // Fragments that combine into a random item.

    static bool canItemCom();
    static bool canItemCom(int16_t id);
    /// Combines up to `count` times.
    static bool op_itemCom(int16_t id, int count);

    // Hints.

    /// Whether a piece in the bag, or this item, fits an empty slot.
    static bool canWearEquip();
    static bool canWearEquip(int16_t id);
    static bool isUnlockSite(int /*slot*/) { return true; }
    /// Whether a worn piece can be levelled, gold aside. `kind` is a `Hint`; pieces have no stars to gain.
    static bool canEquipLv(int kind);
    static int canEquipLvNum();
    static bool hasNewItem();
    /// A hook that runs after each change of the worn pieces.
    static void updateStarSkill() {}

private:
    static void onLvBack();
    static void op_combieBack();
    static void onDelayAwd(const Value& rows);

    static inline std::vector<Color> _color;
};

}  // namespace GameWorld::GameScripts::Manager
