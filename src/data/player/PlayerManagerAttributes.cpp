// The attribute table and the combat score.

#include "data/GlobalFunction.h"
#include "data/config/FightCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "fight/weapons/GunManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewTalentManager.h"
#include "meta/PlaceManager.h"
#include "ui/NotificationIDsMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

using Attributes = OrderedMap<int, int>;

/// The talent of a fight that lends a weapon in place of both guns.
constexpr int kLentWeaponTalent = 30;

// An item that has no attributes at this level adds nothing.
void addLevelAttributes(Attributes& total, int16_t itemId, int level) {
    if (const auto own = EquipManager::getLvAtt(itemId, level)) GlobalFunction::addAtt(total, *own);
}

/// Answers whether the talent is held.
bool addLentWeapon(Attributes& total) {
    // The lookup fills this in, and the answer rests on it alone, not on whether there were values
    // to add.
    int talentLevel = 0;
    const FloatList* values = TalentManager::findTalentValue(kLentWeaponTalent, talentLevel);
    // Value 1 of the talent is the item id of the lent weapon, which counts at level 1.
    if (values) addLevelAttributes(total, static_cast<int16_t>(truncToInt((*values)[1])), 1);
    return talentLevel >= 1;
}

bool isWeaponSlot(int slot) {
    return slot == BodySlot::Gun || slot == BodySlot::NearWeapon || slot == BodySlot::SecondGun;
}

/// In a fight, only the weapon in hand counts.
bool slotCounts(int slot, bool hasLentWeapon) {
    // Outside a fight no weapon is in hand, so the first gun stands for both.
    if (!FightManager::_player) return slot != BodySlot::SecondGun;
    if (hasLentWeapon && (slot == BodySlot::Gun || slot == BodySlot::SecondGun)) return false;

    const int inHand = GunManager::Instance().CurGunIdx;
    // With a weapon in hand, the other weapon slots drop out while armor and trinkets still count.
    // If the slot in hand is not a weapon slot, nothing more is left out.
    return slot == inHand || !isWeaponSlot(slot) || !isWeaponSlot(inHand);
}

/// The boosts stay in the table.
void applyBoosts(Attributes& total) {
    // For `ESP_ATC`, which is 2, the base is under 200 and the boost under 201. A base of 80 with
    // a boost of half `kRateUnit` becomes 120. Running this twice on one table would apply the
    // boosts twice.
    for (int id = 1; id < PlayerManager::ESP_MAX; ++id) {
        const int key = id * kKeysPerAttribute;
        const int base = valueOr(total, key);
        const int boost = valueOr(total, key + 1);
        if (base <= 0 || boost <= 0) continue;
        total[key] = truncToInt((static_cast<float>(boost) / kRateUnit + 1) * static_cast<float>(base));
    }
}

/// Adds `rate` of a piece's own base values.
void addShareOf(Attributes& total, const Ref<EquipData>& piece, int rate) {
    if (!piece || rate <= 0) return;
    const auto own = EquipManager::getLvAtt(piece);
    if (!own) return;

    for (const auto& [key, value] : *own) {
        // Only base values are shared out: key 200 passes, while a boost such as 201 or a bare
        // rate id such as 53 is skipped.
        if (key % kKeysPerAttribute != 0) continue;
        // The product is taken in 64 bits and before the division, so it neither overflows nor
        // loses its fraction early.
        total[key] = saturate(valueOr(total, key) + int64_t{value} * rate / kRateUnit);
    }
}

void applyEquipmentRates(Attributes& total) {
    const int armorRate = valueOr(total, PlayerManager::ESP_ARMOR_RATE);
    for (const auto& [slot, piece] : DataManager::player->BodyEquip) {
        const ItemData* item = GlobalConfigManager::findItem(piece->id);
        const bool isArmor = item && item->Type >= EquipType::FirstArmor && item->Type <= EquipType::LastArmor;
        if (isArmor) addShareOf(total, piece, armorRate);
    }
    const Ref<EquipData> inHand = PlayerManager::getBodyEquip(GunManager::Instance().CurGunIdx);
    addShareOf(total, inHand, valueOr(total, PlayerManager::ESP_WEAPON_RATE));
}

}  // namespace

// The reference is to the cache itself, which the next rebuild clears and refills.
const OrderedMap<int, int>& PlayerManager::GetAtt() {
    if (_score == kStale) PlayerAtt();
    return _att;
}

int PlayerManager::getPlayerAtt(int type) {
    return valueOr(GetAtt(), type);
}

int PlayerManager::GetScore() {
    if (_score == kStale) PlayerAtt();
    return _score;
}

// Only marks the cache. `_att` keeps its old values until a getter sees the mark.
void PlayerManager::resetPlayerAtt() {
    _score = kStale;
}

void PlayerManager::PlayerAtt() {
    GlobalFunction::print("resetPlayerAtt1");
    _att.clear();
    for (const auto& [key, value] : GlobalConfigManager::FightCfg2()->player_att) {
        _att[static_cast<int16_t>(key)] = value;
    }
    // From here on the cache passes as fresh, so a getter called during the rebuild, or by a
    // listener to the message at its end, does not start another one.
    _score = 0;

    GlobalFunction::print("resetPlayerAtt2");
    const bool hasLentWeapon = addLentWeapon(_att);
    for (const auto& [slot, piece] : DataManager::player->BodyEquip) {
        // The score leaves out the second gun and ignores which weapon is in hand, so switching
        // weapons in a fight does not change it.
        if (slot != BodySlot::SecondGun) _score += EquipManager::getScore(piece->id, piece->Level);
        if (slotCounts(slot, hasLentWeapon)) addLevelAttributes(_att, piece->id, piece->Level);
    }

    GlobalFunction::print("resetPlayerAtt3");
    GlobalFunction::addAtt(_att, NewTalentManager::GetTalentTotalAttr());

    GlobalFunction::print("resetPlayerAtt4");
    // Boosts come after everything that they should raise. The equipment rates follow, so that
    // their shares are not boosted as well.
    applyBoosts(_att);
    applyEquipmentRates(_att);

    GlobalFunction::print("resetPlayerAtt5");
    // These two are added last and so stay out of reach of the boosts and rates above.
    GlobalFunction::addAtt(_att, PlaceManager::GetZombieIncome_basis());
    GlobalFunction::addAtt(_att, DataManager::player->FruitAtts);

    GlobalFunction::print("resetPlayerAtt6");
    NotificationIDsMgr::send(NotificationIDs::ID_UpdatePlayerAtt);
}

int PlayerManager::getPlayerFire() {
    int64_t sum = 0;
    for (const int id : {ESP_ATC, ESP_NEAR_FIRE, ESP_FAR_FIRE, ESP_BOSS_FIREE, ESP_HEAD_FIRE}) {
        const int key = id * kKeysPerAttribute;
        sum += int64_t{getPlayerAtt(key)} * (getPlayerAtt(key + 1) / kRateUnit + 1);
    }
    return saturate(sum);
}

}  // namespace GameWorld::GameScripts::Manager
