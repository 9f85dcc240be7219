#pragma once

#include <string_view>

#include "Game.h"
#include "data/player/AwardRows.h"
#include "data/player/EquipData.h"
#include "data/player/Ids.h"
#include "platform/core/OrderedMap.h"

namespace GameWorld::GameScripts::Manager {

/// The player service: through it the game pays, charges and equips the player of `DataManager::player`.
/// `ItemType` and `ItemId` are the labels under which a change of gems is reported to analytics.
class PlayerManager {
public:
    /// Attribute ids. Attribute tables are keyed by id * 100 for a base value and one more for its boost, except for
    /// the experience, armor and weapon rates, which stand under their bare id.
    enum PlayerDef {
        ESP_MAX_HP = 1,
        ESP_ATC,
        ESP_HP_RECO,
        ESP_SPEED,
        ESP_HEADSHOT_DAMAG,
        ESP_HEADSHOT_RATE,
        ESP_ATC1,
        ESP_ATC2,
        ESP_ATC3,
        ESP_ATC4,
        ESP_NEAR_DAMAGE,
        ESP_FAR_DAMAGE,
        ESP_BOSS_DAMAGE,
        ESP_SHIELD_DAMAGE,
        ESP_REDUCE_NEA,
        ESP_REDUCE_FAR,
        ESP_REDUCE_BOSS,
        ESP_REDUCE_DAMAGE,
        ESP_ADD_MONEY,
        ESP_CHANGE_SPEED,
        ESP_CUR_HP,
        ESP_TEMP,
        ESP_CUR_HP_RECO,
        ESP_HURT,
        ESP_Durable,
        ESP_ATC1_DAMAGE,
        ESP_ATC1_CHANGE_SPEED,
        ESP_ATC1_ATTACK_SPEED,
        ESP_ATC1_HEADSHOT_DAMAG,
        ESP_ATC2_DAMAGE,
        ESP_ATC2_CHANGE_SPEED,
        ESP_ATC2_AIM_ACCURACY,
        ESP_ATC2_AMMO,
        ESP_ATC2_NEAR_DAMAGE,
        ESP_ATC3_DAMAGE,
        ESP_ATC3_RANGE,
        ESP_ATC3_REPEL,
        ESP_ATC3_SHIELD,
        ESP_ATC3_FAR_DAMAGE,
        ESP_MONEY_UP,
        ESP_NEAR_FIRE,
        ESP_FAR_FIRE,
        ESP_BOSS_FIREE,
        ESP_HEAD_FIRE,
        ESP_NEAR_FLASH,
        ESP_FAR_FLASH,
        ESP_BOSS_FLASH,
        ESP_HEAD_RATE,
        ESP_EXP_RATE,
        ESP_ATC1_HEADSHOT_RATE,
        ESP_ATC2_HEADSHOT_RATE,
        ESP_ATC3_HEADSHOT_RATE,
        ESP_ARMOR_RATE,
        ESP_WEAPON_RATE,
        ESP_M_ATC = 60,
        ESP_M_HEADSHOT_DAMAG,
        ESP_M_HEADSHOT,
        ESP_M_INJURYREDUCTION,
        ESP_MAX,
    };

    /// Seconds from 0001-01-01 to 1970-01-01, where the game's clock starts.
    static constexpr int64_t timeStart = 62'135'596'800;

    /// This service's piece of the key that signs telemetry requests: the middle text of "telemetry.secret".
    static std::string key();

    // Currencies, items and experience.

    /// The most pieces that the bag holds: a player who kept every piece of a year's play would have a few hundred.
    /// A grant beyond it is cut to the room that is left.
    static constexpr int kBagRoom = 10'000;

    /// Whether every row of [item id, count] is one that the player can take whole: an id that the game knows, a
    /// count of 0 or more, and in all no more than the bag's room and the purses, which stop at the largest int.
    /// A grant from outside the game is refused when not.
    static bool canHold(const AwardRows& rows);

    /// Adds a signed amount to a currency (see `ItemId`), which stays between 0 and the largest int, and asks for a
    /// save. `b` tells the counters on screen.
    static void updateMoney(int type, int value, bool b = true, std::string_view ItemType = {},
                            std::string_view ItemId = {});
    /// Adds experience with its bonus. One call gains at most one level.
    static void addExp(int value);

    /// Grants an item or a currency. `showAwd` opens the reward screen, and `refp` tells the screens.
    static void addItem(int16_t id, int num, bool save = true, bool showAwd = false, bool refp = true,
                        std::string_view ItemType = {}, std::string_view ItemId = {});
    /// Grants the rows from `startIndex` on, `num` times over. With 1 they are [_, id, count], otherwise [id, count].
    static void addItem(const AwardRows& list, bool showAwd, int startIndex, int num = 1, bool refp = true,
                        std::string_view ItemType = {}, std::string_view ItemId = {});
    static void addItem(const IntRows& list, bool showAwd, int startIndex, int num = 1, bool refp = true,
                        std::string_view ItemType = {}, std::string_view ItemId = {});

    /// Gold, gems, a stack, or the pieces of this id in the bag.
    static int getItemNum(int16_t id);
    /// Without `needmoney` there is always enough gold.
    static bool itemEnough(int16_t id, int need, bool needmoney = true);
    /// Takes as much of `num` as there is: check first. Only a currency asks for a save.
    /// With `initEquip`, equipment is taken only where `EquipManager::isInitEqup` holds.
    static bool costItem(int16_t id, int num, bool initEquip = true);
    /// Takes the rows [_, id, count] from 1 on, `num` times over.
    static void costItem(const IntRows& list, int num = 1);
    /// Whether the player's level is high enough for the item.
    static bool canUseItem(int16_t id);
    /// Applies an item's attributes to the fighting player, or opens up to `num` packs.
    static void useItem(int16_t item_id, int num, bool isreal = true);

    // The bag. A query that finds no piece answers an empty `Ref`.

    static void addEquip(Ref<EquipData> equip);
    /// Answers whether the piece was in the bag.
    static bool removeEquip(Ref<EquipData> equip);
    /// The first piece of this item type.
    static Ref<EquipData> getBagEquipByType(int type);
    /// The first gun that is *not* of this gun type.
    static Ref<EquipData> getBagWeaponByType(int type);
    /// The gun of this gun type with the highest quality.
    static Ref<EquipData> getBagGunByType(int gunType);
    /// The piece of item type `type` + 100 with the highest quality.
    static Ref<EquipData> getBagEquipByTypeAndQua(int type);

    // Worn pieces. An index is a `BodySlot`.

    static Ref<EquipData> getBodyEquip(int index);
    /// The slot that holds this very piece, or -1.
    static int getBodyEquipIndex(const Ref<EquipData>& equip);
    /// Whether a gun of this gun type is worn.
    static bool CanBodyGunByType(int type);
    /// Whether the player must choose which of two pieces to replace. If not, `index` is for `updateBodyEquip`.
    static bool hasPopChoose(const Ref<EquipData>& equip, int& index);
    /// Wears a piece from the bag, into which the slot's old piece goes. With -1 the slot follows from its type.
    static void updateBodyEquip(Ref<EquipData> equip, bool save = true, int idx = -1);
    /// These two take a piece from the player for good: it does not go to the bag.
    static void removeBodyEquip(uint8_t index);
    static bool removeBodyEquip(Ref<EquipData> equip);
    /// Swaps the two guns.
    static void changeEquip();
    /// How often the worn near weapon may be used, and whether the fighting player has uses left.
    static int getNearWeapNum();
    static bool canUseMaster();

    // The counts of pieces by item id, which the calls above keep in step.

    static void addEquipNum(int16_t id);
    static void addEquipBodyNum(int16_t id);
    static void removeEquipNum(int16_t id);
    static void removeEquipBodyNum(int16_t id);
    static int getEquipBodyNum(int16_t id);
    /// Counts them all anew.
    static void reestNum();

    // Attributes and combat score: a cache, rebuilt by the first read after `resetPlayerAtt`.

    static const OrderedMap<int, int>& GetAtt();
    /// 0 for a key that is not there.
    static int getPlayerAtt(int type);
    static int GetScore();
    static void resetPlayerAtt();
    /// Rebuilds the cache now.
    static void PlayerAtt();
    /// Attack and the four fire damages added up.
    static int getPlayerFire();

    // Stamina.

    /// Adds a signed amount. Only a bought one may go above the maximum.
    static void updatePower(int value, bool buy = false);
    /// Starts the tick that refills stamina and drives `DataManager::onNextDay`.
    static void startPowerTimer();
    static void onPowerTimer();
    /// Type 1 pays with gems, type 2 with a video.
    static void buyPower(int type);

    // The offer to resume an interrupted fight, and its two answers.

    static void showFightGoto();
    static void fightOk();
    static void fightCancel();

    // Aiming.

    /// The stored sensitivity divided by `getTouch`.
    static float getGunSensitivity();
    /// The stored sensitivity itself, a whole number.
    static int getTouchSensitivity();
    static void setGunSensitivity(int value);
    static int getTouch();

    /// Skips the next offer to resume a fight.
    static inline bool bDontShowMsgbox = false;
    /// The stamina of the last purchase.
    static inline int _buyPowerNum = 0;
    /// The set of pieces that the player has not looked at yet.
    static inline OrderedMap<Ref<EquipData>, bool> _newEquip;

private:
    static constexpr int kStale = -1;

    static inline OrderedMap<int16_t, int> _equipNum;
    static inline OrderedMap<int16_t, int> _equipBodyNum;
    static inline OrderedMap<int, int> _att;
    static inline int _score = kStale;
};

}  // namespace GameWorld::GameScripts::Manager
