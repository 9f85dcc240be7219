/*
 * Keeps the running fight's money, temporary items, equipment talents and drop counters. The
 * balances live in DataManager::fight, and the functions that write to it leave it alone when
 * there is no record. Gold that has gathered in TempGold reaches the balance and the stage total
 * through bankGold(). A change of weapon talents takes two steps: one overload notes the slots,
 * the other applies them.
 */
#include "data/config/EquipCfg.h"
#include "data/config/GlobalConfigManager.h"
#include "data/config/ItemData.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "fight/run/TalentManager.h"
#include "meta/DataManager.h"
#include "meta/TacticalPackageManager.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

/// Equipment of this type grants no talents.
constexpr int kPlainEquipType = 101;
// Stored in both m_gun_old and m_gun_now it makes them equal, which changeWeaponTalent() takes as
// nothing to do.
constexpr uint8_t kNoSlot = 255;

// Gives null both for an empty slot and for a piece without talents, so callers need one test.
const IntRows* talentRowsOf(const Ref<EquipData>& piece) {
    return piece ? GlobalConfigManager::EquipCfg2()->skill.find(piece->id) : nullptr;
}

}  // namespace

void FightManager::updateMoney(int value, bool b) {
    if (!DataManager::fight) return;
    // The sum is made in 64 bits so that it cannot wrap, then brought into int range and held at
    // 0. A balance of 30 with a value of -50 ends at 0, so a caller that must refuse a purchase
    // has to compare first.
    DataManager::fight->Money = std::max(0, saturate(int64_t{DataManager::fight->Money} + value));
    if (b) NotificationIDsMgr::send(NotificationIDs::ID_UpdateTempMoney1);
}

void FightManager::updateMoney2(int value, bool b) {
    if (!DataManager::fight) return;
    DataManager::fight->Money2 = std::max(0, saturate(int64_t{DataManager::fight->Money2} + value));
    if (b) NotificationIDsMgr::send(NotificationIDs::ID_UpdateTempMoney2);
}

void FightManager::bankGold() {
    // Emptied as it is read, so a second call adds nothing. The end of the stage and advanceStep
    // both call this.
    const int gold = std::exchange(TempGold, 0);
    updateMoney(gold, false);
    // The total only takes in gold here and is not lowered by spending through updateMoney;
    // resultStep builds the stage's payment on it.
    if (DataManager::fight) DataManager::fight->TotalMoney = saturate(int64_t{DataManager::fight->TotalMoney} + gold);
}

bool FightManager::useTempItem(int id, bool iscost) {
    // The tactical package is used up before the player's own items, and one item comes from one
    // of them, never from both. With iscost false nothing is taken, but the notification still
    // goes out.
    if (TacticalPackageManager::getItemNum(id) >= 1) {
        if (iscost) TacticalPackageManager::costItem(id, 1);
    } else {
        // From here the id is narrowed to 16 bits, so it must be at most 32767 to keep its value.
        const auto item = static_cast<int16_t>(id);
        if (PlayerManager::getItemNum(item) < 1) return false;
        if (iscost) PlayerManager::costItem(item, 1, true);
    }
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTempItem);
    return true;
}

void FightManager::updateEquipTalent() {
    if (!DataManager::fight) return;
    for (const auto& [slot, piece] : DataManager::player->BodyEquip) {
        const ItemData* item = piece ? GlobalConfigManager::findItem(piece->id) : nullptr;
        if (!item || item->Type == kPlainEquipType) continue;
        if (const IntRows* rows = talentRowsOf(piece)) {
            // Elements 1 and 2 of a row are the pair handed to TalentManager; changeWeaponTalent()
            // uses the same pair to take a piece's talents off again.
            for (const IntList& row : rows->rows()) TalentManager::addTalent(row[1], row[2]);
        }
    }
}

void FightManager::changeWeaponTalent(uint8_t old, uint8_t now) {
    if (old == now || !DataManager::fight) return;
    // Only notes the swap. A swap made while the loading panel is not shown sets both slots to
    // kNoSlot, which also drops an earlier note.
    if (PanelMgr::IsShow("DFightLoadingPanel")) {
        m_gun_old = old;
        m_gun_now = now;
    } else {
        m_gun_old = m_gun_now = kNoSlot;
    }
}

void FightManager::changeWeaponTalent() {
    if (m_gun_old == m_gun_now) return;
    // Only pieces that grant more than one talent are told apart by the gun in hand.
    if (const IntRows* rows = talentRowsOf(PlayerManager::getBodyEquip(m_gun_old)); rows && rows->rowCount() >= 2) {
        for (const IntList& row : rows->rows()) TalentManager::subTalent(row[1], row[2]);
    }
    if (const IntRows* rows = talentRowsOf(PlayerManager::getBodyEquip(m_gun_now)); rows && rows->rowCount() >= 2) {
        for (const IntList& row : rows->rows()) TalentManager::addTalent(row[1], row[2]);
    }
}

// Counterpart of ReadDropItem: a counter added to one must be added to the other, or it is lost
// when a fight is resumed.
void FightManager::SaveDropItem() {
    FightData* fight = DataManager::fight.get();
    if (!fight) return;
    fight->LevelDropNum = LevelDropNum;
    fight->MaxWaveDropNum = MaxWaveDropNum;
    fight->LevelDropNum_Tact = LevelDropNum_Tact;
    fight->MaxWaveDropNum_Tact = MaxWaveDropNum_Tact;
    DataManager::saveFightData(false, false);
}

void FightManager::ReadDropItem() {
    const FightData* fight = DataManager::fight.get();
    // Without a record the counters keep their present values.
    if (!fight) return;
    LevelDropNum = fight->LevelDropNum;
    MaxWaveDropNum = fight->MaxWaveDropNum;
    LevelDropNum_Tact = fight->LevelDropNum_Tact;
    MaxWaveDropNum_Tact = fight->MaxWaveDropNum_Tact;
}

const FightCfg::C_f_tool* FightManager::getToolConfig(int idx) {
    return GlobalConfigManager::FightCfg2()->tool.find(idx);
}

const FightCfg::C_f_talent* FightManager::getTool2Config(int idx) {
    return GlobalConfigManager::FightCfg2()->tool2.find(idx);
}

int FightManager::getPlayer_expHp(int idx) {
    return GlobalConfigManager::FightCfg2()->player_expHp.valueOr(idx, 0);
}

int FightManager::getPlayer_exp2(int idx) {
    // An index below 1 and a missing entry both give 1, whereas getPlayer_expHp falls back to 0.
    return idx < 1 ? 1 : GlobalConfigManager::FightCfg2()->player_exp2.valueOr(idx, 1);
}

}  // namespace GameWorld::GameScripts::Manager
