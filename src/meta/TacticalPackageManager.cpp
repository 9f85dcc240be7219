/*
 * Looks up tactical packages in the table, keeps the player's levels and slots, and follows the
 * units through a fight. Units are held in two places: the bag, and TacticalTempNum for those
 * picked up in a fight; TactPagData::num adds the two. RecordIniNum notes the bag's counts as a
 * stage begins, and GetExchangeGold and result both measure against those notes. Since result also
 * forgets the picked-up units, the gold has to be asked for before it.
 */
#include "meta/TacticalPackageManager.h"

#include <algorithm>

#include "data/config/GlobalConfigManager.h"
#include "data/player/Ids.h"
#include "data/player/PlayerManager.h"
#include "fight/run/FightManager.h"
#include "meta/DataManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "screens/fight/DFightPanel.h"
#include "ui/NotificationIDsMgr.h"
#include "ui/PanelMgr.h"

namespace GameWorld::GameScripts::Manager {
namespace {

constexpr int kSuppliesPerDay = 5;
/// An unlock rule's `blevel` holds a chapter and a stage as chapter * 100 + stage.
constexpr int kStagesPerLockChapter = 100;

int unitsInBag(int id) {
    return PlayerManager::getItemNum(static_cast<int16_t>(id));
}

// When the package is already in a slot, or no slot is empty, nothing changes and the caller is
// not told.
void fillFirstEmpty(std::vector<int>& slots, int id) {
    if (std::ranges::find(slots, id) != slots.end()) return;
    const auto empty = std::ranges::find(slots, TacticalPackageManager::kEmptySlot);
    if (empty != slots.end()) *empty = id;
}

int weightOf(int id) {
    const auto* cfg = TacticalPackageManager::GetCfgByid(id);
    return cfg ? cfg->weight : 0;
}

}  // namespace

int TactPagData::num() const {
    return unitsInBag(id) + TacticalPackageManager::getItemNum(id);
}

const TacticalPackageManager::Cfg* TacticalPackageManager::GetCfgByid(int id) {
    // Filled on the first lookup. It holds pointers into the table, so it is valid only while
    // those rows stay where they are.
    if (cfgById.empty()) {
        for (const Cfg& cfg : GlobalConfigManager::TacticalCfg()->cfg.rows()) cfgById.emplace(cfg.id, &cfg);
    }
    return valueOr(cfgById, id);
}

int TacticalPackageManager::GetHold(int id) {
    const Cfg* cfg = GetCfgByid(id);
    return cfg ? cfg->hold : 0;
}

int TacticalPackageManager::GetlevelMax(int id) {
    const Cfg* cfg = GetCfgByid(id);
    return cfg ? cfg->level.rowCount() : 0;
}

const TacticalCfg::C_t_cfg_level* TacticalPackageManager::GetLevelCfg(int id, int level) {
    const Cfg* cfg = GetCfgByid(id);
    return cfg ? cfg->level.find(level) : nullptr;
}

const IntRows* TacticalPackageManager::GetLevelCost(int id, int level) {
    const auto* row = GetLevelCfg(id, level);
    return row && row->cost ? &row->cost : nullptr;
}

int TacticalPackageManager::GetDamage(int id, int level) {
    // Level 0 is what GetTactPagLevel answers for a package that is not owned; it has no damage.
    const auto* row = level >= 1 ? GetLevelCfg(id, level) : nullptr;
    return row ? row->damg : 0;
}

std::string TacticalPackageManager::GetDes(int id, int level) {
    const Cfg* cfg = GetCfgByid(id);
    if (!cfg) return {};
    return GlobalConfigManager::getContent(cfg->des, GetDamage(id, level));
}

int TacticalPackageManager::GetBuffer(int id) {
    const Cfg* cfg = GetCfgByid(id);
    return cfg ? cfg->buf : 0;
}

const TacticalCfg::C_t_cfg_unlock* TacticalPackageManager::GetUnLockCond(int id) {
    const Cfg* cfg = GetCfgByid(id);
    return cfg ? cfg->unlock.get() : nullptr;
}

std::string TacticalPackageManager::UnlockText(int id) {
    const TacticalCfg::C_t_cfg_unlock* rule = GetUnLockCond(id);
    if (!rule) return {};
    // A rule with a blevel takes the first text even if it has a plevel too. A blevel of 305 puts
    // chapter 3 and stage 5 into it.
    if (rule->blevel > 0) {
        return GlobalConfigManager::getContent("Tactical_5", rule->plevel, rule->blevel / kStagesPerLockChapter,
                                               rule->blevel % kStagesPerLockChapter);
    }
    if (rule->plevel > 0) {
        return GlobalConfigManager::getContent("Tactical_4", rule->plevel / kStagesPerChapter,
                                               rule->plevel % kStagesPerChapter);
    }
    return {};
}

int TacticalPackageManager::GetToalPro(int id) {
    return GetCurPro(id, GetlevelMax(id));
}

int TacticalPackageManager::GetCurPro(int id, int lv) {
    int progress = 0;
    // Sums the need of levels 1 to lv, stopping at the last level: with needs 1, 2 and 3, level 2
    // gives 3 and level 9 gives 6. An unknown id has a maximum of 0, so the loop never reaches the
    // null row. The levels must be numbered from 1 without gaps.
    for (int level = 1; level <= std::min(lv, GetlevelMax(id)); ++level) progress += GetCfgByid(id)->level[level].need;
    return progress;
}

OrderedMap<int, Ref<TactPagData>>& TacticalPackageManager::TaciPags() {
    return DataManager::player->TaciPags;
}

Ref<TactPagData> TacticalPackageManager::GetTactPagData(int id) {
    return valueOr(TaciPags(), id);
}

int TacticalPackageManager::GetTactPagLevel(int id) {
    return IsActive(id) ? GetTactPagData(id)->level : 0;
}

bool TacticalPackageManager::IsActive(int id) {
    return TaciPags().contains(id);
}

void TacticalPackageManager::OpenDefaultEquip(int id) {
    if (const Cfg* cfg = GetCfgByid(id)) OpenFunct(id, *cfg);
}

void TacticalPackageManager::OpenFunct(int id, const Cfg& /*cfg*/) {
    // Unlocking again must not replace the entry, or the package would fall back to its first
    // level.
    if (IsActive(id)) return;
    TaciPags()[id] = makeRef<TactPagData>(id);
    DataManager::saveData();
    // In a fight this fills a slot of the fight record and leaves the player's own slots alone. No
    // notification is sent.
    if (FightManager::isFighting) Equip(id, false);
}

int TacticalPackageManager::GetBuyMoney(int id) {
    const auto* row = IsActive(id) ? GetLevelCfg(id, GetTactPagLevel(id)) : nullptr;
    return row ? row->buy : 0;
}

void TacticalPackageManager::Buy(int id, int cost) {
    // Only the bag counts towards the limit, not the units picked up in a fight. A full bag
    // returns before any gold is taken.
    if (unitsInBag(id) >= GetHold(id)) return;
    PlayerManager::costItem(ItemId::Gold, cost);
    PlayerManager::addItem(static_cast<int16_t>(id), 1);
    if (IsActive(id)) DataManager::saveData();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTactical);
}

TacticalPackageManager::LevelCheck TacticalPackageManager::CanLevel(int id) {
    const int level = GetTactPagLevel(id);
    // An id without a row has level 0 and maximum 0, so it ends here. A package that is not owned
    // counts as level 0 as well and can pass, which is why Level needs an owned one.
    if (level >= GetlevelMax(id)) return LevelAtMaximum;
    const IntRows* costs = GetLevelCost(id, level + 1);
    // A level without a cost is free.
    if (!costs) return LevelPossible;
    const auto isCovered = [](const IntList& cost) { return PlayerManager::itemEnough(cost[1], cost[2]); };
    return std::ranges::all_of(costs->rows(), isCovered) ? LevelPossible : LevelUnaffordable;
}

void TacticalPackageManager::Level(int id) {
    if (CanLevel(id) != LevelPossible) return PanelMgr::showTip(GlobalConfigManager::getContent("Tactical_6"));
    // The level rises first, so the cost is looked up at the new level. That is the row that
    // CanLevel checked: from level 2, both use the row of level 3.
    const int level = ++GetTactPagData(id)->level;
    if (const IntRows* costs = GetLevelCost(id, level)) PlayerManager::costItem(*costs);
    DataManager::saveData();
    NotificationIDsMgr::send(NotificationIDs::ID_TacticalLevelSucceed);
}

// Returns the list itself, so a caller that writes to it changes the slots. If a fight is flagged
// but has no record, the player's slots answer.
std::vector<int>& TacticalPackageManager::GetEquip() {
    return FightManager::isFighting && DataManager::fight ? DataManager::fight->EquipTaci
                                                          : DataManager::player->EquipTaci;
}

void TacticalPackageManager::Equip(int id, bool update) {
    if (!GetCfgByid(id)) return;
    if (!FightManager::isFighting) {
        fillFirstEmpty(DataManager::player->EquipTaci, id);
        // Slots changed outside a fight are saved at once; the fight's slots are only changed in
        // its record here.
        DataManager::saveData();
    } else if (DataManager::fight) {
        fillFirstEmpty(DataManager::fight->EquipTaci, id);
    }
    if (update) NotificationIDsMgr::send(NotificationIDs::ID_UpdateTacticalEquip);
}

void TacticalPackageManager::UnEquip(int index) {
    // An index outside the slots throws instead of touching other memory.
    int& slot = DataManager::player->EquipTaci.at(index);
    if (slot == kEmptySlot) return;
    slot = kEmptySlot;
    DataManager::saveData();
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTacticalEquip);
}

void TacticalPackageManager::UnEquipAll() {
    std::ranges::fill(DataManager::player->EquipTaci, kEmptySlot);
}

int TacticalPackageManager::GetSupplyCount() {
    // Supply counts the supplies already used: at 3, there are 2 left.
    return kSuppliesPerDay - DataManager::player->Supply;
}

void TacticalPackageManager::VoideBack() {
    if (VoideItem <= 0 || GetSupplyCount() <= 0) return;
    ++DataManager::player->Supply;
    PlayerManager::addItem(static_cast<int16_t>(VoideItem), 1);
    // Forgetting the offer makes a second call grant nothing until another package is offered.
    VoideItem = 0;
    PanelMgr::hide("DFightSupplyPanel");
    NotificationIDsMgr::send(NotificationIDs::ID_UpdateTactical);
}

void TacticalPackageManager::addItem(int id, int num) {
    TacticalTempNum[id] += num;
}

int TacticalPackageManager::getItemNum(int id) {
    return valueOr(TacticalTempNum, id);
}

bool TacticalPackageManager::costItem(int id, int num) {
    if (getItemNum(id) < 1) return false;
    TacticalTempNum[id] -= num;
    return true;
}

void TacticalPackageManager::Clear() {
    TacticalTempNum.clear();
}

void TacticalPackageManager::saveTactNum() {
    if (!DataManager::fight) return;
    // Counts are overwritten, not added, so saving twice does not double them. An id that only the
    // record knows keeps its count there. ReadTactNum works the same way in the other direction.
    for (const auto& [id, count] : TacticalTempNum) DataManager::fight->TacticalTempNum[id] = count;
}

void TacticalPackageManager::ReadTactNum() {
    if (!DataManager::fight) return;
    for (const auto& [id, count] : DataManager::fight->TacticalTempNum) TacticalTempNum[id] = count;
}

void TacticalPackageManager::RecordIniNum() {
    if (!DataManager::fight) return;
    for (const int id : GetEquip()) {
        // Notes the bag alone, without picked-up units, and only for packages in a slot at that
        // moment; GetLeaveNum answers 0 for the others.
        if (id != kEmptySlot) DataManager::fight->TacticalEnterNum[id] = unitsInBag(id);
    }
}

int TacticalPackageManager::GetLeaveNum(int id) {
    return DataManager::fight ? valueOr(DataManager::fight->TacticalEnterNum, id) : 0;
}

void TacticalPackageManager::result() {
    for (const int id : DataManager::player->EquipTaci) {
        if (!IsActive(id)) continue;
        const int gained = GetTactPagData(id)->num() - GetLeaveNum(id);
        if (gained > 0) PlayerManager::costItem(static_cast<int16_t>(id), gained);
    }
    Clear();
}

int TacticalPackageManager::GetExchangeGold() {
    int gold = 0;
    for (const int id : DataManager::player->EquipTaci) {
        const Cfg* cfg = GetCfgByid(id);
        if (!cfg || !IsActive(id)) continue;
        const int units = GetTactPagData(id)->num();
        if (units > cfg->hold) gold += cfg->recy * (units - GetLeaveNum(id));
    }
    return gold;
}

// Each package gets a part of the range 0 to 1 in proportion to its weight. With weights 30 and 10
// the running share is 0.75 and then 1, so a draw of 0.6 picks the first and 0.9 the second.
int TacticalPackageManager::GetParaDropItem() {
    int total = 0;
    for (const int id : GetEquip()) total += weightOf(id);
    // Drawn before the test for 0, so a call uses up one random number whether or not anything can
    // drop.
    const float drawn = rng().real();
    if (total == 0) return 0;

    float share = 0;
    for (const int id : GetEquip()) {
        // Without this, a draw of exactly 0 would return an empty slot's -1 as an item id.
        if (id == kEmptySlot) continue;
        share += ratio(weightOf(id), total);
        if (share >= drawn) return id;
    }
    // Reached only if rounding leaves the last share just under the draw.
    return 0;
}

Vec2 TacticalPackageManager::GetTactPosFromPanel(int item_id) {
    if (!GetCfgByid(item_id) || !PanelMgr::IsShow(DFightPanel::NAME)) return {};
    // While the panel is still loading its slots are not bound yet.
    const Handle<DFightPanel> hud = PanelMgr::GetPanel<DFightPanel>();
    if (!hud || !hud->isReady()) return {};
    for (const auto& button : hud->m_tempItem) {
        if (!button.root) continue;
        const Value& item = button.root->_obj;
        // Its centre, where a flying icon lands on it.
        if (item.isNone() || item.toInt() == item_id) return button.root->toRoot(button.root->size() / 2.0f);
    }
    return {};
}

}  // namespace GameWorld::GameScripts::Manager
