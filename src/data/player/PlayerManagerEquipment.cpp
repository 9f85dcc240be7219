// The bag and the worn pieces.

#include "data/GlobalFunction.h"
#include "data/config/GlobalConfigManager.h"
#include "data/player/PlayerManager.h"
#include "fight/actors/PlayerObject.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "meta/EquipManager.h"
#include "meta/NewGuideManager.h"
#include "meta/RedManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kWeaponsPerGunType = 100;
constexpr int kTypeBeforeEquipment = 100;

/// Null for no piece, and for one that the item table lacks.
const ItemData* itemOf(const Ref<EquipData>& piece) {
    return piece ? GlobalConfigManager::findItem(piece->id) : nullptr;
}

// The hundreds of the scene resource are the gun type: 312 / 100 gives 3.
int gunTypeOf(const ItemData& gun) {
    return gun.SceneRes / kWeaponsPerGunType;
}

// Searches in bag order and passes over pieces that the item table lacks.
template <class Test>
Ref<EquipData> firstInBag(Test isWanted) {
    for (const Ref<EquipData>& piece : DataManager::player->equip) {
        const ItemData* item = itemOf(piece);
        if (item && isWanted(*item)) return piece;
    }
    return nullptr;
}

// Only a strictly higher quality displaces the best so far, so the earliest piece wins a tie.
// `best` is set only after its item was found, which is why its lookup needs no check.
template <class Test>
Ref<EquipData> bestInBag(Test isWanted) {
    Ref<EquipData> best;
    for (const Ref<EquipData>& piece : DataManager::player->equip) {
        const ItemData* item = itemOf(piece);
        if (item && isWanted(*item) && (!best || item->Qua > itemOf(best)->Qua)) best = piece;
    }
    return best;
}

// An id whose count reaches 0 is erased, and an unknown id is ignored, so a stored count is not
// driven below 1 here.
void countOneLess(OrderedMap<int16_t, int>& counts, int16_t id) {
    int* count = findValue(counts, id);
    if (count && --*count < 1) counts.erase(id);
}

/// -1 when both are taken.
int firstFreeSlot(int first, int second) {
    if (!PlayerManager::getBodyEquip(first)) return first;
    return PlayerManager::getBodyEquip(second) ? -1 : second;
}

/// Two guns of a kind are never worn together, so a gun replaces its like.
int slotForGun(const ItemData& gun) {
    // The search for a like comes before the search for room: if the second slot holds one, it is
    // chosen even while the first is empty.
    for (const int slot : {BodySlot::Gun, BodySlot::SecondGun}) {
        const ItemData* worn = itemOf(PlayerManager::getBodyEquip(slot));
        if (worn && worn->Type_Equip == gun.Type_Equip) return slot;
    }
    return firstFreeSlot(BodySlot::Gun, BodySlot::SecondGun);
}

// Moves the old piece and its count to the bag. The new piece's bag entry and bag count are left
// for `removeEquip`, which `updateBodyEquip` calls next.
void putInSlot(const Ref<EquipData>& piece, uint8_t slot) {
    PlayerData& player = *DataManager::player;
    const Ref<EquipData> replaced = std::exchange(player.BodyEquip[slot], piece);
    PlayerManager::addEquipBodyNum(piece->id);
    if (!replaced) return;

    replaced->isBody = false;
    player.equip.push_back(replaced);
    PlayerManager::removeEquipBodyNum(replaced->id);
    PlayerManager::addEquipNum(replaced->id);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBagItem, piece->id);
}

/// `announcedSlot` keeps the width that the screens expect of each caller.
void emptySlot(uint8_t slot, const Value& announcedSlot) {
    // The local reference keeps the piece alive after its slot is erased, so that its id can still
    // be read. The slot is erased rather than set to null because loops over `BodyEquip`, such as
    // the one in `reestNum`, use each piece unchecked.
    if (const Ref<EquipData> piece = PlayerManager::getBodyEquip(slot)) {
        DataManager::player->BodyEquip.erase(slot);
        PlayerManager::removeEquipBodyNum(piece->id);
    }
    EquipManager::updateStarSkill();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBodyEquip, announcedSlot);
    PlayerManager::resetPlayerAtt();
    DataManager::saveData();
}

}  // namespace

void PlayerManager::addEquipNum(int16_t id) {
    ++_equipNum[id];
}

void PlayerManager::addEquipBodyNum(int16_t id) {
    ++_equipBodyNum[id];
}

void PlayerManager::removeEquipNum(int16_t id) {
    countOneLess(_equipNum, id);
}

void PlayerManager::removeEquipBodyNum(int16_t id) {
    countOneLess(_equipBodyNum, id);
}

int PlayerManager::getEquipBodyNum(int16_t id) {
    return valueOr(_equipBodyNum, id);
}

// Needed after the bag or the worn pieces were changed other than through the methods here, since
// the counts are otherwise only stepped up and down.
void PlayerManager::reestNum() {
    _equipNum.clear();
    _equipBodyNum.clear();
    for (const Ref<EquipData>& piece : DataManager::player->equip) addEquipNum(piece->id);
    for (const auto& [slot, piece] : DataManager::player->BodyEquip) addEquipBodyNum(piece->id);
}

void PlayerManager::addEquip(Ref<EquipData> equip) {
    // The id must be read before the next line moves the reference away.
    addEquipNum(equip->id);
    DataManager::player->equip.push_back(std::move(equip));
    RedManager::resetRed(RedManager::WearEquip, RedManager::kGained);
}

bool PlayerManager::removeEquip(Ref<EquipData> equip) {
    if (!equip) return false;

    // The count and the set of new pieces change only if the piece was really there, so a call for
    // a piece outside the bag does not upset them. The red dots and the message go out either way.
    const bool wasInBag = std::erase(DataManager::player->equip, equip) > 0;
    if (wasInBag) {
        removeEquipNum(equip->id);
        _newEquip.erase(equip);
    }
    RedManager::resetRed(RedManager::WearEquip, RedManager::kLost);
    RedManager::resetRed(RedManager::EquipCombie, RedManager::kLost);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBagItem, equip->id);
    return wasInBag;
}

Ref<EquipData> PlayerManager::getBagEquipByType(int type) {
    return firstInBag([&](const ItemData& item) { return item.Type == type; });
}

Ref<EquipData> PlayerManager::getBagWeaponByType(int type) {
    return firstInBag([&](const ItemData& item) { return item.Type == EquipType::Gun && gunTypeOf(item) != type; });
}

Ref<EquipData> PlayerManager::getBagGunByType(int gunType) {
    return bestInBag([&](const ItemData& item) { return item.Type == EquipType::Gun && gunTypeOf(item) == gunType; });
}

// The argument is the item type less 100: 3 finds the best piece of item type 103.
Ref<EquipData> PlayerManager::getBagEquipByTypeAndQua(int type) {
    return bestInBag([&](const ItemData& item) { return item.Type - kTypeBeforeEquipment == type; });
}

Ref<EquipData> PlayerManager::getBodyEquip(int index) {
    // Without this check the cast would turn -1 into slot 255.
    if (!std::in_range<uint8_t>(index)) return nullptr;
    return valueOr(DataManager::player->BodyEquip, static_cast<uint8_t>(index));
}

int PlayerManager::getBodyEquipIndex(const Ref<EquipData>& equip) {
    for (const auto& [slot, piece] : DataManager::player->BodyEquip) {
        if (piece == equip) return slot;
    }
    return -1;
}

bool PlayerManager::CanBodyGunByType(int type) {
    for (const int slot : {BodySlot::Gun, BodySlot::SecondGun}) {
        const ItemData* gun = itemOf(getBodyEquip(slot));
        if (gun && gunTypeOf(*gun) == type) return true;
    }
    return false;
}

bool PlayerManager::hasPopChoose(const Ref<EquipData>& equip, int& index) {
    // -1 also leaves the choice of slot to `updateBodyEquip`, which is what the early returns
    // below rely on.
    index = -1;
    const int slot = GlobalFunction::getEquipSiteByItemid(equip->id);
    // For a gun the second gun slot is what matters: while it is locked there is nothing to
    // choose, and the gun goes to the first slot.
    if (!EquipManager::isUnlockSite(slot == BodySlot::Gun ? BodySlot::SecondGun : slot)) return false;

    if (slot == BodySlot::Gun) {
        index = slotForGun(*itemOf(equip));
    } else if (slot == BodySlot::Trinket) {
        index = firstFreeSlot(BodySlot::Trinket, BodySlot::SecondTrinket);
    } else {
        return false;
    }
    // Still -1 here means that both slots are taken and, for a gun, that neither holds its like.
    return index == -1;
}

void PlayerManager::updateBodyEquip(Ref<EquipData> equip, bool save, int idx) {
    const ItemData* item = itemOf(equip);
    if (!item) return;
    // Must be read before anything changes, as the score of the old outfit is lost afterwards.
    const int oldScore = GetScore();
    // Slots follow the order of the item types from `EquipType::Gun` on: a gun gets slot 0, and a
    // type two above it gets slot 2.
    const auto slot = static_cast<uint8_t>(idx == -1 ? item->Type - EquipType::Gun : idx);

    // The slot is filled before the bag is cleared of the piece. If the piece already sits in this
    // slot, it is put in the bag as the replaced one and taken out again by the next line, so the
    // counts come out even.
    putInSlot(equip, slot);
    removeEquip(equip);
    // Set after `putInSlot`, which clears the flag of the piece it replaces, and that may be this
    // same one.
    equip->isBody = true;
    EquipManager::updateStarSkill();
    NotificationIDsMgr::send(NotificationIDs::ID_AddBodyEquip, slot);
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBodyEquip);

    if (save) DataManager::saveData();
    // Without this the `GetScore` below would return the cached old score, and the change would
    // always be 0.
    resetPlayerAtt();
    for (const auto dot :
         {RedManager::BodyEquipLvStar, RedManager::BodyEquipLv, RedManager::BodyEquipStar, RedManager::EquipCombie}) {
        RedManager::resetRed(dot, RedManager::kChanged);
    }
    if (NewGuideManager::CurGuideType == NewGuideManager::EGuideType::Type_Equip) NewGuideManager::NextGuide();

    // A score that goes from 1200 to 1350 is announced as 150, a drop as a negative number.
    const int scoreChange = GetScore() - oldScore;
    if (scoreChange != 0) NotificationIDsMgr::send(NotificationIDs::ID_UpdatePowerChange, scoreChange);
}

void PlayerManager::removeBodyEquip(uint8_t index) {
    emptySlot(index, index);
}

bool PlayerManager::removeBodyEquip(Ref<EquipData> equip) {
    const int slot = getBodyEquipIndex(equip);
    // A piece that is not worn changes nothing: no message, no save.
    if (slot == -1) return false;
    emptySlot(static_cast<uint8_t>(slot), slot);
    return true;
}

void PlayerManager::changeEquip() {
    // A swap needs both entries to exist, so a single gun stays where it is.
    if (!getBodyEquip(BodySlot::Gun) || !getBodyEquip(BodySlot::SecondGun)) return;

    auto& worn = DataManager::player->BodyEquip;
    std::swap(worn.at(BodySlot::Gun), worn.at(BodySlot::SecondGun));
    PanelMgr::showTip(GlobalConfigManager::getContent("equip_28"));
    DataManager::saveData();
    // The same pieces are worn, so the counts stand, but the second gun is left out of the score,
    // so a swap can change it.
    resetPlayerAtt();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateBodyEquip);
}

int PlayerManager::getNearWeapNum() {
    const Ref<EquipData> weapon = getBodyEquip(BodySlot::NearWeapon);
    if (!weapon) return 0;
    const auto attributes = EquipManager::getLvAtt(weapon);
    // The uses are the base value of `ESP_Durable`, which is 25, so the key is 2500.
    return attributes ? valueOr(*attributes, ESP_Durable * kKeysPerAttribute) : 0;
}

bool PlayerManager::canUseMaster() {
    // Call this only in a fight, as the player object is used unchecked. With 3 uses it holds
    // while `masterNum` is 0, 1 or 2.
    return FightManager::_player->masterNum < getNearWeapNum();
}

}  // namespace GameWorld::GameScripts::Manager
